/*
 * Runs a trip event's pages from the event button to the reward. The hub's Update copies the
 * player's current event into currentType while no page is open, and the pages read the kind from
 * there. The button opens the ask page or, on arrival, a parking choice; waiting, paying or a
 * video on the ask page leads to the timed page, whose end completes the event. Payments,
 * shortcuts and speed-ups are stored in PlayerPrefs by job key and event kind, so a restart can
 * resume them. Separate panes offer a quick refill and show tips.
 */
#include "trip/truck_trigger_event_pane.h"

#include <algorithm>

#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "framework/popups/video_round_popup.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"
#include "trip/effect_pane.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/trip_host.h"
#include "trip/trip_sound.h"
#include "vehicle/data_manager.h"
#include "vehicle/driver_manager.h"
#include "world/navigation_manager.h"

using Type = TruckEventTrigger::TriggerType;

namespace {

// The ask page's confirmation, once paid for, is stored with the payment
// ("job key:event kind"): a run that ends before the timed page finishes
// does not charge it again. The timed page's end clears it with what it buys.
constexpr const char* kPaidAskKey = "TripEventPaid";

// Job key "J7" and kind 2 give "J7:2"; without a job the part before the colon is empty. Because
// the job key is included, a record left by another job does not match.
std::string PaidAskValue(Type type) {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    return (job ? job->jobKey : std::string()) + ":" + std::to_string(static_cast<int>(type));
}

// A pause-page shortcut, once paid for, is stored with its price ("job
// key:event kind"): a restart opens its ask page again instead of charging
// it again. The event's timed page ends it with what it gives; an ask page
// the player declines ends it too.
constexpr const char* kPaidShortcutKey = "TripShortcutPaid";

// The seconds the speed-up item took off a timed page ("job key:event
// kind:seconds"), stored with the item spent: a restart finds the wait as
// short as the item made it. The page's end or its cancel clears it.
constexpr const char* kSpedUpKey = "TripEventSpedUp";
// One item outlasts the 20-second load and unload waits of WaitFor, so the page finishes at its
// next Update.
constexpr float kSpeedUpSeconds = 200.0f;

// The seconds stored for this job and kind, 0 when none.
float SpedUpSeconds(Type type) {
    const std::string stored = Platform::PlayerPrefs::GetString(kSpedUpKey);
    // The closing colon keeps kind 1 from matching a record of kind 10. With the prefix "J7:4:", a
    // stored "J7:4:200" leaves "200".
    const std::string prefix = PaidAskValue(type) + ":";
    if (stored.compare(0, prefix.size(), prefix) != 0) return 0.0f;
    const std::string seconds = stored.substr(prefix.size());
    // Digits alone, six at most, keep std::stoi from throwing on bad or oversized text; a damaged
    // record costs the saved seconds, not the page.
    if (seconds.empty() || seconds.find_first_not_of("0123456789") != std::string::npos || seconds.size() > 6) {
        Platform::Debug::LogWarning("TripEventSpedUp: unreadable seconds \"" + seconds + "\", none used");
        return 0.0f;
    }
    return static_cast<float>(std::stoi(seconds));
}

void ForgetSpedUp(Type type) {
    // There is one key for all events, so it is deleted just when it belongs to this job and kind.
    if (SpedUpSeconds(type) > 0.0f) Platform::PlayerPrefs::DeleteKey(kSpedUpKey);
}

void ForgetShortcut(Type type) {
    if (TruckTriggerEventPane::ShortcutPaid(type)) Platform::PlayerPrefs::DeleteKey(kPaidShortcutKey);
}

// Looks at the whole hierarchy: a page that is switched on below an inactive parent counts as
// closed.
bool Active(const Platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void ShowSprite(const Platform::Ref<Platform::Image>& image, const std::vector<std::shared_ptr<Platform::Sprite>>& list,
                Type type) {
    const auto i = static_cast<size_t>(type);
    // A kind without an entry in the list leaves the image with its previous sprite.
    if (image && i < list.size()) image->SetSprite(list[i]);
}
TruckTriggerEventPane* Hub() { return TruckTriggerEventPane::Instance(); }
template <class T>
void Wire(const Platform::Ref<Platform::GameObject>& go, T* receiver, void (T::*method)()) {
    if (!go) return;
    if (auto* button = go->GetComponent<Platform::Button>()) button->onClick.Add(receiver, method);
}
// Without a hub the kind is None, which the pages' switches send to their default branch.
Type HubType() { return Hub() ? Hub()->currentType : Type::None; }
// A video started by this button plays behind its cover. A cover the player
// touched away (a video that never reports back) lets the page go on.
bool VideoPlaying(const Platform::Ref<GameVideoButton>& button) {
    if (!button || !button->videoWait) return false;
    const PublicCanvas* canvas = PublicCanvas::Instance();
    return canvas && canvas->videoRoundPopup && canvas->videoRoundPopup->gameObject()->activeSelf();
}

// The item that speeds up loading and unloading.
constexpr int kSpeedUpItem = 3;
const char* kSpeedUpItemName = "道歉电话";

}  // namespace

// ---- hub ----

bool TruckTriggerEventPane::PageOpen() {
    TruckTriggerEventPane* hub = Instance();
    if (!hub) return false;
    // The replenish page is not counted here, so the hub goes on handling its event button while
    // that page is open.
    return Active(hub->infoPane.get()) || Active(hub->progressPane.get()) || Active(hub->goodsArrivePane.get()) ||
           (hub->emergenFuelPane && hub->emergenFuelPane->activeInHierarchy());
}

void TruckTriggerEventPane::Start() {
    // Without the skip button the hub has no work to do.
    if (!viodBtn) {
        // Switching the object off also ends its Update, so neither the event button nor a paid
        // shortcut is handled in such a scene.
        gameObject()->SetActive(false);
        return;
    }
    Wire(viodBtn, this, &TruckTriggerEventPane::onTiaoGuo);
    Wire(replenishTipsBtn, this, &TruckTriggerEventPane::onShowReplenish);
    // Completes a rest that was paid for in an earlier run but whose energy was not yet filled.
    TruckReplenishPane::FinishPaidRest();
}

bool TruckTriggerEventPane::ShortcutPaid(Type type) {
    return type != Type::None && Platform::PlayerPrefs::GetString(kPaidShortcutKey) == PaidAskValue(type);
}

void TruckTriggerEventPane::StoreShortcutPaid(Type type) {
    // The single key holds one shortcut: storing a second one replaces the first.
    Platform::PlayerPrefs::SetString(kPaidShortcutKey, PaidAskValue(type));
}

void TruckTriggerEventPane::ReopenPaidShortcut() {
    const std::string stored = Platform::PlayerPrefs::GetString(kPaidShortcutKey);
    if (stored.empty()) return;
    // The record is compared with each kind instead of being parsed. One that belongs to another
    // job matches none of the three and stays stored.
    for (Type type : {Type::Fuel, Type::Fix, Type::Rest}) {
        if (stored != PaidAskValue(type)) continue;
        Platform::Debug::Log("a shortcut paid for before the trip stopped opens again");
        // Has to be set before Show, because the ask page takes its title, mark and rows from the
        // hub's kind.
        currentType = type;
        if (infoPane) infoPane->Show();
        return;
    }
}

void TruckTriggerEventPane::Update() {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    // Waits for the job data because the stored value begins with the job key; an earlier check
    // would compare against an empty key and use up the single try.
    if (!shortcutChecked_ && JobsDataManager::CurrentJobData()) {
        shortcutChecked_ = true;
        ReopenPaidShortcut();
    }
    // currentType is left as it is here, so a page opened by a shortcut, away from any event area,
    // keeps its kind.
    if (player->currentEvent == Type::None) {
        if (buttonPane) buttonPane->Hide();
    } else if (PageOpen()) {
        if (buttonPane) buttonPane->Hide();
        // The vehicle is held on every frame a page is open. This branch does not touch
        // currentType, so driving into another area cannot change the kind under an open page.
        player->playerStop = true;
    } else {
        const bool changed = currentType != player->currentEvent;
        currentType = player->currentEvent;
        // Show runs for a new kind or a hidden button, not on every frame.
        if (buttonPane && (changed || !buttonPane->gameObject()->activeSelf())) buttonPane->Show();
    }
    SetActive(viodBtn, player->parkingType != 0);
}

void TruckTriggerEventPane::onTiaoGuo() {
    if (infoPane) infoPane->Show();
}

void TruckTriggerEventPane::onShowReplenish() {
    // The tip button disappears as the page opens, so one showing of the tip opens the page once.
    if (!replenishTipsBtn || !replenishTipsBtn->activeInHierarchy()) return;
    if (replenishPane) replenishPane->gameObject()->SetActive(true);
    replenishTipsBtn->SetActive(false);
}

// ---- event button ----

void TruckTriggerEventButtonPane::Show() {
    gameObject()->SetActive(true);
    const Type type = HubType();
    if (Hub()) ShowSprite(buttonMark, Hub()->buttonMarkSprite, type);
    SetText(buttonText, TruckEventTrigger::GetTriggerEventName(type));
}

void TruckTriggerEventButtonPane::Hide() { gameObject()->SetActive(false); }

void TruckTriggerEventButtonPane::EventButton() {
    TruckTriggerEventPane* hub = Hub();
    if (!hub) return;
    // Arrival has no ask page of its own: its parking choice comes first and turns the kind into
    // Unload when the player does not park.
    if (hub->currentType == Type::GoodsArrave) {
        if (hub->goodsArrivePane) hub->goodsArrivePane->Show();
    } else if (hub->infoPane) {
        hub->infoPane->Show();
    }
}

// ---- ask page ----

void TruckTriggerEventInfoPane::OnEnable() {
    // Nearly stops the game while the page is open. The page itself must count unscaled time: on
    // this clock a 10-second wait would last a million seconds.
    Platform::Time::SetTimeScale(1e-5f);
    // Paired with the Remove in OnDisable; otherwise each showing would add another call of
    // VideoSuccess per video.
    if (videoButton) videoButton->videoSuccess.Add(this, &TruckTriggerEventInfoPane::VideoSuccess);
}

void TruckTriggerEventInfoPane::OnDisable() {
    // A video still covering the page ends with it, before the page gives
    // the normal clock back: the cover puts back the clock it found (this
    // page's 1e-5), so closing it afterwards would leave the game nearly
    // stopped behind a page that is gone.
    VideoRoundPopup::Hide();
    Platform::Time::SetTimeScale(1.0f);
    if (videoButton) videoButton->videoSuccess.Remove(this, &TruckTriggerEventInfoPane::VideoSuccess);
}

void TruckTriggerEventInfoPane::Show() {
    gameObject()->SetActive(true);
    SetInfo();
}

void TruckTriggerEventInfoPane::SetInfo() {
    currentTime = 0.0f;
    const Type type = HubType();
    if (Hub()) ShowSprite(mark, Hub()->markSprite, type);
    SetText(titleText, TruckEventTrigger::GetTriggerAsking(type));
    auto payRow = [this]() -> Platform::GameObject* {
        // The pay text's parent is the whole row, label included, and is what gets shown or
        // hidden. A text without a parent gives null and the row is left alone.
        return payText && payText->transform()->parent() ? payText->transform()->parent()->gameObject() : nullptr;
    };
    // Hidden first for every kind, as the same page object is reused and an earlier fuel event may
    // have left the row visible. Fuel is the one kind that shows it again.
    if (Platform::GameObject* row = payRow()) row->SetActive(false);
    switch (type) {
        case Type::Fuel:
            if (Platform::GameObject* row = payRow()) row->SetActive(true);
            break;
        case Type::Rest:
            SetText(payText, "");
            SetText(timeText, "");
            break;
        case Type::Unload:
        case Type::Load:
            SetText(timeText, GameTool::TimeToString(0.0f));
            if (timeText && timeText->transform()->parent())
                timeText->transform()->parent()->gameObject()->SetActive(false);
            break;
        default: break;
    }
}

void TruckTriggerEventInfoPane::Update() {
    // The player is watching the page's video: the page waits behind it.
    if (VideoPlaying(videoButton)) return;
    currentTime += Platform::Time::unscaledDeltaTime();
    // Waiting to the end confirms the event just as paying or watching a video does; those two
    // merely cut the wait short.
    if (currentTime >= needTime) {
        currentTime = needTime;
        Finish();
        return;
    }
    SetText(timeText, Platform::Format("预计用时{0}", GameTool::TimeToString(needTime - currentTime)));
}

void TruckTriggerEventInfoPane::Finish() {
    // The timer, the payment and the video all end here. Once one of them has closed the page, a
    // late second call does nothing and cannot open the timed page again.
    if (!gameObject()->activeSelf()) return;
    const Type type = HubType();
    PlayerController* player = PlayerController::Instance();
    // The repair is requested already at the confirmation, which is why ApplyFinish has no case
    // for Fix.
    if (type == Type::Fix && player && player->carController) player->carController->SetRepairNow(true);
    // Closing comes before the next page opens: OnDisable sets the clock back to 1, and the timed
    // page then runs without slowing it.
    gameObject()->SetActive(false);
    // The confirmation leads on to the timed page of the event.
    TruckTriggerEventPane* hub = Hub();
    // None and GoodsArrave have no timed wait, so for them the confirmation just closes the page.
    if (hub && hub->progressPane && type != Type::None && type != Type::GoodsArrave) hub->progressPane->Show();
}

void TruckTriggerEventInfoPane::PayButton() {
    const std::string paid = PaidAskValue(HubType());
    // The mark survives a restart and is deleted when the timed page ends or is cancelled. Until
    // then this job and kind are confirmed again at no charge.
    if (Platform::PlayerPrefs::GetString(kPaidAskKey) == paid) {
        Platform::Debug::Log("the confirmation of this event is already paid for");
        Finish();
        return;
    }
    Platform::PlayerPrefs::Together([&] {
        // If the diamond cannot be paid, neither the mark nor the next page follows and the ask
        // page goes on counting.
        if (!CNPlayerDataManager::CheckAndPayDiamond(1)) return;
        Platform::PlayerPrefs::SetString(kPaidAskKey, paid);
        Finish();
    });
}

void TruckTriggerEventInfoPane::CancleButton() {
    ForgetShortcut(HubType());  // declined: the shortcut is used up
    gameObject()->SetActive(false);
}

void TruckTriggerEventInfoPane::VideoSuccess() { Finish(); }

// ---- progress page ----

float TruckTriggerEventProgressPane::WaitFor(Type type) {
    switch (type) {
        case Type::Fuel: return 10.0f;
        case Type::Fix: return 10.0f;
        case Type::Rest: return DataManager::PlayerEnergyMaxTime();
        case Type::Load: return 20.0f;
        case Type::Unload: return 20.0f;
        // A kind without a wait gives 0, which ends the page at its first Update.
        default: return 0.0f;
    }
}

void TruckTriggerEventProgressPane::Start() {
    Wire(buyBtn, this, &TruckTriggerEventProgressPane::onBuy);
    Wire(shiyongBtn, this, &TruckTriggerEventProgressPane::onShiYong);
}

void TruckTriggerEventProgressPane::OnEnable() {
    if (videoButton) videoButton->videoSuccess.Add(this, &TruckTriggerEventProgressPane::VideoSuccess);
    if (videoButton1) videoButton1->videoSuccess.Add(this, &TruckTriggerEventProgressPane::VideoSuccess);
}

void TruckTriggerEventProgressPane::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(this, &TruckTriggerEventProgressPane::VideoSuccess);
    if (videoButton1) videoButton1->videoSuccess.Remove(this, &TruckTriggerEventProgressPane::VideoSuccess);
}

