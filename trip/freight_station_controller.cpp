/*
 * Dresses a logistics-centre station for the current job and plays the voice on arrival at the
 * destination. Start settles which end of the job the station stands for, and ShowGoodsPoints
 * combines that with the vehicle's goods flag to pick the goods point and the arrow chain. Update
 * polls the goods flag and parking choice of PlayerController and acts only when one differs from
 * what was last shown. The chains are built once and hidden, and ShowArrowPoint switches between
 * them. The voice trigger reads its station's showType, which is None until the station's Start
 * has run.
 */
#include "trip/freight_station_controller.h"

#include <cmath>

#include "career/data/tc_logistics_center_data.h"
#include "career/data/tc_task_data.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "trip/city_data_manager.h"
#include "trip/effect_pane.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/trip_sound.h"
#include "trip/truck_event_trigger.h"

namespace {
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
bool GoodsOn() { return PlayerController::Instance() && PlayerController::Instance()->isLoadGoods; }
}  // namespace

// ---- arrow chains ----

int ArrowPointGroupController::ArrowCount(float length, float spacing) {
    // The negated test refuses a NaN spacing along with zero and negative ones. An infinite or NaN
    // length must not reach the cast to int, which would be undefined.
    if (!(spacing > 0.0f) || !std::isfinite(length)) return 0;
    // A length of 7.9 with spacing 2 gives floor(7 / 2) = 3 arrows; a run shorter than one spacing
    // gets none.
    return static_cast<int>(std::floor(std::floor(length) / spacing));
}

// Splits the route at the middle markers and makes one run for each pair of neighbouring points:
// start, A, B, end gives three runs. A null marker is left out, so the run goes straight on to the
// next point.
ArrowPointGroupController* ArrowPointGroupController::Create(
    Platform::Transform* parent, const Platform::Vector3& start, const Platform::Vector3& end,
    const std::vector<Platform::Ref<Platform::Transform>>& middlePoints) {
    std::vector<Platform::Vector3> points{start};
    for (const auto& m : middlePoints)
        if (m) points.push_back(m->position());
    points.push_back(end);
    ArrowPointGroupController* first = nullptr;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Without the template a plain object is used. Its run has no unitClone, so ToCreate fills
        // it with bare arrow objects.
        Platform::GameObject* go = Platform::Prefabs::Has(kTemplatePath)
                                       ? Platform::Prefabs::Instantiate(kTemplatePath, first ? first->transform() : parent)
                                       : Platform::GameObject::Create("ArrowGroupController", first ? first->transform() : parent);
        auto* run = go->GetComponent<ArrowPointGroupController>();
        if (!run) run = go->AddComponent<ArrowPointGroupController>();
        // ToCreate sets the pose in world space, so a later run's place does not depend on the
        // first run it hangs under.
        run->ToCreate(points[i], points[i + 1]);
        if (!first) first = run;
    }
    return first;
}

void ArrowPointGroupController::ToCreate(const Platform::Vector3& from, const Platform::Vector3& to) {
    // The position comes before LookAt, because the direction is taken from where the run stands.
    // Local forward then points at the end, and Update slides the arrows along that axis alone.
    transform()->SetPosition(from);
    transform()->LookAt(to, Platform::Vector3::up);
    // The template arrow is hidden and only its copies are switched on below.
    if (unitClone) unitClone->SetActive(false);
    const int count = ArrowCount(Platform::Vector3::Distance(from, to), unitDis);
    for (int i = 0; i < count; ++i) {
        Platform::GameObject* arrow = unitClone ? Platform::Object::Instantiate(unitClone.get(), transform())
                                                : Platform::GameObject::Create("Arrow", transform());
        arrow->transform()->SetLocalRotation(Platform::Quaternion::identity);
        arrow->transform()->SetLocalScale(Platform::Vector3::one);
        arrow->SetActive(true);
        auto* unit = arrow->GetComponent<ArrowPointUnit>();
        // Arrows get no position here: Update derives it from their index in unitList.
        unitList.emplace_back(unit ? unit : arrow->AddComponent<ArrowPointUnit>());
    }
}

void ArrowPointGroupController::Update() {
    moveAdd += moveSpeed * Platform::Time::deltaTime();
    // Going back by one spacing is not visible: each arrow returns to where the one behind it has
    // just arrived, so the row looks endless.
    if (moveAdd > unitDis) moveAdd -= unitDis;
    // With unitDis 2 and moveAdd 0.5, three arrows stand at 0.5, 2.5 and 4.5 along the run, lifted
    // 0.1 above its line.
    for (size_t i = 0; i < unitList.size(); ++i)
        if (unitList[i])
            unitList[i]->transform()->SetLocalPosition(Platform::Vector3(0.0f, 0.1f, 0.0f) +
                                                       Platform::Vector3::forward * (unitDis * i + moveAdd));
}

