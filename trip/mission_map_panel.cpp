/*
 * Runs a job-choice panel with a job list, a map of city points and a row of trucks. CreateList
 * turns jobs into cells and selects the first one; each cell works out its own lock state, and the
 * panel's Update reads the selected cell to enable the start button. The map and the truck pane
 * keep their own selections, and the chosen truck's id goes to DataManager. Show and Hide move the
 * panes and fade the whole panel, with the menu reached through a binding that may be absent.
 */
#include "trip/mission_map_panel.h"

#include "career/data/cn_player_data_manager.h"
#include "framework/popups/public_canvas.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/bindings.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "trip/jobs_data_manager.h"
#include "trip/mission_map_host.h"
#include "trip/trip_host.h"
#include "vehicle/data_manager.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"

namespace {
void SetText(const Platform::Ref<Platform::Text>& t, const std::string& v) {
    if (t) t->SetText(v);
}
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
std::string LockText(int level) { return Platform::Format("{0}级解锁", level); }
}  // namespace

// ---- job cells ----

void JobListPaneUnit::Init(std::shared_ptr<JobsDataUnit> job) {
    currentUnit = std::move(job);
    Reflash();
}

void JobListPaneUnit::Reflash() {
    if (!currentUnit) return;
    const JobsDataUnit& job = *currentUnit;
    SetText(nameText, Platform::Format("{0}({1}吨)", job.goodsName, job.JobGoodsWeight()));
    SetText(routeText, Platform::Format("{0} — {1}", job.fromCity, job.toCity));
    SetText(showTimeText, "预期" + GameTool::TimeToString(job.showTime));
    SetText(needTimeText, "有效期" + GameTool::TimeToString(job.jobNeedTime));
    SetText(rewardText, Platform::ToString(static_cast<double>(job.reward), "N0"));
    SetText(xpText, Platform::ToString(job.xp));
    if (goodsImage) {
        auto sprite = job.GoodsSprite();
        goodsImage->SetSprite(sprite);
        goodsImage->gameObject()->SetActive(sprite != nullptr);
    }
    // The enum value is the index into the sprite list, so Expensive (3) needs a list of at least
    // four. With a shorter list the image keeps its former sprite.
    const auto type = static_cast<size_t>(job.jobGoodsType());
    if (goodsTypeImage && type < goodsTypeSprites.size()) goodsTypeImage->SetSprite(goodsTypeSprites[type]);

    // At first isLock holds the level lock alone, because the two marks below must tell a level
    // lock from an unsuitable truck.
    isLock = !job.IsUnlock();
    bool needLock = false;
    if (!isLock && job.goodsNeed > 0) {
        TruckConfig* trucks = TruckConfig::Instance();
        auto truck = trucks ? trucks->CurrentTruckData() : nullptr;
        // A job with goodsNeed 2 opens only when the current truck's goodsNeed is 2 as well, and
        // having no truck counts as a mismatch. Jobs with goodsNeed 0 skip this test, as do jobs
        // already locked by level.
        needLock = !truck || static_cast<int>(truck->goodsNeed) != job.goodsNeed;
    }
    SetActive(lockPane, isLock || needLock);
    SetActive(lockMark, isLock);
    SetActive(needMark, !isLock && needLock);
    // Merged only after the marks are set. From here isLock means that the job can't be started
    // for either reason, which is how MissionMapPanel::Update reads it.
    if (needLock) isLock = true;
}

void JobListPaneUnit::SetSelect(bool on) { SetActive(selectMark, on); }

// Index 0 is the unselected look and 1 the selected one, for the sprites and the colours alike.
void JobListTopButtonUnit::SetSelect(bool on) {
    if (image) image->SetSprite(sprites[on ? 1 : 0]);
    if (text) text->SetColor(colors[on ? 1 : 0]);
}

// ---- job list ----

void JobListPane::Start() {
    // The template only serves to be copied, so it is hidden here and CreateList switches each
    // copy on.
    if (cellTemplate) cellTemplate->gameObject()->SetActive(false);
    if (!tabs.empty()) SelectJobButton(tabs.front().get());
}

// Tabs are compared by address, so a null tab clears the highlight from all of them. This changes
// the look only and builds no list.
void JobListPane::SelectJobButton(JobListTopButtonUnit* tab) {
    for (const auto& t : tabs)
        if (t) t->SetSelect(t.get() == tab);
}