void TruckTriggerEventProgressPane::Show() {
    gameObject()->SetActive(true);
    SetInfo();
}

void TruckTriggerEventProgressPane::SetInfo() {
    // The page object is reused; left true from the last event, the flag would make Finish return
    // at once and the page could not end.
    isFinish = false;
    const Type type = HubType();
    if (TruckTriggerEventPane* hub = Hub()) {
        ShowSprite(topMark, hub->topMarkSprite, type);
        ShowSprite(mark, hub->markSprite, type);
    }
    const Platform::Vector2 size = TruckEventTrigger::getWidthHeight(type);
    const Platform::Vector2 pos = TruckEventTrigger::GetImagePos(type);
    // Both marks get the same size and place because Blink shows them in turn, one over the other.
    for (const auto& image : {topMark, mark}) {
        if (!image) continue;
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(image->transform())) {
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(pos);
        }
    }
    SetActive(gooloadGroup, false);
    SetActive(otherGroup, false);
    // Must come before the switch, where the unload case tests it.
    needTime = WaitFor(type);
    switch (type) {
        case Type::Fuel:
        case Type::Fix:
        case Type::Rest: SetActive(otherGroup, true); break;
        case Type::Unload:
            onRefresh();
            SetActive(gooloadGroup, true);
            if (JobsDataManager::CurrentJobData() && needTime == 0.0f) {
                Finish();
                return;
            }
            break;
        case Type::Load:
            SetActive(gooloadGroup, true);
            onRefresh();
            break;
        default: break;
    }
    // What the speed-up item took off this wait before the trip stopped.
    currentTime = SpedUpSeconds(type);
    // Blink has no end of its own; ApplyFinish and CancleButton stop it.
    StartCoroutine(Blink());
}

