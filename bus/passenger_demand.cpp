/*
 * Turns passenger wishes into timed bubbles and feeds their outcome into the job's mood value, and
 * counts complaints in the bus-line task. ReadData parses the text table into owned rows and sorts
 * plain pointers to them into one group per demand type. A bubble, made by timer, key or event,
 * asks its group for a row. If that row is a request, it polls the group until the wish is met or
 * time runs out, then swaps in a praise or complaint row, fades and removes itself. Bubbles keep
 * pointers into the table, so the table has to stay unchanged while they live.
 */
#include "bus/passenger_demand.h"

#include <algorithm>
#include <cmath>

#include "bus/bs_data_manager.h"
#include "bus/bus_config_list.h"
#include "bus/bs_line_data.h"
#include "bus/bus_controller.h"
#include "bus/bus_station_controller.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/text/text_format.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "trip/effect_pane.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"

using namespace Platform;

namespace {

// Position i holds the table key of the demand type with value i, so the order has to follow the
// enum from Drink (0) to Met (9). Unmet (10) has no entry and is the fallback in both directions
// of the mapping.
const char* const kKeys[] = {"饮水机", "卫生间", "空调", "车载电视", "WiFi", "座椅", "车辆碰撞", "违反交规", "未开门", "满足"};

// No player counts as not loaded, which holds back the wish timer and the complaints.
bool Loaded() {
    PlayerController* p = PlayerController::Instance();
    return p && p->isLoadGoods;
}

}  // namespace

// ---- rows ----

std::string PassengerDemandUnit::KeyOf(PassengerDemandType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 10 ? kKeys[i] : "未满足";
}

// A key that matches none of the ten, a misspelt one included, reads as Unmet. Such a row joins
// the Unmet group and can turn up when some other wish runs out.
PassengerDemandType PassengerDemandUnit::demandType() const {
    for (int i = 0; i < 10; ++i)
        if (demandTypeString == kKeys[i]) return static_cast<PassengerDemandType>(i);
    return PassengerDemandType::Unmet;
}

// Text other than these two words gives Require, which makes Reflash start a wait instead of
// closing the bubble.
AppraiseType PassengerDemandUnit::appraiseType() const {
    if (appraiseTypeString == "夸奖") return AppraiseType::Praise;
    if (appraiseTypeString == "投诉") return AppraiseType::Complaint;
    return AppraiseType::Require;
}

// ---- groups ----

int PassengerDemandGroup::CurrentLevel() const {
    BusConfigList* equipment = BusConfigList::Instance();
    if (!equipment) return 0;
    return equipment->getEquipCurLv(PassengerDemandDataManager::GetEquipTypeByDemandType(demandType));
}

// Equipment levels are used directly as row numbers, so a level beyond the table is logged and
// clamped: level 4 with three rows gives row 2. Null comes back only for an empty group.
PassengerDemandUnit* PassengerDemandGroup::At(int index) const {
    if (unitList.empty()) {
        Debug::LogError("PassengerDemandGroup: no row for " + PassengerDemandUnit::KeyOf(demandType));
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(unitList.size())) {
        Debug::LogError("PassengerDemandGroup: no row " + std::to_string(index) + " for " +
                        PassengerDemandUnit::KeyOf(demandType));
        index = std::clamp(index, 0, static_cast<int>(unitList.size()) - 1);
    }
    return unitList[static_cast<size_t>(index)];
}

PassengerDemandUnit* PassengerDemandGroup::Random() const {
    // An empty group has no range to draw from; At(0) supplies the log line and the null.
    if (unitList.empty()) return At(0);
    return At(Random::Stream("demand").Range(0, static_cast<int>(unitList.size())));
}

// Switched equipment that is off gives row 0, the one row IsMetRequire accepts for it; switched
// on, it gives the row of its level. The types in the default case have no level and draw a random
// row.
PassengerDemandUnit* PassengerDemandGroup::CurrentDemand() const {
    switch (demandType) {
        case PassengerDemandType::Drink:
        case PassengerDemandType::Toilet:
        case PassengerDemandType::Chair: return At(CurrentLevel());
        case PassengerDemandType::AirConditioner:
        case PassengerDemandType::TV:
        case PassengerDemandType::Wifi:
            return PassengerDemandDataManager::GetDemandIsOpen(demandType) ? At(CurrentLevel()) : At(0);
        // The door rows are told apart by position, so reordering them in the table swaps what a
        // loaded and an unloaded bus shows.
        case PassengerDemandType::Door: return At(Loaded() ? 1 : 0);
        default: return Random();
    }
}

