/*
 * Shows frame time and fixed text on labels, passes the cheat and advert buttons straight to
 * static managers, and posts one test form at start. The overlays keep their values in their own
 * fields and compare them with the label each frame, so a label is written only when something
 * differs. The request test hands its operation to a coroutine, which logs the answer after Start
 * has returned.
 */
#include "devtools/debug_panes.h"

#include <cstdlib>

#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "platform/core/coroutine.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/http/http_client.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"
#include "publisher/bw_ad_manager.h"

std::string DebugScreen::LabelText(float smoothed) {
    // Zero or less gives 0 fps instead of a division by zero. A smoothed 0.02 reads "20.0 ms (50
    // fps)".
    const float fps = smoothed > 0.0f ? 1.0f / smoothed : 0.0f;
    return Platform::Format("{0:0.0} ms ({1:0.} fps)", smoothed * 1000.0f, fps);
}

void DebugScreen::Update() {
    // Each frame moves the value a tenth of the way: from 0.020, a 0.030 frame gives 0.021. The
    // unscaled step keeps the reading independent of the game's time scale.
    Step(Platform::Time::unscaledDeltaTime());
    text = LabelText(deltaTime);
    if (label && label->text() != text) label->SetText(text);
}

void BWGUIShow::Update() {
    if (!label) return;
    if (label->text() != showText) label->SetText(showText);
    if (label->color() != showColor) label->SetColor(showColor);
    if (label->fontSize() != showSize) label->SetFontSize(showSize);
}

void TestTextCanvas::Start() { Platform::Object::Destroy(gameObject()); }

void TestTextCanvas::SetText(const std::string& value) {
    if (text) text->SetText(value);
}

void DebugMeshRenderer::Test1() { Platform::Debug::Log("ret = " + Platform::ToString(12.0556640625)); }

void MenuTestPane::AddLevel() {
    float need = 0.0f;
    // With no manager instance need stays 0, and the stored experience is written back as it was.
    if (auto* xp = PlayerXPManager::Instance()) need = xp->CurrentLevelNeedXP();
    PlayerXPManager::SetPlayerXP(PlayerXPManager::PlayerXP() + need);
}

void MenuTestPane::AddMoney() {
    CNPlayerDataManager::AddMoney(100000);
    CNPlayerDataManager::AddDiamond(1000);
}

void DebugPane::AddReward() {
    CNPlayerDataManager::AddMoney(100000);
    CNPlayerDataManager::AddDiamond(1000);
}

void DebugPane::AddXP() { PlayerXPManager::SetPlayerXP(PlayerXPManager::PlayerXP() + 1000.0f); }

void ADTestPane::ShowBannerButton() { BWADManager::ShowBanner(); }
void ADTestPane::HideBannerButton() { BWADManager::HideBanner(); }
void ADTestPane::InterstitialButton() { BWADManager::ShowInterstitialAD(); }
void ADTestPane::SpashButton() { BWADManager::ShowSpashAD(); }
void ADTestPane::VideoButton() { BWADManager::ShowInterstitialAD(); }
void ADTestPane::RewardButton() { BWADManager::ShowRewardAD(); }

std::string PostTest::TestServer() {
    const char* server = std::getenv("TG_TEST_SERVER");
    // An unset variable becomes an empty string, which Start takes as "post nothing"; a
    // std::string must not be built from a null pointer.
    return server ? server : "";
}

namespace {
// The pointer is taken by value, so the coroutine holds its own share of the operation until the
// answer is logged.
Platform::Coroutine PostRoutine(std::shared_ptr<Platform::HttpOperation> op) {
    while (!op->isDone) co_yield nullptr;
    Platform::Debug::Log("PostTest: " + op->text());
}
}  // namespace

void PostTest::Start() {
    const std::string server = TestServer();
    if (server.empty()) {
        Platform::Debug::Log("PostTest: no test server set (TG_TEST_SERVER); nothing posted");
        return;
    }
    // kPath brings its own leading slash and is appended as it stands, so the server value should
    // end without one.
    auto op = Platform::Http::PostForm(server + kPath, {{"gameID", "test-game"},
                                                        {"userName", "测试用户"},
                                                        {"idNumber", "000000000000000000"},
                                                        {"mobileNumber", "00000000000"}});
    StartCoroutine(PostRoutine(op));
}