Platform::Coroutine TruckTriggerEventProgressPane::Blink() {
    while (true) {
        co_await Platform::WaitForSeconds(0.5);
        if (mark && topMark) {
            // The marks swap: with topMark at alpha 1, this step leaves mark at 1 and topMark at
            // 0, and the next one reverses that. Starting from 0 or 1, one of the two is fully
            // visible at a time.
            const float top = topMark->alpha();
            mark->SetAlpha(top);
            topMark->SetAlpha(1.0f - top);
        }
    }
}

void TruckTriggerEventProgressPane::Update() {
    // Either video button holds the timer, so the time spent watching does not count towards the
    // wait.
    if (VideoPlaying(videoButton) || VideoPlaying(videoButton1)) return;
    currentTime += Platform::Time::unscaledDeltaTime();
    if (currentTime >= needTime) {
        currentTime = needTime;
        Finish();
        return;
    }
    // With 20 seconds needed and 5 passed, both bars stand at 0.25 and the texts show 15 seconds
    // left.
    const float fill = needTime > 0.0f ? currentTime / needTime : 1.0f;
    if (bar) bar->SetFillAmount(fill);
    if (pro) pro->SetFillAmount(fill);
    const std::string left = GameTool::TimeToString(needTime - currentTime);
    SetText(timeText, left);
    SetText(timeText1, "搬运货物:" + left);
    // CoinButton charges this same member, so the price on the label and the amount taken agree.
    coinPayValue = 5;
    SetText(coinPayText, Platform::Format("{0}金条", coinPayValue));
}