// For switched equipment the bubble must hold the group's first row. With WiFi off the bubble gets
// row 0, and switching it on meets the wish; a bubble made with WiFi on at level 2 holds row 2 and
// is not met by it. Pointers are compared, so the unit has to come from this group.
bool PassengerDemandGroup::IsMetRequire(const PassengerDemandUnit* unit) const {
    switch (demandType) {
        case PassengerDemandType::AirConditioner:
        case PassengerDemandType::TV:
        case PassengerDemandType::Wifi:
            return PassengerDemandDataManager::GetDemandIsOpen(demandType) && !unitList.empty() &&
                   unitList.front() == unit;
        // Drink, Toilet and Door depend on the bus alone, whichever row is shown. Chair is false
        // in GetDemandIsOpen, so a Chair row that asks ends by running out of time.
        default: return PassengerDemandDataManager::GetDemandIsOpen(demandType);
    }
}

PassengerDemandUnit* PassengerDemandGroup::PraiseDemand() const {
    auto* m = PassengerDemandDataManager::Instance();
    return m ? m->GetDemandGroup(PassengerDemandType::Met)->CurrentDemand() : nullptr;
}

// The door has complaint rows of its own and the first in table order is taken. Other types, and a
// door group without such a row, draw a random row from the Unmet group.
PassengerDemandUnit* PassengerDemandGroup::ComplaintDemand() const {
    if (demandType == PassengerDemandType::Door)
        for (PassengerDemandUnit* u : unitList)
            if (u->appraiseType() == AppraiseType::Complaint) return u;
    auto* m = PassengerDemandDataManager::Instance();
    return m ? m->GetDemandGroup(PassengerDemandType::Unmet)->CurrentDemand() : nullptr;
}

// ---- the table ----

bool PassengerDemandDataManager::GetDemandIsOpen(PassengerDemandType type) {
    BusController* bus = BusController::Instance();
    if (!bus) return false;
    switch (type) {
        case PassengerDemandType::Drink:
        case PassengerDemandType::Toilet: {
            // Being at a rest stop does not meet the wish by itself; the bus must also be in its
            // WaitPassenger stage.
            BusStationController* stop = BusStationController::CurrentBusStation();
            return stop && stop->stationType == BusStationType::Rest &&
                   bus->currentStage == BusController::Stage::WaitPassenger;
        }
        case PassengerDemandType::AirConditioner: return bus->airConditionerOpen;
        case PassengerDemandType::TV: return bus->tvOpen;
        case PassengerDemandType::Wifi: return bus->wifiOpen;
        case PassengerDemandType::Door: return bus->doorOpen;
        default: return false;
    }
}

TruckEquipData::TruckEquipType PassengerDemandDataManager::GetEquipTypeByDemandType(PassengerDemandType type) {
    using E = TruckEquipData::TruckEquipType;
    switch (type) {
        case PassengerDemandType::Drink: return E::YinShuiJi;
        case PassengerDemandType::Toilet: return E::WeiShengJian;
        case PassengerDemandType::AirConditioner: return E::KongTiao;
        case PassengerDemandType::Wifi: return E::WiFi;
        case PassengerDemandType::Chair: return E::ZuoYi;
        // TV lands here together with the types that have no equipment, such as Door;
        // CurrentDemand does not ask for the level of those.
        default: return E::DianShi;
    }
}

// An unlisted type falls back to the first group. ReadData builds a group for every type, so null
// means the table has not been read yet.
PassengerDemandGroup* PassengerDemandDataManager::GetDemandGroup(PassengerDemandType type) {
    for (auto& g : groupList)
        if (g.demandType == type) return &g;
    return groupList.empty() ? nullptr : &groupList.front();
}

PassengerDemandGroup* PassengerDemandDataManager::GetPassengerRandomGroup() {
    // The upper bound is exclusive: Chair + 1 is 6, which gives 0 to 5. A new wish type has to sit
    // before or replace Chair as the last one to be drawn.
    const int pick = Random::Stream("demand").Range(0, static_cast<int>(PassengerDemandType::Chair) + 1);
    return GetDemandGroup(static_cast<PassengerDemandType>(pick));
}