// ---- station ----

void FreightStationController::ShowCenterName(ShowType type) {
    if (!centerName.empty() && type == showType) EffectInfoShowPane::Show(centerName);
}

// Shows one chain and hides the others; null hides them all.
void FreightStationController::ShowArrowPoint(ArrowPointGroupController* chain) {
    for (const auto& c : {spawnToLoad, loadToExit, roadToEnter, enterToArrave, arraveToEasy, arraveToHard}) {
        if (!c) continue;
        bool on = c.get() == chain;
        // The road chain leads into the entry chain, so the two show together. The test of chain
        // keeps a hide-all call from matching an enterToArrave that was never built.
        if (c == roadToEnter && chain && chain == enterToArrave.get()) on = true;
        c->gameObject()->SetActive(on);
    }
}

// Finds the station's role by city id. For an order from city 5 to city 5, the station named like
// the destination centre becomes Unload, and other stations of city 5 fall through to Load, as the
// departure test comes first.
FreightStationController::ShowType FreightStationController::DecideShowType() const {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (!job) return ShowType::All;
    if (!job->jobsData || cityId < 0) return ShowType::None;
    const JobsDataUnit& def = *job->jobsData;
    // Within one city both stations share the city id: the destination
    // centre is told by its name.
    if (job->taskData && def.fromCityID == def.toCityID && cityId == def.toCityID && !logisticsName.empty())
        if (auto to = job->taskData->ToLogisticsCenterData(); to && to->showName == logisticsName) return ShowType::Unload;
    if (cityId == def.fromCityID) return ShowType::Load;
    if (cityId == def.toCityID) return ShowType::Unload;
    return ShowType::None;
}

void FreightStationController::BuildArrowChains() {
    // The trip may have built the chains already; the flag keeps the call in Start from making a
    // second set.
    if (arrowsBuilt_) return;
    arrowsBuilt_ = true;
    // A chain needs both its ends: one to a missing point would run to the
    // world's origin.
    Platform::Transform* self = transform();
    auto pos = [](const Platform::Ref<Platform::GameObject>& go) { return go->transform()->position(); };
    // pos dereferences its argument unchecked, so each use below depends on these tests or on its
    // own null test.
    const bool load = GoodsLoadPoint.get() != nullptr, arrive = GoodsArrivePoint.get() != nullptr;
    if (spawnPoint && load) spawnToLoad = ArrowPointGroupController::Create(self, spawnPoint->position(), pos(GoodsLoadPoint), spawnToLoadPoints);
    if (exitPoint && load) loadToExit = ArrowPointGroupController::Create(self, pos(GoodsLoadPoint), exitPoint->position(), loadToExitPoints);
    if (enterPoint && arrive) {
        enterToArrave = ArrowPointGroupController::Create(self, enterPoint->position(), pos(GoodsArrivePoint), enterToArravePoints);
        if (roadEnterPoint)
            roadToEnter = ArrowPointGroupController::Create(self, roadEnterPoint->position(), enterPoint->position(), roadToEnterPoints);
    }
    // The parking chains lead to the last bay of their list.
    if (!EasyParkingPoints.empty() && EasyParkingPoints.back() && arrive)
        arraveToEasy = ArrowPointGroupController::Create(self, pos(GoodsArrivePoint), pos(EasyParkingPoints.back()), arraveToEasyPoints);
    if (!HardParkingPoints.empty() && HardParkingPoints.back() && arrive)
        arraveToHard = ArrowPointGroupController::Create(self, pos(GoodsArrivePoint), pos(HardParkingPoints.back()), arraveToHardPoints);
    // Built out of sight: Start shows the one the job needs.
    ShowArrowPoint(nullptr);
}

