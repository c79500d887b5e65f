/*
 * Places cities and roads on the map and turns touches and orders into selection marks, zoom and
 * centring. Each widget reaches the other layers through the host found among its parents. A
 * point's Init binds the city record and stores the map position in it, and only then creates the
 * display and the road lines, which read that record. Centring on a route reads the stored
 * positions, so it depends on those points having been initialised. The point layer keeps the
 * current selection, and touches on a display go through it.
 */
#include "menus/task_city_widgets.h"

#include <algorithm>
#include <cmath>

#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_city_path.h"
#include "career/data/tc_link_city.h"
#include "career/data/tc_task_data.h"
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "menus/neighbours/tc_map_panel.h"
#include "menus/task_map_host.h"
#include "menus/task_map_panel.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using Platform::RectTransform;
using Platform::Vector2;
using Platform::Vector3;

// ---- the host ----

TaskMapHost* TaskMapHost::Of(const Platform::Component* c) {
    // The nearest host above the component wins, and its own object is searched first. Without one
    // the map panel's instance is returned, which callers still test for null.
    for (Platform::Transform* t = c ? c->transform() : nullptr; t; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (comp->alive())
                if (auto* host = dynamic_cast<TaskMapHost*>(comp.get())) return host;
    return TCMapPanel::Instance();
}

// The scale that fits a distance into about 1000 units, but never below 4: a distance of 100 gives
// 10, and 250 or more gives 4. A distance of zero, as between a city and itself, takes the lower
// limit instead of dividing by zero.
float TaskMapHost::WantedScale(float distance) {
    if (distance <= 0.0f) return 4.0f;
    return std::max(1000.0f / distance, 4.0f);
}

// ---- a city point ----

RectTransform* TaskCityPointUnit::rect() const { return RectTransform::Of(this); }

Vector2 TaskCityPointUnit::MapPosition() const { return rect() ? rect()->anchoredPosition() : Vector2{}; }

// The record is bound first because the display's Init returns early without cityData and
// AddLineList takes the links from it.
void TaskCityPointUnit::Init() {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    cityData = cities ? cities->GetCityByName(cityName) : nullptr;
    if (cityData) cityData->uiPointPos = MapPosition();
    CreateTaskShow();
    if (TaskMapHost* host = TaskMapHost::Of(this))
        if (TaskCityLinkView* lines = host->LinkView()) lines->AddLineList(this);
}

void TaskCityPointUnit::CreateTaskShow() {
    TaskMapConfig* config = TaskMapConfig::Instance();
    if (!config || !config->cityShowClone) return;
    // The template is switched off so that only its copies are seen; each copy is switched on
    // again once it is placed and named.
    config->cityShowClone->SetActive(false);
    Platform::GameObject* copy = Platform::Object::Instantiate(config->cityShowClone.get(), transform());
    copy->transform()->SetLocalPosition(Vector3::zero);
    copy->SetName("CityShow");
    copy->SetActive(true);
    cityShow = copy->GetComponent<TaskCityPointShow>();
    if (cityShow) cityShow->Init(this);
}

// ---- a city display ----

bool TaskCityPointShow::IsSelect() const { return selectPoint && selectPoint->activeSelf(); }

namespace {

// Puts a name beside a marker of the given size: left or right of it,
// vertically centred, or centred under or over it.
void PlaceName(Platform::Text* text, const Vector2& markerSize, TaskMapLabelSide side) {
    RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) return;
    const Vector2 size = rect->sizeDelta();
    // The gap is a quarter of the marker's width. With centred pivots, a marker 40 wide and a name
    // 100 wide on the right, the name's centre lies at 70 + 10 = 80, so its near edge is at 30, 10
    // past the marker's edge at 20. Names above and below touch the marker without a gap.
    const float gap = markerSize.x * 0.25f;
    switch (side) {
        case TaskMapLabelSide::Right:
            rect->SetAnchoredPosition({(markerSize.x + size.x) * 0.5f + gap, 0.0f});
            text->SetAlignment(Platform::TextAnchor::MiddleLeft);
            break;
        case TaskMapLabelSide::Left:
            rect->SetAnchoredPosition({-(markerSize.x + size.x) * 0.5f - gap, 0.0f});
            text->SetAlignment(Platform::TextAnchor::MiddleRight);
            break;
        case TaskMapLabelSide::Below:
            rect->SetAnchoredPosition({0.0f, -(markerSize.y + size.y) * 0.5f});
            text->SetAlignment(Platform::TextAnchor::UpperCenter);
            break;
        case TaskMapLabelSide::Above:
            rect->SetAnchoredPosition({0.0f, (markerSize.y + size.y) * 0.5f});
            text->SetAlignment(Platform::TextAnchor::LowerCenter);
            break;
    }
}

}  // namespace