// Without a manager the list is empty, and CreateList then shows its notice that there are no new
// jobs.
void JobListPane::MainJobButton() {
    JobsDataManager* jobs = JobsDataManager::Instance();
    CreateList(jobs ? jobs->currentMainList() : std::vector<std::shared_ptr<JobsDataUnit>>{}, "");
}

// Rebuilds the list from nothing: the old cells are destroyed and the selection dropped before the
// new cells are made, so selectUnit can't point at a cell of the former list.
void JobListPane::CreateList(const std::vector<std::shared_ptr<JobsDataUnit>>& jobs, const std::string& toCity) {
    for (const auto& cell : jobsList)
        if (cell) Platform::Object::Destroy(cell->gameObject());
    jobsList.clear();
    selectUnit = nullptr;
    size_t kept = 0;
    for (const auto& job : jobs) {
        // An empty toCity turns the city filter off; otherwise only jobs with exactly that
        // destination pass.
        if (!job || (!toCity.empty() && job->toCity != toCity)) continue;
        ++kept;
        if (job->IsFinish() || !cellTemplate) continue;
        Platform::GameObject* go = Platform::Object::Instantiate(cellTemplate->gameObject(),
                                                                 layout ? static_cast<Platform::Transform*>(layout.get()) : transform());
        go->transform()->SetLocalScale(Platform::Vector3::one);
        go->SetActive(true);
        auto* cell = go->GetComponent<JobListPaneUnit>();
        // The copy comes from a JobListPaneUnit's own object, so the component is there to be
        // found.
        cell->Init(job);
        jobsList.emplace_back(cell);
    }
    if (layout) {
        // The height is one row per counted job: with the default 120 and 10, three jobs give (120
        // + 10) * 3 = 390. The width is left alone, and the list goes back to vertical position 0.
        layout->SetSizeDelta({layout->sizeDelta().x, (cellHeight + spacing) * static_cast<float>(kept)});
        layout->SetAnchoredPosition({layout->anchoredPosition().x, 0.0f});
    }
    // With no cells, selectUnit stays null and the panel's start button is disabled. Otherwise the
    // first cell is selected at once, so a filled list starts with a selection.
    if (jobsList.empty()) {
        SetText(titleText, "没有发现新任务");
        SetText(describeText, "");
        SetText(unlockText, "");
        SetActive(describeBlock, true);
    } else {
        SelectUnit(jobsList.front().get());
    }
}

// A locked cell can be selected and read about; starting is refused elsewhere. The tip appears for
// a level lock only, while a truck mismatch shows just in the cell's marks.
void JobListPane::SelectUnit(JobListPaneUnit* cell) {
    selectUnit = cell;
    for (const auto& c : jobsList)
        if (c) c->SetSelect(c.get() == cell);
    Reflash();
    if (cell && cell->currentUnit && !cell->currentUnit->IsUnlock())
        PublicCanvas::CreateTip(LockText(cell->currentUnit->unlockLevel));
}

void JobListPane::Reflash() {
    if (!selectUnit || !selectUnit->currentUnit) return;
    const JobsDataUnit& job = *selectUnit->currentUnit;
    // The texts are written for main jobs only. For other jobs the block is hidden, so text left
    // from an earlier selection isn't seen.
    if (job.isMain) {
        SetText(titleText, job.jobName);
        SetText(describeText, job.jobDescribe);
        SetText(unlockText, job.IsUnlock() ? "" : LockText(job.unlockLevel));
    }
    SetActive(describeBlock, job.isMain);
}

// ---- destination chooser ----

void JobListSelectToCityPane::ReflashNewCity() {
    // Call this after currentCityData changes: the index belongs to the former city's link list,
    // which may be longer than the new one.
    linkCityID = 0;
    SetText(text, CurrentLinkCity());
}

// Steps through the linked cities and wraps at both ends: with three links, +1 from index 2 gives
// 0 and -1 from index 0 gives 2. A larger step isn't carried over the end, so +2 from index 2 also
// gives 0. A city without links leaves everything as it is.
void JobListSelectToCityPane::AddButton(int step) {
    const int n = currentCityData ? static_cast<int>(currentCityData->cityLinkList.size()) : 0;
    if (n == 0) return;
    linkCityID += step;
    if (linkCityID < 0) linkCityID = n - 1;
    if (linkCityID >= n) linkCityID = 0;
    SetText(text, CurrentLinkCity());
}

