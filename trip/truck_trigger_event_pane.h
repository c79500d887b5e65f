#pragma once
// The trip event pages of the driving display: the floating event button,
// the ask page with its countdown, the timed progress page for refuelling,
// repair, rest, loading and unloading with its speed-ups, the arrival page
// with the parking choice, the replenish page and the goods tip panes.
// Finishing unloading wins the trip; finishing loading starts the first
// navigation leg. While the ask, progress, arrival or emergency fuel page is
// open the vehicle is held still.
#include <memory>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "trip/truck_event_trigger.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform
class GameVideoButton;
class TruckTriggerEventButtonPane;
class TruckTriggerEventInfoPane;
class TruckTriggerEventProgressPane;
class TruckTriggerGoodsArrivePane;
class TruckReplenishPane;

class TruckTriggerEventPane : public Tarn::Template::SingletonComponent<TruckTriggerEventPane> {
public:
    using Type = TruckEventTrigger::TriggerType;
    Type currentType = Type::None;
    Platform::Ref<TruckTriggerEventButtonPane> buttonPane;
    Platform::Ref<TruckTriggerEventInfoPane> infoPane;
    Platform::Ref<TruckTriggerEventProgressPane> progressPane;
    Platform::Ref<TruckTriggerGoodsArrivePane> goodsArrivePane;
    Platform::Ref<TruckReplenishPane> replenishPane;
    Platform::Ref<Platform::GameObject> emergenFuelPane;
    // The skip-parking button and the button that opens the replenish page.
    Platform::Ref<Platform::GameObject> viodBtn;
    Platform::Ref<Platform::GameObject> replenishTipsBtn;
    std::vector<std::shared_ptr<Platform::Sprite>> topMarkSprite, markSprite, buttonMarkSprite;

    // The ask, progress, arrival or emergency fuel page is active.
    static bool PageOpen();
    // A pause-page shortcut to this kind's ask page is paid for in this job
    // (stored with its price; see the pause page).
    static bool ShortcutPaid(Type type);
    static void StoreShortcutPaid(Type type);
    void onTiaoGuo();
    void onShowReplenish();

    void Start() override;
    void Update() override;

private:
    // A shortcut paid for and not used when the trip stopped opens its ask
    // page again, once, when the trip is back.
    void ReopenPaidShortcut();
    bool shortcutChecked_ = false;
};

class TruckTriggerEventButtonPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> buttonMark;
    Platform::Ref<Platform::Text> buttonText;
    void Show();
    void Hide();
    void EventButton();
};

// The ask page: the event's question, a countdown that confirms by itself,
// a premium price and a rewarded video that confirm at once.
class TruckTriggerEventInfoPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> mark;
    Platform::Ref<Platform::Text> titleText, payText, timeText;
    Platform::Ref<GameVideoButton> videoButton;
    float currentTime = 0.0f;
    // Seconds of real time before the page confirms by itself.
    float needTime = 5.0f;

    void Show();
    void SetInfo();
    // Confirms: repair is applied for the repair kind, then the progress
    // page of the event opens.
    void Finish();
    void PayButton();
    void CancleButton();
    void VideoSuccess();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

class TruckTriggerEventProgressPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> topMark, mark, bar, pro, icon;
    Platform::Ref<Platform::Text> topText, timeText, timeText1, coinPayText, numTxt, mianfeiName;
    Platform::Ref<GameVideoButton> videoButton, videoButton1;
    Platform::Ref<Platform::GameObject> gooloadGroup, otherGroup, buyBtn, shiyongBtn, useButton;
    // The wait of the page's event, real seconds; a rest sets 90 s.
    float needTime = 30.0f;
    float currentTime = 0.0f;
    int coinPayValue = 5;
    bool isFinish = false;

    // The waits this build gives each kind before its page opens.
    static float WaitFor(TruckEventTrigger::TriggerType type);
    // The goods are off the vehicle: the trip is won, and the driving
    // display, listening while it lives, opens its result page.
    static inline Platform::Event<> goodsUnloaded;

    void Show();
    void SetInfo();
    void Finish();
    void onRefresh();
    void onShiYong();
    void onBuy();
    void CoinButton();
    void CancleButton();
    void VideoSuccess();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Platform::Coroutine Blink();
    void ApplyFinish();
};

class TruckTriggerGoodsArrivePane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> goodsMarkImage;
    Platform::Ref<Platform::Text> titleText;
    std::vector<Platform::Ref<Platform::GameObject>> selectImgs;  // three
    std::vector<Platform::Ref<Platform::GameObject>> lockPanes;   // two
    std::vector<Platform::Ref<Platform::Text>> lockTexts;         // two
    int parkingType = 0;

    void Show();
    void ParkingButton(int type);
    void CloseButton();
    void OnEnable() override;

private:
    bool firstShown_ = false;
};

// The replenish page: one unit of premium currency for a refill of its kind
// (tp: repair or rest); a kind it cannot refill costs nothing.
class TruckReplenishPane : public Platform::Behaviour {
public:
    TruckEventTrigger::TriggerType tp = TruckEventTrigger::TriggerType::Fix;
    Platform::Ref<Platform::GameObject> buyBtn, shiyongBtn, useButton, btnClose;
    bool needAnalyEvent = true;
    float beishu = 0.5f;

    // The store key of a rest paid for whose energy is not yet written.
    static constexpr const char* kRestPaidKey = "TripRestPaid";
    // Fills a rest that was paid for when a stop came before the energy.
    static void FinishPaidRest();
    void onShiYong();
    void onBuy();
    void onClose();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// A simpler arrival page: a button that opens the parking choices.
class GoodsArrivePane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> pane, button;
    void ArriveButton();
    void ParkingButton(int type);
    void CloseButton();
    void OnEnable() override;
};

// The goods tip that slides in from above.
class GoodLoadTips : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> group;
    void onInit();
    void onClose();
    void onHide() { gameObject()->SetActive(false); }
};

// The goods card before a trip; it holds the game almost still while shown.
class GameLoadGoodTips : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> closeBtn, miniMap;
    void onShow();
    void onClose();
    std::string getDesc() const { return ""; }
    void Start() override;
};

// The trip's shop tips: one row per item of its list.
class GameShopTips : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> cloneRow, closeBtn, leftPane, rightPane;
    std::vector<std::string> dataList;  // item names
    std::vector<std::shared_ptr<Platform::Sprite>> daojuSp;
    std::vector<Platform::Ref<Platform::GameObject>> rows;
    void onShow() { gameObject()->SetActive(true); }
    void onShowList();
    void onClose();
    void onHide();
    void Start() override;
};