void TaskCityPointShow::Init(TaskCityPointUnit* unit) {
    cityUnit = unit;
    if (cityNameText) cityNameText->SetText(unit->cityName);
    if (RectTransform* own = RectTransform::Of(this))
        PlaceName(cityNameText.get(), own->sizeDelta(), unit->labelSide);
    // The name is already set and placed here. Without a record the display keeps its default size
    // range and gets no stage colours.
    if (!unit->cityData) return;
    ReflashUI();
    if (TaskMapConfig* config = TaskMapConfig::Instance()) {
        // An index below 0 or past the end takes the nearest entry.
        const int index = std::clamp(unit->sizeRange, 0, static_cast<int>(config->sizeRanges.size()) - 1);
        sizeRange = config->sizeRanges[index];
    }
}

// The size is worked out each frame because the zoom can change at any moment, the stage only once
// a second. reflashCD starts at 0, so the first Update refreshes the stage at once.
void TaskCityPointShow::Update() {
    ReflashSize();
    reflashCD -= Platform::Time::deltaTime();
    if (reflashCD <= 0.0f) {
        reflashCD = 1.0f;
        ReflashUI();
    }
}

void TaskCityPointShow::ReflashUI() {
    if (!cityUnit || !cityUnit->cityData || !cityPoint) return;
    // The stage serves as an index into the sprite and colour tables, so it is held within 0..2.
    const int stage = std::clamp(static_cast<int>(cityUnit->cityData->CityStage()), 0, 2);
    if (TaskMapConfig* config = TaskMapConfig::Instance()) {
        if (config->stageSprites[stage]) cityPoint->SetSprite(config->stageSprites[stage]);
        cityPoint->SetColor(config->stageColors[stage]);
        if (cityNameText) {
            // The name fades with the zoom: its alpha stays.
            Platform::Color c = config->stageNameColors[stage];
            c.a = cityNameText->color().a;
            cityNameText->SetColor(c);
        }
    }
}

void TaskCityPointShow::ReflashSize() {
    TaskMapConfig* config = TaskMapConfig::Instance();
    TaskMapHost* host = TaskMapHost::Of(this);
    NavigationMapScrollView* scroll = host ? host->MapScrollView() : nullptr;
    if (!config || !scroll || !scroll->content) return;
    const float contentScale = scroll->content->localScale().x;
    if (contentScale <= 0.0f) return;
    // Dividing by the content's scale cancels the zoom, so a marker inside the content keeps its
    // size on screen until the range limits it. With a cityPointSizeScale of 8 and the default
    // range, a content scale of 4 gives 2; a scale of 2 gives 4, which is cut to 3, and as 4
    // exceeds 3 by more than 0.5 the name fades out.
    const float ratio = config->cityPointSizeScale / contentScale;
    const float size = std::clamp(ratio, sizeRange.minSize, sizeRange.maxSize);
    transform()->SetLocalScale(Vector3(size, size, size));
    if (cityNameText) {
        Platform::Color c = cityNameText->color();
        const float target = ratio - sizeRange.maxSize > sizeRange.hideScaleDistance ? 0.0f : 1.0f;
        // The alpha moves a share of the remaining way each frame. The share is capped at 1, so a
        // frame longer than 0.2 seconds lands on the target instead of overshooting it.
        c.a = c.a + (target - c.a) * std::clamp(Platform::Time::deltaTime() * 5.0f, 0.0f, 1.0f);
        cityNameText->SetColor(c);
    }
}