std::string JobListSelectToCityPane::CurrentLinkCity() const {
    // No city, or an index outside its links, gives an empty name, so the label goes blank.
    if (!currentCityData || linkCityID < 0 || linkCityID >= static_cast<int>(currentCityData->cityLinkList.size())) return "";
    return currentCityData->cityLinkList[static_cast<size_t>(linkCityID)].linkCityName;
}

// ---- map ----

void MapPointUnit::Start() {
    // The city is looked up by name once. As long as cityData is null, isLock() is true and a
    // touch won't select the point.
    if (CityDataManager* cities = CityDataManager::Instance()) cityData = cities->GetCity(cityName);
    Reflash();
}

void MapPointUnit::Reflash() {
    SetActive(lockMark, isLock());
    if (cityData) SetText(lockText, LockText(cityData->unlockLevel));
    SetText(nameText, cityName.empty() ? "未配置城市名" : cityName);
}

void MapPointUnit::TouchButton() {
    if (isLock()) {
        PublicCanvas::CreateTip(LockText(cityData ? cityData->unlockLevel : 0));
        return;
    }
    // The view is found through the parents, so a point placed outside a MapPathView ignores the
    // touch.
    if (auto* view = GetComponentInParent<MapPathView>()) view->SelectMapPoint(this);
}

// mapID must equal the point's place in mapPointUnits, since SelectNextMapPoint continues from it.
// Empty slots keep their number, and reordering the list later would need new ids.
void MapPathView::Awake() {
    for (size_t i = 0; i < mapPointUnits.size(); ++i)
        if (mapPointUnits[i]) mapPointUnits[i]->mapID = static_cast<int>(i);
}

// Takes the first point that matches each city; one point may serve as both ends. If either end is
// missing, the path pane is hidden and the current selection stays. Otherwise the start city is
// selected, even when it is locked, because only TouchButton and SelectNextMapPoint check the
// lock.
void MapPathView::ShowJobPath(const JobsDataUnit& job) {
    auto from = CityDataManager::FromCityData(job);
    auto to = CityDataManager::ToCityData(job);
    MapPointUnit* a = nullptr;
    MapPointUnit* b = nullptr;
    for (const auto& p : mapPointUnits) {
        if (!p) continue;
        if (!a && from && p->IsThisCity(from)) a = p.get();
        if (!b && to && p->IsThisCity(to)) b = p.get();
    }
    if (!a || !b) {
        SetActive(pathPane, false);
        return;
    }
    SetActive(pathPane, true);
    SetText(distanceText, Platform::Format("{0}km", job.distence));
    SelectMapPoint(a);
}

void MapPathView::SelectMapPoint(MapPointUnit* point) {
    selectPoint = point;
    // The mark goes to the name label when there is one, else to the point itself. A null point
    // clears the selection but leaves the mark where it was.
    if (currentMark && point) currentMark->SetPosition(point->nameText ? point->nameText->transform()->position() : point->transform()->position());
}

void MapPathView::SelectNextMapPoint(int step) {
    const int n = static_cast<int>(mapPointUnits.size());
    if (n == 0) return;
    int index = selectPoint ? selectPoint->mapID : 0;
    // The remainder keeps the sign of a negative number in C++, so it is raised by n: with five
    // points, -1 becomes 4 and 5 becomes 0.
    auto wrap = [n](int i) {
        i %= n;
        return i < 0 ? i + n : i;
    };
    for (int k = 1; k < n; ++k) {
        index = wrap(index + step * k);
        MapPointUnit* p = mapPointUnits[static_cast<size_t>(index)].get();
        if (p && !p->isLock()) {
            SelectMapPoint(p);
            return;
        }
    }
}

void MapPathView::SelectCurrentCityMapPoint() {
    // Selecting the same point again puts the mark back on it; with no selection yet, the first
    // point is taken.
    if (selectPoint) SelectMapPoint(selectPoint.get());
    else if (!mapPointUnits.empty()) SelectMapPoint(mapPointUnits.front().get());
}

void MapPathView::Reflash() {
    for (const auto& p : mapPointUnits)
        if (p) p->Reflash();
}

// ---- truck choice ----

void SelectTruckPaneUnit::Init(std::shared_ptr<TruckData> truck) {
    truckData = std::move(truck);
    Reflash();
}