// demandList owns the rows and the groups only point at them, so both are cleared together. Read
// again only while no bubble is up, since bubbles hold pointers to both.
void PassengerDemandDataManager::ReadData() {
    demandList.clear();
    groupList.clear();
    std::string text = demandDataFile;
    // Evens out line endings: "a\r\nb" becomes "a\n\nb" here and "a\nb" after the loop below,
    // which also removes blank lines.
    std::replace(text.begin(), text.end(), '\r', '\n');
    for (size_t at; (at = text.find("\n\n")) != std::string::npos;) text.erase(at, 1);
    size_t start = 0;
    // With <= a text ending in a newline yields one last empty line; it splits into a single field
    // and is dropped by the field count.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        std::vector<std::string> f;
        for (size_t s = 0;;) {
            const size_t e = line.find(';', s);
            f.push_back(line.substr(s, e == std::string::npos ? std::string::npos : e - s));
            if (e == std::string::npos) break;
            s = e + 1;
        }
        // Short rows are skipped without a log line, and fields after the sixth are ignored.
        if (f.size() < 6) continue;
        auto row = std::make_shared<PassengerDemandUnit>();
        row->demandTypeString = f[0];
        row->demandTip = f[1];
        row->demandTalk = f[2];
        row->appraiseTypeString = f[3];
        if (!TryParseFloat(f[4], row->waitTime) || !TryParseFloat(f[5], row->moodAdd)) {
            Debug::LogWarning("PassengerDemandDataManager: bad numbers in the row \"" + line + "\", read as 0");
            // The || above stops at the first failure, so the second number may not have been read
            // yet. Parsing each again keeps the good one: "x" and "5" give a wait of 0 and a mood
            // of 5.
            if (!TryParseFloat(f[4], row->waitTime)) row->waitTime = 0.0f;
            if (!TryParseFloat(f[5], row->moodAdd)) row->moodAdd = 0.0f;
        }
        demandList.push_back(row);
    }
    groupList.resize(static_cast<size_t>(PassengerDemandType::Count));
    // Group i gets type i, which lets the next line use a row's type as its index.
    for (size_t i = 0; i < groupList.size(); ++i) groupList[i].demandType = static_cast<PassengerDemandType>(i);
    for (auto& row : demandList) groupList[static_cast<size_t>(row->demandType())].unitList.push_back(row.get());
}

// This sets the text only; the rows appear when ReadData runs, so call it before OnWake or follow
// it with ReadData.
void PassengerDemandDataManager::UseShippedTable() { demandDataFile = BSTables::Load(kTablePath); }

void PassengerDemandDataManager::OnWake() {
    SingletonComponent::OnWake();
    ReadData();
}

void PassengerDemandDataManager::Update() {
    if (Input::GetKeyDown(KeyCode::K))
        Debug::Log("PassengerDemandDataManager: " + PassengerDemandUnit::KeyOf(PassengerDemandType::TV) + " level " +
                   std::to_string(GetDemandGroup(PassengerDemandType::TV)->CurrentLevel()) + " " +
                   (BusConfigList::Instance() ? BusConfigList::Instance()->getEquipName(TruckEquipData::TruckEquipType::DianShi)
                                              : std::string()));
}

// ---- bubbles ----

void DemandPaneController::OnWake() {
    SingletonComponent::OnWake();
    if (unitClone) unitClone->gameObject()->SetActive(false);
}

void DemandPaneController::Start() {
    if (!PassengerDemandDataManager::Instance()) gameObject()->SetActive(false);
    Relayout();
}

void DemandPaneController::Create(PassengerDemandType type) {
    DemandPaneController* pane = Instance();
    PassengerDemandDataManager* table = PassengerDemandDataManager::Instance();
    if (!pane || !table) return;
    pane->CreateUnit(table->GetDemandGroup(type));
}

// The layout is switched on first because Relayout hides it whenever the list is empty.
void DemandPaneController::CreateUnit(PassengerDemandGroup* group) {
    if (!group || !unitClone || !layout) return;
    layout->SetActive(true);
    DemandPaneUnit* unit = Object::Instantiate(unitClone.get(), layout->transform());
    unit->transform()->SetLocalScale(Vector3::one);
    unit->transform()->SetLocalPosition(Vector3::zero);
    unit->gameObject()->SetName("Demand" + std::to_string(unitList.size()));
    // OnWake switched the template off, so the copy is switched on before Init starts its routine.
    unit->gameObject()->SetActive(true);
    unit->Init(group);
    unitList.emplace_back(unit);
    Relayout();
}