void TaskCityPointShow::SetSelect(bool isSelect) {
    if (selectPoint) selectPoint->SetActive(isSelect);
}

void TaskCityPointShow::SetTarget(bool isSelect) {
    if (targetPoint) targetPoint->SetActive(isSelect);
}

// The touch goes to the point layer rather than to SetSelect, because the layer also clears the
// other points' marks and tells the host.
void TaskCityPointShow::TouchPoint() {
    TaskMapHost* host = TaskMapHost::Of(this);
    if (host && host->PointView() && cityUnit) host->PointView()->SelectCity(cityUnit.get());
}

// ---- the point layer ----

void TaskCityPointView::Awake() {
    // Inactive points are gathered too. Road lines look up their far ends in this list, so it has
    // to be filled before the points run Init.
    taskCityPointUnits.clear();
    for (TaskCityPointUnit* point : GetComponentsInChildren<TaskCityPointUnit>(true)) taskCityPointUnits.push_back(point);
}

TaskMapHost* TaskCityPointView::Host() const { return TaskMapHost::Of(this); }

TaskCityPointUnit* TaskCityPointView::GetCityPointUnit(const std::string& cityName) const {
    for (const auto& point : taskCityPointUnits)
        if (point && point->cityName == cityName) return point.get();
    return nullptr;
}

// The new selection is stored before the host is told, so the host can already read it. A null
// point matches no entry and therefore clears every selection mark.
void TaskCityPointView::SelectCity(TaskCityPointUnit* pointUnit) {
    currentSelectPoint = pointUnit;
    if (TaskMapHost* host = Host()) host->ShowCity(pointUnit);
    for (const auto& point : taskCityPointUnits)
        if (point && point->cityShow) point->cityShow->SetSelect(point.get() == pointUnit);
}

// Records are compared by identity, not by name. A city without a point on this map leaves the
// selection as it is.
void TaskCityPointView::SelectCity(const std::shared_ptr<TCCityData>& cityData) {
    if (!cityData) return;
    for (const auto& point : taskCityPointUnits)
        if (point && point->cityData == cityData) {
            SelectCity(point.get());
            return;
        }
}

// Only the host is told here; currentSelectPoint and the marks are not touched.
void TaskCityPointView::SelectAllCountry() {
    if (TaskMapHost* host = Host()) host->ShowCity(nullptr);
}

void TaskCityPointView::SelectNullPoint() {
    if (TaskMapHost* host = Host()) host->ResetMap();
    SelectAllCountry();
}

void TaskCityPointView::HideAllSelect() {
    currentSelectPoint = nullptr;
    for (const auto& point : taskCityPointUnits) {
        if (!point || !point->cityShow) continue;
        point->cityShow->SetSelect(false);
        point->cityShow->SetTarget(false);
    }
}

// Selecting the current point again makes the host show its city anew; with nothing selected the
// map is reset.
void TaskCityPointView::Reflash() {
    if (currentSelectPoint)
        SelectCity(currentSelectPoint.get());
    else
        SelectNullPoint();
}

void TaskCityPointView::SelectNextUnlockCity(int addCount) {
    const int count = static_cast<int>(taskCityPointUnits.size());
    if (count == 0) return;
    int index = 0;
    for (int i = 0; i < count; ++i)
        if (taskCityPointUnits[i].get() == currentSelectPoint.get()) index = i;
    TaskCityPointUnit* candidate = currentSelectPoint.get();
    for (int step = 0; step < count - 1; ++step) {
        index += addCount;
        // The index wraps at both ends: with five points, a step of -1 from 0 leads to 4.
        if (index < 0) index = count - 1;
        if (index >= count) index = 0;
        TaskCityPointUnit* point = taskCityPointUnits[index].get();
        if (point && point->cityData && point->cityData->CityStage() != TCCityStage::Lock) candidate = point;
    }
    // When no other unlocked city was met, neither the selection nor the map moves.
    if (!candidate || candidate == currentSelectPoint.get()) return;
    SelectCity(candidate);
    if (TaskMapHost* host = Host()) host->SetMapCenter(candidate->MapPosition());
}