void SelectTruckPaneUnit::Reflash() {
    if (!truckData) return;
    SetText(titleText, truckData->title);
    if (truckImage) truckImage->SetSprite(truckData->truckSprite);
    const bool owned = truckData->HaveBuy();
    SetActive(lockMark, !owned);
    // The company level is tested before ownership, so a price appears only for a truck that is
    // within the level and not yet owned.
    if (CNPlayerDataManager::CompanyLevel() < truckData->unlockLevel)
        SetText(priceText, "未解锁");
    else if (owned)
        SetText(priceText, "已拥有");
    else
        SetText(priceText, std::to_string(truckData->payValue));
    SetActive(needMark, truckData->goodsNeed != CityGoodsNeed::None);
}

void SelectTruckPaneUnit::SetSelect(bool on) { SetActive(selectMark, on); }

void MissionTruckSelectPane::OnEnable() {
    TruckConfig* trucks = TruckConfig::Instance();
    // The cells are built once, though OnEnable runs at each opening. built_ is set only when both
    // the truck list and the template exist, so an earlier opening without them doesn't block a
    // later build.
    if (!built_ && trucks && cellTemplate) {
        built_ = true;
        for (const auto& truck : trucks->truckList) {
            Platform::GameObject* go = Platform::Object::Instantiate(cellTemplate->gameObject(), transform());
            go->SetActive(true);
            auto* cell = go->GetComponent<SelectTruckPaneUnit>();
            cell->Init(truck);
            cells.emplace_back(cell);
        }
        cellTemplate->gameObject()->SetActive(false);
    }
    // Runs at each opening, after the cells exist, so that the stored truck is marked again and
    // the cells are refreshed.
    if (trucks) SelectTruck(trucks->GetTruckDataFromID(DataManager::SelectTruckID()));
}

void MissionTruckSelectPane::SelectTruck(const std::shared_ptr<TruckData>& truck) {
    // A truck that isn't owned, or a call while the pane is hidden, changes neither the marks nor
    // the stored id.
    if (!gameObject()->activeInHierarchy() || !truck || !truck->HaveBuy()) return;
    for (const auto& cell : cells) {
        if (!cell) continue;
        cell->Reflash();
        // Compares the objects and not their ids, so the caller must pass the same shared
        // TruckData that the cell was given.
        cell->SetSelect(cell->truckData == truck);
    }
    DataManager::SetSelectTruckID(truck->id);
    // The showroom shows the truck, when the scene has one.
    if (auto* showroom = Platform::Bindings::Find<TripShowroom>()) showroom->ShowTruck(truck->id);
}

// ---- panel ----

void MissionMapPanel::Update() {
    JobListPaneUnit* cell = jobListPane ? jobListPane->selectUnit.get() : nullptr;
    // IsUnlock() is asked afresh each frame, whereas isLock is the result of the cell's last
    // Reflash and adds the truck's suitability. No selected cell means no start.
    canStart = cell && cell->currentUnit && cell->currentUnit->IsUnlock() && !cell->currentUnit->IsOverLoad() &&
               !cell->isLock;
    if (startButton)
        if (auto* b = startButton->GetComponent<Platform::Button>()) b->SetInteractable(canStart);
}

namespace {
const Platform::Needs<MissionMapPanel, MissionMapMenu> kMissionMapNeeds;

float Width(const Platform::Ref<Platform::RectTransform>& pane) { return pane ? pane->rect().width : 0.0f; }
void SetX(const Platform::Ref<Platform::RectTransform>& pane, float x) {
    if (pane) pane->SetAnchoredPosition({x, pane->anchoredPosition().y});
}
}  // namespace

// Must run before the first slide. Show and Hide both measure from these values, and reading them
// again while a pane is off its place would make that place its new home.
void MissionMapPanel::TakeHomes() {
    if (homesTaken_) return;
    homesTaken_ = true;
    if (bottomPane) bottomHome_ = bottomPane->anchoredPosition().x;
    if (rightPane) rightHome_ = rightPane->anchoredPosition().x;
}