void DemandPaneController::RemoveUnit(DemandPaneUnit* unit) {
    // The bubble leaves the list by hand before Destroy, so that Relayout closes the gap without
    // relying on its reference being empty already.
    std::erase_if(unitList, [unit](const Ref<DemandPaneUnit>& r) { return !r || r.get() == unit; });
    Object::Destroy(unit->gameObject());
    Relayout();
}

void DemandPaneController::Relayout() {
    std::erase_if(unitList, [](const Ref<DemandPaneUnit>& r) { return !r; });
    // With the default sizes two bubbles give 100 * 2 + 20 = 220. Positions are measured from the
    // middle of the list: the first sits at 110 - 10 - 45 = 55, the second 100 lower at -45.
    const float height = (unitHeight + spacing) * static_cast<float>(unitList.size()) + 2.0f * padding;
    // The list hangs from its top edge and grows downward.
    if (layoutRect) layoutRect->SetSizeDelta({layoutRect->sizeDelta().x, height});
    for (size_t i = 0; i < unitList.size(); ++i)
        if (auto* rect = RectTransform::Of(unitList[i]->gameObject()))
            rect->SetAnchoredPosition({0.0f, height / 2 - padding - unitHeight / 2 -
                                                 static_cast<float>(i) * (unitHeight + spacing)});
    // An empty list shows nothing at all.
    if (layout && unitList.empty()) layout->SetActive(false);
}

void DemandPaneController::Update() {
    PassengerDemandDataManager* table = PassengerDemandDataManager::Instance();
    BusController* bus = BusController::Instance();
    // The clock stands still while the bus is not loaded but keeps its value; CleanCDTime is what
    // sets it back early.
    if (PlayerController::Instance() && bus && Loaded()) {
        requareTime += Time::deltaTime();
        if (requareTime > 60.0f) {
            if (table) CreateUnit(table->GetPassengerRandomGroup());
            requareTime = 0.0f;
        }
    }
    if (bus && bus->currentStage == BusController::Stage::WaitOpenDoor) {
        doorTime += Time::deltaTime();
        if (doorTime > 5.0f) {
            Create(PassengerDemandType::Door);
            // The large negative value keeps the door bubble from repeating during the same stop;
            // leaving the WaitOpenDoor stage sets the clock to 0 and arms it again.
            doorTime = -10000.0f;
        }
    } else {
        doorTime = 0.0f;
    }
    if (Input::GetKeyDown(KeyCode::Q) && table) CreateUnit(table->GetPassengerRandomGroup());
}

void DemandPaneUnit::Init(PassengerDemandGroup* group) {
    demandGroup = group;
    demandUnit = group ? group->CurrentDemand() : nullptr;
    Reflash();
}

// Runs once for each row the bubble shows: a Require row starts the wait, a praise or complaint
// row changes the mood and starts the closing. Calling it again on a closing row would add the
// mood a second time and restart the fade. The sprites are set before InfoButton because the tip
// uses the mood image's sprite.
void DemandPaneUnit::Reflash() {
    if (!demandUnit) return;
    const int appraise = static_cast<int>(demandUnit->appraiseType());
    if (BusPassengerUIController* ui = BusPassengerUIController::Instance()) {
        auto pick = [appraise](const std::vector<std::shared_ptr<Sprite>>& list) {
            return appraise < static_cast<int>(list.size()) ? list[static_cast<size_t>(appraise)] : nullptr;
        };
        if (moodImage) moodImage->SetSprite(pick(ui->appraiseSprite));
        if (bar) bar->SetSprite(pick(ui->appraiseBarSprite));
        if (infoImage) infoImage->SetSprite(pick(ui->appraiseInfoSprite));
    }
    if (tipText) tipText->SetText(demandUnit->demandTip);
    // The passenger speaks first: a wish met at once is thanked after it.
    InfoButton();
    if (routine_) StopCoroutine(routine_);
    if (demandUnit->appraiseType() != AppraiseType::Require) {
        if (JobDataObject* job = JobsDataManager::CurrentJobData(); job && needAddDemand)
            job->AddPassengerHappyValue(demandUnit->moodAdd);
        routine_ = StartCoroutine(FinishRoutine());
    } else {
        routine_ = StartCoroutine(WaitRoutine());
    }
}

void DemandPaneUnit::InfoButton() {
    if (demandUnit) EffectPane::CreateTip(demandUnit->demandTalk, moodImage ? moodImage->sprite() : nullptr);
}

