/*
 * Shows popups from the shared canvas that grant energy, a key, medals or money once a rewarded
 * video succeeds. A static Show activates its popup through ToShow, and OnEnable and OnDisable tie
 * the video's success event to the time the popup is enabled. VideoSuccess then closes the popup,
 * runs the subclass's Grant inside one storage batch, and shows the message that Grant returned.
 */
#include "menus/shop/currency_popups.h"

#include "career/data/cn_player_data_manager.h"
#include "customisation/shop/player_energy.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"

namespace {

template <class PopUp>
void ShowOf(Platform::Ref<PopUp> PublicCanvas::*field) {
    // The member pointer picks the popup, so one template serves the four Show methods; a null
    // canvas or popup ends quietly.
    if (PublicCanvas* canvas = PublicCanvas::Instance())
        if (PopUp* popup = (canvas->*field).get()) popup->ToShow();
}

}  // namespace

void FreeResourcePopUp::ToShow() {
    gameObject()->SetActive(true);
    const std::string label = CountLabel();
    if (countText && !label.empty()) countText->SetText(label);
    PopUpPanel::ScaleIn(pane.get());
}

void FreeResourcePopUp::CloseButton() { gameObject()->SetActive(false); }

void FreeResourcePopUp::OnEnable() {
    success_ = Platform::Bind(this, &FreeResourcePopUp::VideoSuccess);
    if (videoButton) {
        // Removing before adding keeps a repeated enable from subscribing twice, which would grant
        // twice for one video.
        videoButton->videoSuccess.Remove(success_);
        videoButton->videoSuccess.Add(success_);
    }
}

void FreeResourcePopUp::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(success_);
}

void FreeResourcePopUp::VideoSuccess() {
    // A success raised for a popup already closed grants nothing.
    if (!gameObject()->activeInHierarchy()) return;
    // Closing comes before the grant, so a repeated success event finds the popup inactive and
    // stops at the check above.
    CloseButton();
    std::string message;
    Platform::PlayerPrefs::Together([&] { message = Grant(); });
    PopUpPanel::Show(message, nullptr, "确定");
    BWAnalyst::EventAddTime(EventName());
}

// A full counter has nothing to top up: it says so, and no video is offered
// (or, when it filled while the video played, granted) for it.
void BuyEnergyPopUp::Show() {
    if (PlayerEnergyDataManager::EnergyIsMax()) {
        PopUpPanel::Show(kEnergyFull, nullptr, "确定");
        return;
    }
    ShowOf(&PublicCanvas::buyEnergyPopUp);
}
std::string BuyEnergyPopUp::Grant() {
    if (PlayerEnergyDataManager::EnergyIsMax()) return kEnergyFull;
    PlayerEnergyDataManager::AddPlayerEnergy(1);
    return "恭喜，获得能量加1";
}

void KeyShopPopUp::Show() { ShowOf(&PublicCanvas::keyShopPopup); }
std::string KeyShopPopUp::Grant() {
    CNPlayerDataManager::AddDiamond(1);
    return "成功获取钥匙x1";
}

int CoinShopPopUp::FreeCoinCount() { return BWAnalyst::GetIntValue("FreeDiamond", 5); }
void CoinShopPopUp::Show() { ShowOf(&PublicCanvas::coinShopPopUp); }
std::string CoinShopPopUp::CountLabel() const { return "+" + std::to_string(FreeCoinCount()); }
std::string CoinShopPopUp::Grant() {
    // Read once, so the amount stored and the amount named in the message agree even if the online
    // parameter changes.
    const int count = FreeCoinCount();
    CNPlayerDataManager::AddDiamond(count);
    return "成功获取勋章x" + std::to_string(count);
}

int MoneyShopPopUp::FreeMoneyCount() { return BWAnalyst::GetIntValue("FreeMoney", 2000); }
void MoneyShopPopUp::Show() { ShowOf(&PublicCanvas::moneyShopPopUp); }
// N0 groups the digits without decimals: 2000 becomes "+2,000".
std::string MoneyShopPopUp::CountLabel() const { return "+" + Platform::ToString(FreeMoneyCount(), "N0"); }
std::string MoneyShopPopUp::Grant() {
    const int count = FreeMoneyCount();
    CNPlayerDataManager::AddMoney(count);
    return "成功获取钞票x" + Platform::ToString(count, "N0");
}