void FreightStationController::Start() {
    SetActive(GoodsLoadPoint, false);
    SetActive(GoodsArrivePoint, false);
    for (const auto& bay : EasyParkingPoints) SetActive(bay, false);
    for (const auto& bay : HardParkingPoints) SetActive(bay, false);

    BuildArrowChains();
    ShowArrowPoint(nullptr);

    // The role must be known before ShowGoodsPoints and the walls below, which both depend on it.
    showType = DecideShowType();
    if (showType == ShowType::Load) {
        Platform::Debug::Log("开始城市名：" + logisticsName);
        centerName = logisticsName;
    } else if (showType == ShowType::Unload) {
        Platform::Debug::Log("结束城市名：" + logisticsName);
        centerName = logisticsName;
    }
    // Storing the flag here keeps the first Update from treating the starting state as a change.
    goodsShown_ = GoodsOn();
    ShowGoodsPoints(goodsShown_);
    // The walls are set only as a pair. A departure station closes its entry and a destination its
    // exit; for None and All both are open.
    if (enterAirWall && exitAirWall) {
        enterAirWall->SetActive(showType == ShowType::Load);
        exitAirWall->SetActive(showType == ShowType::Unload);
    }
    // The name is announced only at a departure station whose goods are not yet on board.
    if (!goodsShown_) ShowCenterName(ShowType::Load);
}

void FreightStationController::Update() {
    const bool goods = GoodsOn();
    if (goods != goodsShown_) {
        goodsShown_ = goods;
        parkingShown_ = 0;
        ShowGoodsPoints(goods);
    }
    // At the destination, a parking choice made on the arrival page opens
    // its bays: each is an unloading area the vehicle must stand in, facing
    // the bay's way (nose in for a normal bay, tail in for a reverse one).
    const bool destination = showType == ShowType::Unload || showType == ShowType::All;
    // The parking choice counts only with goods on board at a destination; otherwise 0 is wanted.
    const int wanted = goods && destination && PlayerController::Instance() ? PlayerController::Instance()->parkingType : 0;
    if (wanted != parkingShown_) ShowParking(wanted);
}

void FreightStationController::ShowParking(int parkingType) {
    parkingShown_ = parkingType;
    for (const auto& bay : EasyParkingPoints) SetActive(bay, parkingType == 1);
    for (const auto& bay : HardParkingPoints) SetActive(bay, parkingType == 2);
    // The choice replaces the arrow chain but leaves the arrival point as it was. With no choice,
    // the goods flag decides again.
    if (parkingType == 1) ShowArrowPoint(arraveToEasy.get());
    else if (parkingType == 2) ShowArrowPoint(arraveToHard.get());
    else ShowGoodsPoints(goodsShown_);
}

// Type All plays both ends in turn: the load point while empty, the arrival point once loaded. A
// departure station with goods on board shows only the way out.
void FreightStationController::ShowGoodsPoints(bool goodsOn) {
    if (goodsOn) {
        SetActive(GoodsLoadPoint, false);
        if (showType == ShowType::Unload || showType == ShowType::All) {
            SetActive(GoodsArrivePoint, true);
            ShowArrowPoint(enterToArrave.get());
        } else if (showType == ShowType::Load) {
            ShowArrowPoint(loadToExit.get());
        } else {
            ShowArrowPoint(nullptr);
        }
    } else {
        SetActive(GoodsArrivePoint, false);
        if (showType == ShowType::Load || showType == ShowType::All) {
            SetActive(GoodsLoadPoint, true);
            ShowArrowPoint(spawnToLoad.get());
        } else {
            ShowArrowPoint(nullptr);
        }
    }
}

// ---- arrival voice ----

void FreightStationSoundTriggerEvent::Start() {
    // A station assigned beforehand is kept; otherwise it is looked up from the parent object.
    if (station || !transform()->parent()) return;
    station = transform()->parent()->gameObject()->GetComponentInChildren<FreightStationController>(true);
}

void FreightStationSoundTriggerEvent::OnTriggerEnter(Platform::Collider* other) {
    if (TruckEventTrigger::IsPlayerCollider(other)) PlayerEnter();
}

void FreightStationSoundTriggerEvent::PlayerEnter() {
    // played is set only after the station has passed as Unload, so an entry that comes too early
    // does not use up the voice.
    if (played || !station || station->showType != FreightStationController::ShowType::Unload) return;
    played = true;
    TripSound::PlayOneShot("您已到达目的地");
    Invoke(&FreightStationSoundTriggerEvent::PlayCityName, 1.8f);
}

void FreightStationSoundTriggerEvent::PlayCityName() {
    // The job is read again because 1.8 seconds have passed since the trigger and it may have
    // changed.
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (!job || !job->jobsData) return;
    // The older city table names the destination; without a matching city
    // the name voice is skipped.
    auto city = CityDataManager::ToCityData(*job->jobsData);
    if (!city) return;
    TripSound::PlayOneShot("物流中心/" + city->cityName);
}
