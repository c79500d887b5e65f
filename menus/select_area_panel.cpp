/*
 * Lets the player choose a region on a map, buy it or found the headquarters there, and also runs
 * the regional loading screen. A tapped marker hands itself to the panel through
 * SelectAreaPanel::Instance(); the panel stores it in currentSelectUnit, updates every marker and
 * passes the region to the details pane. The pane polls currentSelectUnit to slide in or out, and
 * its button pays and then opens the region. A count of zero unlocked areas switches the panel,
 * pane and button to the headquarters choice. LoadingYRD is independent of these: it waits for the
 * authentication manager, then fills a timed bar and loads the scene.
 */
#include "menus/select_area_panel.h"

#include <algorithm>

#include "channels/authentication_manager.h"
#include "career/data/cn_company_data_manager.h"
#include "career/data/cn_deparment_building_data_manager.h"
#include "career/data/cn_deparment_logistics_data_manager.h"
#include "career/data/cn_deparment_marketing_data_manager.h"
#include "career/data/cn_deparment_staff_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "menus/menu_canvas.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/task_map_panel.h"
#include "menus/title_value_group_unit.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using Platform::RectTransform;
using Platform::Vector2;

namespace {

int UnlockAreaCount() {
    CNAreaDataManager* areas = CNAreaDataManager::Instance();
    // Without an area manager the result is 0, which callers treat as the headquarters still being
    // unchosen.
    return areas ? areas->UnlockAreaCount() : 0;
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// ---- a region marker ----

RectTransform* SelectAreaUnit::rect() const { return RectTransform::Of(this); }

// The region data is fetched at the end of the first frame, after the other objects' Start calls
// of that frame, so areaData stays null until then.
void SelectAreaUnit::Start() { StartCoroutine(BindAtEndOfFrame()); }

Platform::Coroutine SelectAreaUnit::BindAtEndOfFrame() {
    co_await Platform::WaitForEndOfFrame();
    if (CNAreaDataManager* areas = CNAreaDataManager::Instance()) areaData = areas->GetAreaData(areaType);
    Reflash();
}

void SelectAreaUnit::OnEnable() {
    // The first enable comes before the data is bound and is skipped; BindAtEndOfFrame does that
    // first refresh. Later enables restore the cover from isSelect.
    if (areaData && SelectAreaPanel::Instance()) Reflash();
}

void SelectAreaUnit::Reflash() {
    if (coverImage) coverImage->SetEnabled(isSelect);
}

void SelectAreaUnit::SetSelect(bool on) {
    isSelect = on;
    Reflash();
}

void SelectAreaUnit::TouchSelect() {
    if (SelectAreaPanel* panel = SelectAreaPanel::Instance()) panel->SelectUnit(this);
}

// ---- the panel ----

void SelectAreaPanel::Awake() {
    // Markers and the details pane find the panel through this pointer, so selection works only
    // once the panel has woken.
    instance = this;
    areaUnits.clear();
    // The markers that are switched on (the hierarchy is still being
    // activated while the panel wakes).
    for (SelectAreaUnit* unit : GetComponentsInChildren<SelectAreaUnit>(true))
        if (unit->gameObject()->activeSelf()) areaUnits.push_back(unit);
}

void SelectAreaPanel::Show() {
    if (uiView)
        uiView->Show();
    else
        gameObject()->SetActive(true);
    // With no area unlocked the player must choose a headquarters, so the way back is hidden and
    // the guide speaks.
    const bool headquarters = UnlockAreaCount() == 0;
    SetText(titleText, headquarters ? "选择您的总部所在地" : "请选择想要解锁的区域");
    if (backButton) backButton->gameObject()->SetActive(!headquarters);
    if (headquarters) MenuGuidePanel::Talk({"首先，请选择您公司的总部所在地。"});
    SetActiveMapCenter();
}

void SelectAreaPanel::SetActiveMapCenter() {
    // The limits start inverted so that the first marker replaces all four, provided positions lie
    // within ±10000.
    float maxX = -10000.0f, maxY = -10000.0f, minX = 10000.0f, minY = 10000.0f;
    for (auto& unit : areaUnits) {
        if (!unit || !unit->rect()) continue;
        const Vector2 p = unit->rect()->anchoredPosition();
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    if (!mapScrollView || !mapScrollView->content) return;
    const Vector2 hi{maxX, maxY}, lo{minX, minY};
    const float distance = Vector2::Distance(hi, lo);
    // Scales the map so that the diagonal of the markers' bounding box becomes 500 units: corners
    // (100,100) and (400,500) are 500 apart and give scale 1. With a single marker the diagonal is
    // 0, and maxScale avoids the division.
    mapScrollView->SetContentScale(distance > 0.0f ? 500.0f / distance : mapScrollView->maxScale);
    Platform::Canvas* canvas = GetComponentInParent<Platform::Canvas>(true);
    RectTransform* root = canvas ? canvas->rootCanvas()->rectTransform() : nullptr;
    const Vector2 size = root ? root->size() : Vector2{};
    const Vector2 mid = (hi + lo) * 0.5f;
    // Reads the scale back from the content, so it must follow SetContentScale. The markers'
    // midpoint is moved to the content's origin and then half a canvas right and down: midpoint
    // (250,300) at scale 1 on a 1920x1080 canvas gives (710,-840).
    mapScrollView->content->SetAnchoredPosition(mid * -mapScrollView->content->localScale().x +
                                                Vector2(size.x * 0.5f, size.y * -0.5f));
}

void SelectAreaPanel::SelectUnit(SelectAreaUnit* marker) {
    // Setting this is what makes the details pane slide in, since its Update watches the field. A
    // null marker deselects every unit and lets the pane slide out.
    currentSelectUnit = marker;
    for (auto& unit : areaUnits)
        if (unit) unit->SetSelect(unit.get() == marker);
    if (infoPanel && marker) infoPanel->SetAreaData(marker->areaData);
}

void SelectAreaPanel::SelectUnit(const std::string& areaID) { StartCoroutine(SelectLater(areaID)); }

Platform::Coroutine SelectAreaPanel::SelectLater(std::string areaID) {
    // The wait gives markers that have just been activated time to bind their areaData, without
    // which the loop skips them. It runs in real time, so a paused game does not hold it up. The
    // id is taken by value because the caller's string may be gone by then.
    co_await Platform::WaitForSecondsRealtime(0.2);
    for (auto& unit : areaUnits)
        if (unit && unit->areaData && unit->areaData->areaID == areaID) SelectUnit(unit.get());
}

void SelectAreaPanel::Hide() {
    // Cleared so that the pane's target is off to the side again when the panel is next shown.
    currentSelectUnit = nullptr;
    if (uiView)
        uiView->Hide();
    else
        gameObject()->SetActive(false);
}

// ---- the details pane ----

void SelectAreaInfoPane::Start() {
    if (!rect) rect = RectTransform::Of(this);
}

void SelectAreaInfoPane::OnEnable() {
    if (!rect) rect = RectTransform::Of(this);
    // Starts the pane one full width to the right, so it slides in from there instead of appearing
    // in place.
    if (rect) rect->SetAnchoredPosition({rect->width(), rect->anchoredPosition().y});
}

void SelectAreaInfoPane::Update() {
    if (!rect) return;
    SelectAreaPanel* panel = SelectAreaPanel::Instance();
    const bool selected = panel && panel->currentSelectUnit;
    const Vector2 p = rect->anchoredPosition();
    const Vector2 target{selected ? 0.0f : rect->width(), p.y};
    // Covers a fraction of the remaining distance each frame, fast at first and then easing: at 60
    // frames a second that is 1/12, so a pane 600 wide moves from 600 to 550 in its first step.
    // Only x changes, as the target keeps the current y.
    rect->SetAnchoredPosition(Vector2::Lerp(p, target, Platform::Time::deltaTime() * 5.0f));
}

void SelectAreaInfoPane::SetButton(bool shown, bool enabled, const std::string& caption) {
    SetActive(unlockButton, shown);
    if (unlockButton)
        if (auto* b = unlockButton->GetComponent<Platform::Button>()) b->SetInteractable(enabled);
    SetText(unlockButtonText, caption);
}

void SelectAreaInfoPane::SetAreaData(const std::shared_ptr<CNAreaDataUnit>& region) {
    // A marker whose data is not bound yet passes null; the texts and currentAreaData then stay as
    // they were.
    if (!region) return;
    SetText(titleText, region->areaName);
    // The pane is reused for every region, so the price and the confirm caption are put back to
    // their ordinary state before the headquarters case below may swap them.
    if (okButtonText) okButtonText->gameObject()->SetActive(false);
    if (unlockMoneyText) unlockMoneyText->gameObject()->SetActive(true);
    // A region whose cities are not open yet names none.
    const std::string hq = region->cityList.empty() ? "暂无开放城市" : region->cityList.front()->cityName;
    std::string cities;
    for (const auto& city : region->cityList) cities += (cities.empty() ? "" : "、") + city->cityName;
    SetText(infoText, Platform::Format("{0}\n{1}\n\n{2}\n\n\n{3}", Platform::Format("总部所在地：{0}", hq),
                                       cities.empty() ? std::string() : Platform::Format("城市：{0}", cities),
                                       Platform::Format("{0}", region->Describe()),
                                       Platform::Format("发展难度：{0}", region->degree)));
    SetText(unlockMoneyText, Platform::Format("{0:N0}", region->unlockMoneyPay));
    // UnlockButton and UnlockArea act on this region, not on the panel's selected marker.
    currentAreaData = region;
    // The ordinary button has three states: bought hides it, unlocked enables it, and locked shows
    // it disabled with the level needed, such as "5级解锁" for unlockLevel 5.
    const std::string locked = Platform::Format("{0}级解锁", region->unlockLevel);
    if (region->IsUnlock() && region->HaveBuy())
        SetButton(false, false, "已拓展");
    else if (region->IsUnlock())
        SetButton(true, true, "拓展该区域");
    else
        SetButton(true, false, locked);
    SetActive(conditionPane, false);
    SelectAreaPanel* panel = SelectAreaPanel::Instance();
    // Must come after the ordinary states because it overrides them. While no area is unlocked,
    // only a region with areaType 1 can be chosen; the others show the disabled level caption even
    // if IsUnlock() is true.
    if (UnlockAreaCount() == 0) {
        if (panel && panel->backButton) panel->backButton->gameObject()->SetActive(false);
        SetActive(conditionPane, false);
        if (region->areaType != 1) {
            SetButton(true, false, locked);
        } else {
            SetButton(true, true, "设立总部");
            if (okButtonText) okButtonText->gameObject()->SetActive(true);
            if (unlockMoneyText) unlockMoneyText->gameObject()->SetActive(false);
        }
    } else if (panel && panel->backButton) {
        panel->backButton->gameObject()->SetActive(true);
    }
}

void SelectAreaInfoPane::UnlockButton() {
    if (!currentAreaData) return;
    // A negative price is treated as free, so paying can never add money.
    const int price = std::max(currentAreaData->unlockMoneyPay, 0);
    // An expansion is paid for at once without asking; UnlockArea runs only if the payment
    // succeeded.
    if (UnlockAreaCount() > 0) {
        Platform::PlayerPrefs::Together([&] {  // the price and the area together
            if (CNPlayerDataManager::CheckAndPayMoney(price)) UnlockArea();
        });
        return;
    }
    // The headquarters: the money is checked now and taken only when the
    // player confirms, so "再想想" costs nothing.
    if (!CNPlayerDataManager::CheckCanBuyMoney(price)) return;
    const std::string hq = currentAreaData->cityList.empty() ? "" : currentAreaData->cityList.front()->cityName;
    // The confirmation runs later, from the popup, so it holds its own reference to the pane and
    // tests it before paying.
    Platform::Ref<SelectAreaInfoPane> self(this);
    PopUpTwoButtonPanel::Show(
        Platform::Format("您是否将总部设立在【{0}】的{1}市?", currentAreaData->areaName, hq),
        [self, price] {
            // Carries the result out of the batch, so the company panel opens only after a
            // successful payment and once the writes are finished.
            bool bought = false;
            Platform::PlayerPrefs::Together([&] {  // the price and the headquarters together
                bought = self && CNPlayerDataManager::CheckAndPayMoney(price);
                if (bought) self->UnlockArea();
            });
            if (!bought) return;
            MenuCanvas* menu = MenuCanvas::Instance();
            if (menu && menu->companyInfoPanel) menu->companyInfoPanel->StartShow();
        },
        "确定", "再想想");
}

// Takes no money itself: both callers pay first, inside the same batch of stored writes.
void SelectAreaInfoPane::UnlockArea() {
    if (!currentAreaData) return;
    CNAreaDataManager::SetAreaIsOpen(true);
    currentAreaData->SetHaveBuy(true);
    if (SelectAreaPanel* panel = SelectAreaPanel::Instance()) panel->Hide();
    TaskMapPanel* map = TaskMapPanel::Instance();
    // Refreshes the city points only when the task map is on screen.
    if (map && map->gameObject()->activeInHierarchy() && map->cityPointView) map->cityPointView->Reflash();
}

void SelectAreaInfoPane::ReflashConditionList() {
    if (!conditionList.empty() && conditionList.front() && conditionList.front()->transform()->parent())
        conditionList.front()->transform()->parent()->gameObject()->SetActive(true);
    CNAreaDataManager* areas = CNAreaDataManager::Instance();
    const int need = areas ? areas->NextConditionLevel() : 0;
    // The order must match the rows of conditionList: company, marketing, building, logistics,
    // staff.
    const std::array<int, 5> levels{CNPlayerDataManager::CompanyLevel(), CNDeparmentMarketingDataManager::CurrentLevel(),
                                    CNDeparmentBuildingDataManager::CurrentLevel(),
                                    CNDeparmentLogisticsDataManager::CurrentLevel(),
                                    CNDeparmentStaffDataManager::CurrentLevel()};
    for (size_t i = 0; i < conditionList.size() && i < levels.size(); ++i) {
        if (!conditionList[i]) continue;
        conditionList[i]->SetValue(Platform::Format("{0}级", need));
        // All rows share one required level: with need 3, a company at 3 is complete and a
        // marketing department at 2 is not. Without an area manager need is 0.
        conditionList[i]->SetComplete(levels[i] >= need);
    }
}

bool SelectAreaInfoPane::IsAllComplete() const {
    // Relies on the flags already held by the rows and recomputes nothing. Unassigned rows are
    // ignored, and an empty list counts as complete.
    for (const auto& row : conditionList)
        if (row && !row->isComplete) return false;
    return true;
}

// ---- the regional loading screen ----

void LoadingYRD::Start() {
    AuthenticationManager* auth = AuthenticationManager::Instance();
    if (!auth) return;
    // The scene name and the callback are set before onInit, so an answer that arrives during that
    // call already finds its listener.
    auth->sceneName = sceneName;
    auth->onStartLoading.Add(this, &LoadingYRD::onStartLoading);
    auth->onInit();
}

void LoadingYRD::Update() {
    if (!isStart) {
        // A request that never answers does not keep the player waiting for
        // ever: the screen tells the player and stops. The time at the form
        // is the player's own and is not counted.
        if (timedOut) return;
        AuthenticationManager* auth = AuthenticationManager::Instance();
        if (!auth || !auth->RequestOut()) return;
        // Unscaled time keeps the timeout running while the time scale is zero. Only frames with a
        // request out are added up, so several requests share one allowance.
        waited += Platform::Time::unscaledDeltaTime();
        if (waited >= kCertificationTimeout) {
            timedOut = true;
            if (progressText) progressText->SetText(kTimeoutMessage);
            PopUpPanel::Show(kTimeoutMessage, nullptr, "确定");
        }
        return;
    }
    // The bar is driven by time, not by real loading progress: a third per second, reaching the
    // 0.9 that enters the game after about 2.7 seconds. timedOut is not tested here, so a start
    // that comes after the timeout message still runs the bar.
    currentPer += Platform::Time::deltaTime() / 3.0f;
    if (progressText) progressText->SetText(Platform::Format("加载中 {0:0.0}%（不消耗流量）", currentPer * 100.0f));
    if (bar) bar->SetFillAmount(currentPer);
    if (truckRect) {
        const float width = canvasRect ? canvasRect->width() : 0.0f;
        // The truck follows the end of the bar: on a canvas 1000 wide, progress 0.45 puts it at x
        // = 450.
        truckRect->SetAnchoredPosition({width * currentPer, truckRect->anchoredPosition().y});
    }
    if (currentPer >= 0.9f) EnterGame();
}

void LoadingYRD::EnterGame() {
    // Update keeps calling this every frame once the bar has passed 0.9; the flag makes sure the
    // scene is requested only once.
    if (isEnter) return;
    isEnter = true;
    Platform::SceneManager::LoadScene(sceneName, Platform::LoadSceneMode::Single);
}