void TruckTriggerEventProgressPane::Finish() {
    // The timer, a video and a payment can each arrive here; without this guard the goods could be
    // loaded or unloaded twice for one event.
    if (isFinish) return;
    isFinish = true;
    // What the page gives and the end of a paid confirmation are stored together.
    Platform::PlayerPrefs::Together([this] { ApplyFinish(); });
}

void TruckTriggerEventProgressPane::ApplyFinish() {
    // Runs inside the Together group opened by Finish, which itself lies inside CoinButton's group
    // when the player paid. Together therefore has to allow nesting.
    Platform::PlayerPrefs::DeleteKey(kPaidAskKey);
    // The kind is read from the hub several times in this method, so currentType must not change
    // before the switch below has used it.
    ForgetShortcut(HubType());
    ForgetSpedUp(HubType());
    PlayerController* player = PlayerController::Instance();
    switch (HubType()) {
        case Type::Rest:
            if (DriverManager* drivers = DriverManager::Instance()) drivers->FullEnergy();
            EffectPane::CreateTip("休息完成");
            break;
        case Type::Unload:
            if (player) player->SetGoodsLoad(false);
            EffectPane::CreateTip("卸货完成");
            // Listeners run after the goods flag was cleared and while the store group is still
            // open, so what they write to PlayerPrefs belongs to the same group.
            goodsUnloaded.Invoke();
            break;
        case Type::Load:
            if (player) {
                player->SetGoodsLoad(true);
                // The hub shows its skip button while parkingType is not 0, so this also takes the
                // button away.
                player->parkingType = 0;
            }
            EffectPane::CreateTip("装货完成");
            // The first navigation leg, from the loading centre to the destination.
            try {
                // A failed route must not stop the method: the exception would skip the closing
                // lines below, and with isFinish already true the page could not be finished
                // again.
                if (NavigationManager* nav = NavigationManager::Instance()) nav->StartFirstNavigation();
            } catch (const std::exception& e) {
                Platform::Debug::LogWarning(std::string("first navigation failed: ") + e.what());
            }
            break;
        default: break;
    }
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

void TruckTriggerEventProgressPane::onRefresh() {
    SetText(mianfeiName, kSpeedUpItemName);
    const int count = CNPlayerDataManager::GetItemNum(kSpeedUpItem);
    // A count of 0 or less greys the icon and offers buying; otherwise using is offered. The two
    // buttons are not shown together.
    const bool none = count <= 0;
    if (icon) icon->SetColor(none ? Platform::Color(0.5f, 0.5f, 0.5f, 1.0f) : Platform::Color::white);
    SetActive(buyBtn, none);
    SetActive(useButton, !none);
    SetText(numTxt, std::string(kSpeedUpItemName) + "   X" + std::to_string(count));
}

void TruckTriggerEventProgressPane::onShiYong() {
    const int count = CNPlayerDataManager::GetItemNum(kSpeedUpItem);
    if (count <= 0) return;
    // The item spent and the time it takes off the wait are stored together.
    const Type type = HubType();
    // Adds to what is already stored: a second item on the same event raises the record from 200
    // to 400. Just the items' seconds are saved, not the time already waited, so a restart begins
    // the wait at that total.
    const int seconds = static_cast<int>(SpedUpSeconds(type) + kSpeedUpSeconds);
    Platform::PlayerPrefs::Together([&] {
        CNPlayerDataManager::saveItemNum(kSpeedUpItem, count - 1);
        Platform::PlayerPrefs::SetString(kSpedUpKey, PaidAskValue(type) + ":" + std::to_string(seconds));
    });
    // The running page is moved on separately, since the stored seconds are read again just when
    // SetInfo sets the page up. The next Update clamps any excess to needTime.
    currentTime += kSpeedUpSeconds;
    onRefresh();
}

void TruckTriggerEventProgressPane::onBuy() {
    if (TripShop* shop = Platform::Bindings::Find<TripShop>())
        shop->OpenItemShop();
    else
        Platform::Debug::Log("no item shop in this scene");
}

void TruckTriggerEventProgressPane::CoinButton() {
    // The payment and what it buys (goods loaded, the trip won and settled)
    // reach the store together.
    Platform::PlayerPrefs::Together([this] {
        // Without enough diamonds nothing is finished and the wait simply continues.
        if (CNPlayerDataManager::CheckAndPayDiamond(coinPayValue)) Finish();
    });
}

void TruckTriggerEventProgressPane::CancleButton() {
    // The shortcut's record is left in place: going back to the ask page does not use it up,
    // declining there does.
    Platform::PlayerPrefs::DeleteKey(kPaidAskKey);  // back on the ask page, which charges again
    ForgetSpedUp(HubType());                         // and a new wait
    StopAllCoroutines();
    gameObject()->SetActive(false);
    if (TruckTriggerEventPane* hub = Hub())
        if (hub->infoPane) hub->infoPane->Show();
}

void TruckTriggerEventProgressPane::VideoSuccess() {
    // Fuel, repair and rest end with the video. Loading and unloading gain 100 seconds instead,
    // and unlike the item's seconds these are not stored, so a restart loses them.
    switch (HubType()) {
        case Type::Fuel: BWAnalyst::EventAddTime("VideoAddFuelFast"); Finish(); break;
        case Type::Fix: BWAnalyst::EventAddTime("VideoAddHealthFast"); Finish(); break;
        case Type::Rest: BWAnalyst::EventAddTime("VideoAddEnergyFast"); Finish(); break;
        case Type::Unload:
            BWAnalyst::Event("WatchVideo", "加速卸货");
            BWAnalyst::EventAddTime("VideoUnloadFast");
            currentTime += 100.0f;
            break;
        case Type::Load:
            BWAnalyst::Event("WatchVideo", "加速装货");
            BWAnalyst::EventAddTime("VideoLoadFast");
            currentTime += 100.0f;
            break;
        default: Finish(); break;
    }
}

// ---- arrival page ----

void TruckTriggerGoodsArrivePane::Show() {
    gameObject()->SetActive(true);
    if (JobDataObject* job = JobsDataManager::CurrentJobData())
        if (goodsMarkImage && job->jobsData) {
            // Goods without a picture show none (an image without its sprite
            // is a plain white square).
            auto sprite = job->jobsData->GoodsSprite();
            goodsMarkImage->SetSprite(sprite);
            goodsMarkImage->gameObject()->SetActive(sprite != nullptr);
        }
}

void TruckTriggerGoodsArrivePane::OnEnable() {
    // The setup runs once per page object: later showings keep the player's choice, and the locks
    // follow the level at the first showing.
    if (firstShown_) return;
    firstShown_ = true;
    for (size_t i = 0; i < selectImgs.size(); ++i) SetActive(selectImgs[i], i == 0);
    for (const auto& pane : lockPanes) SetActive(pane, false);
    // Without an XP manager the level counts as 0, so a choice with a lock level above 0 stays
    // locked.
    const int level = PlayerXPManager::Instance() ? PlayerXPManager::Instance()->CurrentLevel() : 0;
    const int locks[2] = {BWAnalyst::GetIntValue("Parking1LockLevel", 5), BWAnalyst::GetIntValue("Parking2LockLevel", 10)};
    for (size_t i = 0; i < 2; ++i) {
        // With lock levels 5 and 10, a player at level 7 gets the first parking choice open and
        // the second covered.
        if (level >= locks[i]) continue;
        if (i < lockPanes.size()) SetActive(lockPanes[i], true);
        if (i < lockTexts.size()) SetText(lockTexts[i], Platform::Format("{0}级解锁", locks[i]));
    }
}

// Choice 0 has no lock, so lockPanes is shifted by one: choice 2 is guarded by lockPanes[1].
// selectImgs is indexed by the choice itself.
void TruckTriggerGoodsArrivePane::ParkingButton(int type) {
    // A locked choice is covered by its lock: the tap goes nowhere.
    if (type > 0 && static_cast<size_t>(type - 1) < lockPanes.size() && lockPanes[type - 1] &&
        lockPanes[type - 1]->activeInHierarchy())
        return;
    parkingType = type;
    for (size_t i = 0; i < selectImgs.size(); ++i) SetActive(selectImgs[i], static_cast<int>(i) == type);
}

void TruckTriggerGoodsArrivePane::CloseButton() {
    PlayerController* player = PlayerController::Instance();
    // The choice reaches the player here, on closing; ParkingButton just remembers it, so it can
    // still be changed before that.
    if (player) player->parkingType = parkingType;
    TruckTriggerEventPane* hub = Hub();
    gameObject()->SetActive(false);
    if (parkingType != 0) {
        TripSound::PlayOneShot("卸货区");
        if (hub) SetActive(hub->viodBtn, true);
    } else if (hub) {
        // Choice 0 means no parking, so unloading is asked for straight away. The kind is set
        // before Show, which reads it, and the page opened in the same call keeps the hub's Update
        // from setting it back to the arrival event.
        hub->currentType = Type::Unload;
        if (hub->infoPane) hub->infoPane->Show();
    }
}

// ---- replenish page ----

void TruckReplenishPane::Start() {
    Wire(buyBtn, this, &TruckReplenishPane::onBuy);
    Wire(shiyongBtn, this, &TruckReplenishPane::onShiYong);
    Wire(btnClose, this, &TruckReplenishPane::onClose);
}

void TruckReplenishPane::OnEnable() { Platform::Time::SetTimeScale(1e-5f); }
// Sets 1 whatever the clock was before, so closing this page over another one that slows the clock
// would let the game run on behind it.
void TruckReplenishPane::OnDisable() { Platform::Time::SetTimeScale(1.0f); }

void TruckReplenishPane::Update() {
    if (!PlayerController::Instance()) return;
    SetActive(shiyongBtn, true);
    SetActive(buyBtn, false);
    SetActive(useButton, true);
}

void TruckReplenishPane::onShiYong() {
    PlayerController* player = PlayerController::Instance();
    DriverManager* drivers = DriverManager::Instance();
    // tp selects one of the two, so a single use never both repairs and rests. A missing car
    // controller or driver manager ends below, before any charge.
    const bool canRepair = tp == Type::Fix && player && player->carController;
    const bool canRest = tp == Type::Rest && drivers;
    if (!canRepair && !canRest) {
        // Nothing this page can refill here: nothing is charged.
        EffectPane::CreateTip("无需补给");
        return;
    }
    // One use costs one key; the balance is tested before the group so that it cannot drop below
    // 0.
    if (DataManager::PlayerCoins() <= 0) {
        PopUpPanel::Show("抱歉，你的钥匙不足", nullptr, "确定");
        return;
    }
    // The drivers' energy lives in the other store, so a rest is marked paid
    // with its key; a restart before the energy is written fills it then.
    Platform::PlayerPrefs::Together([&] {
        DataManager::SetPlayerCoins(DataManager::PlayerCoins() - 1);
        if (canRest) Platform::PlayerPrefs::SetInt(kRestPaidKey, 1);
    });
    needAnalyEvent = true;
    // A repair gets no paid mark: it is requested right after the charge.
    if (canRepair) player->carController->SetRepairNow(true);
    if (canRest) {
        drivers->FullEnergy();
        // Deleted after the energy is filled. The other order would lose a paid rest if the game
        // stopped between the two steps; this one at worst fills the energy once more at the next
        // start.
        Platform::PlayerPrefs::DeleteKey(kRestPaidKey);
    }
}

void TruckReplenishPane::FinishPaidRest() {
    if (!Platform::PlayerPrefs::HasKey(kRestPaidKey)) return;
    DriverManager* drivers = DriverManager::Instance();
    if (!drivers) return;  // filled at the next trip that has its drivers
    drivers->FullEnergy();
    Platform::PlayerPrefs::DeleteKey(kRestPaidKey);
}

void TruckReplenishPane::onBuy() {
    if (TripShop* shop = Platform::Bindings::Find<TripShop>()) shop->OpenItemShop();
}

void TruckReplenishPane::onClose() { gameObject()->SetActive(false); }

// ---- simpler arrival page ----

void GoodsArrivePane::OnEnable() {
    // The button and the pane take turns: each method here that shows one hides the other, and
    // every showing starts with the button.
    SetActive(button, true);
    SetActive(pane, false);
}

void GoodsArrivePane::ArriveButton() {
    SetActive(button, false);
    SetActive(pane, true);
}

void GoodsArrivePane::ParkingButton(int type) {
    // The choice goes to the player at the tap itself, and the pane closes at once without a
    // separate confirmation.
    if (PlayerController* player = PlayerController::Instance()) player->parkingType = type;
    if (type != 0) TripSound::PlayOneShot("卸货区");
    CloseButton();
}

void GoodsArrivePane::CloseButton() {
    SetActive(button, true);
    SetActive(pane, false);
}

// ---- tip panes ----

void GoodLoadTips::onInit() {
    gameObject()->SetActive(true);
    if (!group) return;
    group->SetLocalPosition(Platform::Vector3(0.0f, 1500.0f, 0.0f));
    // Slides in from 1500 units above in 0.6 seconds. SetUpdate(true) lets the tween follow
    // unscaled time, so it also moves while a page has nearly stopped the clock.
    Platform::DOLocalMove(group.get(), Platform::Vector3::zero, 0.6f).SetUpdate(true);
}

void GoodLoadTips::onClose() {
    // Moves the group out of view again; the object itself stays active.
    if (group) Platform::DOLocalMove(group.get(), Platform::Vector3(0.0f, 1500.0f, 0.0f), 0.5f).SetUpdate(true);
}

void GameLoadGoodTips::Start() { Wire(closeBtn, this, &GameLoadGoodTips::onClose); }

void GameLoadGoodTips::onShow() {
    Platform::Time::SetTimeScale(1e-6f);
    gameObject()->SetActive(true);
}

void GameLoadGoodTips::onClose() {
    // Undoes the slowed clock of onShow; leaving by another way than this method would keep the
    // game nearly stopped.
    Platform::Time::SetTimeScale(1.0f);
    SetActive(miniMap, true);
    gameObject()->SetActive(false);
}

void GameShopTips::Start() { Wire(closeBtn, this, &GameShopTips::onClose); }

void GameShopTips::onShowList() {
    // The list is rebuilt from nothing at each call, so the previous clones go first and the rows
    // do not pile up.
    for (const auto& row : rows)
        if (row) Platform::Object::Destroy(row.get());
    rows.clear();
    if (!cloneRow) return;
    // The template stays hidden, and each clone is switched on by itself below.
    cloneRow->SetActive(false);
    for (size_t i = 0; i < dataList.size(); ++i) {
        Platform::GameObject* row = Platform::Object::Instantiate(cloneRow.get(), cloneRow->transform()->parent());
        row->transform()->SetLocalScale(Platform::Vector3::one);
        row->SetActive(true);
        // With fewer pictures than texts, the remaining rows keep the template's picture.
        if (auto* image = row->GetComponent<Platform::Image>(); image && i < daojuSp.size()) image->SetSprite(daojuSp[i]);
        if (auto* text = row->GetComponentInChildren<Platform::Text>()) text->SetText(dataList[i]);
        rows.emplace_back(row);
    }
}

void GameShopTips::onClose() {
    SetActive(rightPane, false);
    SetActive(leftPane, false);
    Platform::Time::SetTimeScale(1.0f);
    // The two side panes vanish at once, while the object that holds them is switched off by
    // onHide half a second later.
    Invoke(&GameShopTips::onHide, 0.5f);
}

void GameShopTips::onHide() {
    gameObject()->SetActive(false);
    if (TruckTriggerEventPane* hub = Hub()) Platform::Debug::Log("trip event " + std::to_string(static_cast<int>(hub->currentType)));
}
