/*
 * Fetches the QR image text for the run and shows or hides its pane, and forwards the demo
 * canvas's buttons to the channel and ad managers. Start launches Download, which fills the static
 * imageTexture shared by the popups, and ToShow copies that into the instance's qrCode.
 */
#include "publisher/qr_code_pop_up.h"

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/http/http_client.h"
#include "platform/ui/ui.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_analyst.h"
#include "publisher/bw_channel_manager.h"
#include "publisher/bw_id_manager.h"

namespace {
const int kResetHook = Platform::Engine::AddInitHook([] { Plenor::QRCodePopUp::imageTexture.clear(); });
}

namespace Plenor {

Platform::Coroutine QRCodePopUp::Download() {
    std::string url = BWAnalyst::GetStringValue("QRCodeURL", "");
    auto op = Platform::Http::Get(url, {}, 15.0);
    co_await op;
    if (!op->succeeded()) {
        Platform::Debug::Log(op->error());
        co_return;
    }
    // The first finished download wins. A later one finds the cache filled and drops its result,
    // and its popup gets the cached text in ToShow.
    if (imageTexture.empty()) {
        qrCode = op->text();
        imageTexture = op->text();
    }
}

void QRCodePopUp::ToShow() {
    // With the cache still empty, qrCode stays as it was and the pane opens anyway; a download
    // that ends later can still fill it.
    if (!imageTexture.empty()) qrCode = imageTexture;
    if (showPane) showPane->SetActive(true);
}

void QRCodePopUp::ToHide() {
    if (showPane) showPane->SetActive(false);
}

}  // namespace Plenor

void BWSDKDemo::Start() {
    if (channelText) channelText->SetText("渠道：" + BWIDManager::ChannelID());
}
void BWSDKDemo::Login() { BWChannelManager::Login(); }
void BWSDKDemo::Certification() { BWChannelManager::Certification(); }
void BWSDKDemo::Jump() { BWChannelManager::Jump(); }
void BWSDKDemo::ShowBanner() { BWADManager::ShowBanner(); }
void BWSDKDemo::HideBanner() { BWADManager::HideBanner(); }
void BWSDKDemo::ShowSpashAD() { BWADManager::ShowSpashAD(); }
void BWSDKDemo::ShowInterstitialAD() { BWADManager::ShowInterstitialAD(); }
void BWSDKDemo::ShowRewardAD() { BWADManager::ShowRewardAD(); }