void DemandPaneUnit::Update() {
    // A zero wait would divide by zero, hence the test. Once the wait has ended, remainTime no
    // longer changes and the bar stays where it stopped.
    if (bar) bar->SetFillAmount(waitTime > 0.0f ? std::clamp(remainTime / waitTime, 0.0f, 1.0f) : 0.0f);
}

// Polls once a frame on game time. A row with a wait of 0 skips the loop and goes straight to the
// complaint, even if the wish is already met.
Coroutine DemandPaneUnit::WaitRoutine() {
    remainTime = waitTime = demandUnit->waitTime;
    while (remainTime > 0.0f) {
        remainTime -= Time::deltaTime();
        if (demandGroup && demandGroup->IsMetRequire(demandUnit)) {
            // Opening the door earns thanks but no mood. This has to be checked before demandUnit
            // is replaced, because the praise row no longer has the Door type.
            if (demandUnit->demandType() == PassengerDemandType::Door) needAddDemand = false;
            demandUnit = demandGroup->PraiseDemand();
            Reflash();
            co_return;
        }
        co_await NextFrame();
    }
    demandUnit = demandGroup ? demandGroup->ComplaintDemand() : nullptr;
    Reflash();
}

Coroutine DemandPaneUnit::FinishRoutine() {
    co_await WaitForSecondsRealtime(7.0);
    // Ease-out sine over half a second of real time.
    for (float t = 0.0f; t < 0.5f;) {
        // The min makes the last step land on exactly 0.5, so the bubble ends at alpha 0. Halfway,
        // at t = 0.25, alpha is 1 - sin(45 degrees), about 0.29.
        t = std::min(0.5f, t + Time::unscaledDeltaTime());
        if (canvasGroup) canvasGroup->SetAlpha(1.0f - std::sin(t / 0.5f * 1.5707963f));
        if (t < 0.5f) co_await NextFrame();
    }
    // The pane has to drop the bubble from its list and close the gap; without a pane the object
    // is destroyed directly.
    if (DemandPaneController* pane = DemandPaneController::Instance())
        pane->RemoveUnit(this);
    else
        Object::Destroy(gameObject());
}

// ---- complaints ----

void BusPassengerUIController::OnWake() {
    SingletonComponent::OnWake();
    // A duplicate must not subscribe, or each complaint would be counted twice.
    if (Instance() != this) return;
    PlayerController::complaint.Add(this, &BusPassengerUIController::Complaint);
    PlayerController::passengerDemand.Add(this, &BusPassengerUIController::Demand);
    if (passengerComplaintPopUp) passengerComplaintPopUp->SetActive(false);
}

void BusPassengerUIController::OnDestroyed() {
    // Mirrors OnWake: only the subscribed instance unsubscribes, and it does so before the base
    // teardown, while Instance() can still be compared.
    if (Instance() == this) {
        PlayerController::complaint.Remove(this, &BusPassengerUIController::Complaint);
        PlayerController::passengerDemand.Remove(this, &BusPassengerUIController::Demand);
    }
    SingletonComponent::OnDestroyed();
}

void BusPassengerUIController::ShowComplaint(const std::string& text) {
    if (BusPassengerUIController* ui = Instance()) ui->Complaint(text);
}

void BusPassengerUIController::Complaint(const std::string& text) {
    if (!Loaded()) return;
    if (passengerComplaintPopUp) passengerComplaintPopUp->SetActive(true);
    if (passengerComplaintText) passengerComplaintText->SetText(text);
    // A complaint during the popup replaces the text and starts the five seconds afresh, yet still
    // counts on its own.
    showCD = 5.0f;
    if (BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData())
        ++task->passengerComplaintTimes;
    else
        // An order's passengers have no count of complaints: the breach of
        // the traffic rules turns their mood once instead.
        DemandPaneController::Create(PassengerDemandType::Violate);
    Debug::Log("BusPassengerUIController: complaint " + text);
}

void BusPassengerUIController::Demand(int type) {
    // The event carries a plain int, so the range is checked before the cast; 0 to 10 pass, Count
    // itself does not.
    if (type >= 0 && type < static_cast<int>(PassengerDemandType::Count))
        DemandPaneController::Create(static_cast<PassengerDemandType>(type));
}

void BusPassengerUIController::Update() {
    // At zero or below the popup has already been hidden, so the hiding below happens once for
    // each countdown.
    if (showCD <= 0.0f) return;
    showCD -= Time::deltaTime();
    if (showCD <= 0.0f && passengerComplaintPopUp) passengerComplaintPopUp->SetActive(false);
}