void TaskCityPointView::SetActiveMapCenter() {
    // The limits start inside out, so the first unlocked point replaces all four. The box's
    // diagonal sets the zoom and its middle the centre: cities at (0, 0) and (30, 40) give a
    // distance of 50 and the centre (15, 20). With no unlocked city the middle of the start values
    // is (0, 0).
    float maxX = -10000.0f, maxY = -10000.0f, minX = 10000.0f, minY = 10000.0f;
    for (const auto& point : taskCityPointUnits) {
        if (!point || !point->cityData || point->cityData->CityStage() == TCCityStage::Lock) continue;
        const Vector2 p = point->MapPosition();
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    TaskMapHost* host = Host();
    if (!host) return;
    const Vector2 hi{maxX, maxY}, lo{minX, minY};
    host->SetMapScale(Vector2::Distance(hi, lo));
    host->SetMapCenter((hi + lo) * 0.5f);
}

void TaskCityPointView::SetTaskData(const std::shared_ptr<TCTaskData>& taskData) {
    if (!taskData) return;
    SetMapCenter(taskData);
    // Marks of an earlier order are cleared before the new ones are set. This also drops
    // currentSelectPoint, so a later Reflash resets the map instead of returning to a city.
    HideAllSelect();
    auto mark = [this](const std::shared_ptr<TCCityData>& city, bool target) {
        for (const auto& point : taskCityPointUnits)
            if (point && city && point->cityData == city && point->cityShow) {
                if (target)
                    point->cityShow->SetTarget(true);
                else
                    point->cityShow->SetSelect(true);
                return;
            }
    };
    // The destination gets the target mark and the departure the selection mark. If both are the
    // same record, one point carries both.
    mark(taskData->ToCityData(), true);
    mark(taskData->FromCityData(), false);
}

void TaskCityPointView::SetMapCenter(const std::shared_ptr<TCTaskData>& taskData) {
    if (!taskData) return;
    TaskMapHost* host = Host();
    if (!host) return;
    // A task within one city has no route length to fit, so the zoom stays and only the centre
    // moves.
    if (taskData->IsSameCityTask()) {
        if (auto from = taskData->FromCityData()) host->SetMapCenter(from->uiPointPos);
        return;
    }
    auto path = taskData->CityPath();
    SetMapScale(path);
    SetMapCenter(path);
}

namespace {
// On failure from and to are left unset, so they may be used only after a true result. The
// positions are those that the points' Init stored in the records.
bool RouteEnds(const std::shared_ptr<TCCityPath>& path, Vector2& from, Vector2& to) {
    if (!path || path->cityList.empty()) return false;
    auto a = path->FromCityData();
    auto b = path->ToCityData();
    if (!a || !b) return false;
    from = a->uiPointPos;
    to = b->uiPointPos;
    return true;
}
}  // namespace

void TaskCityPointView::SetMapScale(const std::shared_ptr<TCCityPath>& cityPath) {
    Vector2 from, to;
    TaskMapHost* host = Host();
    if (host && RouteEnds(cityPath, from, to)) host->SetMapScale(Vector2::Distance(from, to));
}

void TaskCityPointView::SetMapCenter(const std::shared_ptr<TCCityPath>& cityPath) {
    Vector2 from, to;
    TaskMapHost* host = Host();
    if (host && RouteEnds(cityPath, from, to)) host->SetMapCenter((from + to) * 0.5f);
}

// ---- the link layer ----

void TaskCityLinkView::Start() {
    if (lineClone) lineClone->SetActive(false);
}

// Makes one line for each link record of this city, kept inactive until ShowLinePath picks it. A
// road recorded at both its cities therefore has two lines, one for each direction.
void TaskCityLinkView::AddLineList(TaskCityPointUnit* cityPoint) {
    if (!cityPoint || !cityPoint->cityData || !lineClone) return;
    for (const auto& link : cityPoint->cityData->linkCityList) {
        Platform::GameObject* copy = Platform::Object::Instantiate(lineClone.get(), transform());
        copy->transform()->SetLocalPosition(Vector3::zero);
        copy->transform()->SetLocalScale(Vector3::one);
        copy->SetName("Line" + link->fromCityName + "-" + link->toCityName);
        copy->SetActive(false);
        auto* line = copy->GetComponent<TaskCityLinkLineUnit>();
        if (!line) continue;
        line->Init(cityPoint, link);
        lineList.push_back(line);
    }
}

void TaskCityLinkView::CleanAllLine() {
    for (auto& line : lineList)
        if (line) Platform::Object::Destroy(line->gameObject());
    lineList.clear();
}

void TaskCityLinkView::HideAllList() {
    for (auto& line : lineList)
        if (line) line->gameObject()->SetActive(false);
}

// Earlier lines are hidden first, so a null path just clears the map. Lines are matched by the
// identity of the link record, so the path must hold the same records that the lines were made
// from; a link without a line is passed over.
void TaskCityLinkView::ShowLinePath(const std::shared_ptr<TCCityPath>& cityPath) {
    HideAllList();
    if (!cityPath) return;
    for (const auto& link : cityPath->cityList)
        for (auto& line : lineList)
            if (line && line->linkData == link) {
                line->gameObject()->SetActive(true);
                break;
            }
}

// ---- a road line ----

void TaskCityLinkLineUnit::Init(TaskCityPointUnit* fromPoint, const std::shared_ptr<TCLinkCity>& data) {
    linkData = data;
    fromPos = fromPoint->MapPosition();
    TaskMapHost* host = TaskMapHost::Of(this);
    TaskCityPointView* points = host ? host->PointView() : nullptr;
    if (TaskCityPointUnit* to = points && data ? points->GetCityPointUnit(data->toCityName) : nullptr)
        toPos = to->MapPosition();
    if (!rect) rect = RectTransform::Of(this);
    if (!image) image = GetComponent<Platform::RawImage>();
    float w = 32.0f, h = 32.0f;
    if (image && image->texture() && image->texture()->width > 0 && image->texture()->height > 0) {
        w = static_cast<float>(image->texture()->width);
        h = static_cast<float>(image->texture()->height);
    }
    const float distance = Vector2::Distance(toPos, fromPos);
    if (!rect) return;
    // The rect is sized in texture pixels and scaled back, which gives a road 3 units wide. With a
    // 32 by 32 texture and a distance of 96, the height is 96 * 32 / 3 = 1024, drawn at 3/32 as 96
    // units, and the uv height of 32 repeats the texture once every 3 units.
    rect->SetSizeDelta({w, distance * h / 3.0f});
    rect->SetLocalScale({3.0f / w, 3.0f / h, 1.0f});
    rect->SetAnchoredPosition(fromPos);
    rect->SetLocalEulerAngles({0.0f, 0.0f, -GetAngle()});
    if (image) {
        Platform::Rect uv = image->uvRect();
        uv.height = rect->sizeDelta().y / h;
        image->SetUvRect(uv);
    }
}

// The angle from the road's direction to straight down. Init applies it negated, which turns the
// rect's lower end towards the destination: a road to the right gives -90, so the rect is turned
// by +90. For the line to begin at fromPos, the rect's pivot has to be at its upper end.
float TaskCityLinkLineUnit::GetAngle() const { return Vector2::SignedAngle(toPos - fromPos, Vector2(0.0f, -1.0f)); }

void TaskCityLinkLineUnit::Update() {
    if (!image) return;
    Platform::Rect uv = image->uvRect();
    // One texture repeat a second passes along the line; a growing offset moves the pattern
    // towards the rect's lower end, that is, towards the destination.
    uv.y += Platform::Time::deltaTime();
    image->SetUvRect(uv);
}