void MissionMapPanel::Show(std::function<void()> action) {
    TakeHomes();
    gameObject()->SetActive(true);
    if (auto* menu = Platform::Bindings::Get<MissionMapMenu>()) {
        menu->SetMissionMapPage();
        if (JobsDataManager::CurrentJobData()) menu->ShowCurrentJobPanel();
    }
    Platform::CanvasGroup* group = gameObject()->GetComponent<Platform::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<Platform::CanvasGroup>();
    // Stops a Hide that is still fading, since the end of that fade would switch the panel off
    // again.
    Platform::Tweens::Kill(group);
    group->SetAlpha(0.0f);
    Platform::DOFade(group, 1.0f, kMoveSeconds).SetEase(Platform::Ease::InSine);
    if (bottomPane) {
        Platform::Tweens::Kill(bottomPane.get());
        // The pane is put aside at once and waits there during the fade: with home 0 and width 400
        // it starts at -400, sets off after 0.3 s and arrives at 0.6 s. The right pane mirrors
        // this.
        SetX(bottomPane, bottomHome_ - Width(bottomPane));
        Platform::DOAnchorPosX(bottomPane.get(), bottomHome_, kMoveSeconds).SetDelay(kMoveSeconds);
    }
    if (rightPane) {
        Platform::Tweens::Kill(rightPane.get());
        SetX(rightPane, rightHome_ + Width(rightPane));
        Platform::DOAnchorPosX(rightPane.get(), rightHome_, kMoveSeconds)
            .SetDelay(kMoveSeconds)
            .OnComplete([action] {
                // The action waits for the right pane to arrive. Without a right pane it runs
                // immediately, before the fade has finished.
                if (action) action();
            });
    } else if (action) {
        action();
    }
}

// The panes leave first and the fade follows after 0.3 s, so the panel is switched off about 0.6 s
// after the call. The slides start from wherever the panes are now, so an unfinished Show can be
// turned round.
void MissionMapPanel::Hide(std::function<void()> action) {
    TakeHomes();
    if (bottomPane) {
        Platform::Tweens::Kill(bottomPane.get());
        Platform::DOAnchorPosX(bottomPane.get(), bottomHome_ - Width(bottomPane), kMoveSeconds);
    }
    if (rightPane) {
        Platform::Tweens::Kill(rightPane.get());
        Platform::DOAnchorPosX(rightPane.get(), rightHome_ + Width(rightPane), kMoveSeconds);
    }
    Platform::CanvasGroup* group = gameObject()->GetComponent<Platform::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<Platform::CanvasGroup>();
    Platform::Tweens::Kill(group);
    // The fade may outlive the panel, so the callback holds a Ref and tests it. The action runs
    // even when the panel has gone, and otherwise only after it is switched off.
    Platform::Ref<Platform::GameObject> self(gameObject());
    Platform::DOFade(group, 0.0f, kMoveSeconds)
        .SetDelay(kMoveSeconds)
        .SetEase(Platform::Ease::OutSine)
        .OnComplete([self, action] {
            if (self) self->SetActive(false);
            if (action) action();
        });
}

void MissionMapPanel::BackButton() {
    // The menu is looked up when the panel has closed, not when the button is pressed, as its
    // binding may have ended meanwhile.
    Hide([] {
        auto* menu = Platform::Bindings::Get<MissionMapMenu>();
        if (!menu) return;
        menu->ShowHub();
        if (menu->CurrentJobPanelShown()) menu->HideCurrentJobPanel();
    });
}

void MissionMapPanel::SetMapCenter(const Platform::Vector2& point) {
    if (!map) return;
    auto* menu = Platform::Bindings::Get<MissionMapMenu>();
    const Platform::Vector2 canvas = menu ? menu->CanvasSize() : Platform::Vector2(0.0f, 0.0f);
    const float scale = map->localScale().x;
    // Cancels the point's scaled offset and adds half the canvas, measured from the top left with
    // y upwards. Point (100, -50) at scale 2 on an 800 x 600 canvas gives (-200 + 400, 100 - 300)
    // = (200, -200). Only the x scale is read, so the map must be scaled evenly. Without a menu
    // the canvas counts as zero and the point lands on the origin.
    map->SetAnchoredPosition(Platform::Vector2(-point.x * scale + canvas.x * 0.5f, -point.y * scale - canvas.y * 0.5f));
}

void MissionMapPanel::SetMapCenter(MapPointUnit* point) {
    if (!point) return;
    auto* rect = dynamic_cast<Platform::RectTransform*>(point->transform());
    if (rect) SetMapCenter(rect->anchoredPosition());
}

void MissionMapPanel::Reflash() {
    if (jobListPane) jobListPane->Reflash();
    if (mapPathView) mapPathView->Reflash();
}
