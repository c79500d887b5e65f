#pragma once
// PublicCanvas: the shared top canvas of a scene. It holds, as children set
// in the scene, the popups any part of the game may open (the one-button,
// two-button and marked message popups, the rewarded-video cover, the
// waiting cover, the light flash), the shop and luck-draw panels, and the
// inactive template of the floating tip. Not persistent: every scene that
// shows popups or tips holds its own, and without one the static entry
// points of the popups do nothing.
#include <cstdint>
#include <string>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
}

class PopUpPanel;
class PopUpTwoButtonPanel;
class PopUpMarkPanel;
class RoundPopup;
class VideoRoundPopup;
class LightShakePopup;
// The shop and luck-draw panels, opened by their own code through these fields.
class KeyShopPopUp;
class BuyEnergyPopUp;
class MoneyShopPopUp;
class CoinShopPopUp;
class ItemShopPanel;
class LuckDrawPanel;

class PublicCanvas : public Tarn::Template::SingletonComponent<PublicCanvas> {
public:
    Platform::Ref<PopUpPanel> popUpPanel;
    Platform::Ref<PopUpTwoButtonPanel> popUpTwoButtonPanel;
    Platform::Ref<PopUpMarkPanel> popUpMarkPanel;
    Platform::Ref<RoundPopup> roundPopup;
    Platform::Ref<VideoRoundPopup> videoRoundPopup;
    Platform::Ref<LightShakePopup> lightShakePopup;

    Platform::Ref<KeyShopPopUp> keyShopPopup;
    Platform::Ref<BuyEnergyPopUp> buyEnergyPopUp;
    Platform::Ref<MoneyShopPopUp> moneyShopPopUp;
    Platform::Ref<CoinShopPopUp> coinShopPopUp;
    Platform::Ref<ItemShopPanel> itemshopPanel;
    Platform::Ref<LuckDrawPanel> luckDrawpanel;

    // The floating tip's template (a TipsUnit), kept inactive in the canvas.
    Platform::Ref<Platform::GameObject> tipPrefab;
    // The luck-draw buttons of the menu and of the game scene.
    Platform::Ref<Platform::GameObject> luckMenuDrawBtn;
    Platform::Ref<Platform::GameObject> luckGameDrawBtn;

    int gameTime = 0;
    int okTime = 0;

    // Tells the player once per run, as a tip, when this run's progress
    // cannot be saved.
    void Start() override;
    // Shows a missing or broken asset in a popup as soon as one is reported;
    // in the game scene its button leads back to the menu.
    void Update() override;

    // A floating tip with the text; nothing without a canvas.
    static void CreateTip(const std::string& text);
    // A tablet-like screen: width / height at most 1.3343334.
    static bool IsPad();

    // Raises the canvas's sorting order by one for a frame.
    void ReflashCanvas();
    // Activates the luck-draw panel, prepares it (LuckDrawPanel::onInit) and
    // hides both luck-draw buttons. A template so that this header does not
    // need the shop's classes: it is compiled where the caller includes the
    // luck-draw panel's header.
    template <class Panel = LuckDrawPanel>
    void onShowLuckDraw() {
        Platform::Ref<Panel> panel = luckDrawpanel;
        if (Panel* p = panel.get()) {
            p->gameObject()->SetActive(true);
            p->onInit();
        }
        onHideBtn();
    }
    void onHideBtn();
    void onResetTime();
    void ToCreateTip(const std::string& text);

    // The luck draw's stored timers; nothing in the game calls these.
    int geveCurGameTime();
    void seveCurGameTime();
    void saveLuckCd();
    int64_t getLuckCD();
    void luckDrawTime() {}

private:
    Platform::Coroutine ReflashCanvasRoutine();
};
