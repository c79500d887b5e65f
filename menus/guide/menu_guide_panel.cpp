/*
 * Leads a new player through the menu, with the progress kept as a stored step. Update calls
 * StepCheck every frame; when nothing of the guide is showing, it starts the coroutine that
 * belongs to the step. The coroutines share one pattern: put up a bubble, poll the menu's screens
 * until the player has done what it asks, close the bubble. guideShow is true for as long as a
 * coroutine runs and keeps StepCheck from starting a second one. The helpers at the top look the
 * screens up afresh on each call and answer null or false when a part is absent, so the polls
 * simply go on waiting.
 */
#include "menus/guide/menu_guide_panel.h"

#include <memory>

#include "career/data/tc_city_data.h"
#include "menus/current_job_panes.h"
#include "menus/garage_list_show_pane.h"
#include "menus/guide/guide_talk_girl.h"
#include "menus/in_use_city_task_list_pane.h"
#include "menus/menu_canvas.h"
#include "menus/skill_view_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "career/data/cn_player_data_manager.h"
#include "career/screens/staff_center_panel.h"
#include "menus/shop/truck_factory_pages.h"
#include "menus/shop/truck_shop_panes.h"
#include "menus/task_city_widgets.h"
#include "menus/task_map_info_pane.h"
#include "menus/task_map_panel.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_view.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using PointType = GuideHelpPane::PointType;

namespace {

// Tests the whole parent chain: an object that is on inside a closed screen counts as inactive.
bool Active(const GameObject* go) { return go && go->activeInHierarchy(); }
template <class T>
bool Active(const Platform::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
}
RectTransform* RectOf(const GameObject* go) { return go ? RectTransform::Of(go) : nullptr; }
// For bubbles that should point at the frame around a label or button and not at the item itself.
RectTransform* ParentRect(const GameObject* go) {
    if (!go || !go->transform()->parent()) return nullptr;
    return RectTransform::Of(go->transform()->parent()->gameObject());
}

MenuCanvas* Canvas() { return MenuCanvas::Instance(); }

TaskMapPanel* TaskMap() {
    MenuCanvas* menu = Canvas();
    return menu && menu->taskMapPanel ? menu->taskMapPanel.get() : nullptr;
}

bool TaskMapActive() {
    TaskMapPanel* map = TaskMap();
    return map && Active(map->gameObject());
}

bool InfoPaneShown() {
    TaskMapPanel* map = TaskMap();
    return map && map->infoPane && map->infoPane->isShow();
}

// The first city point of the map, in the map's order, whose city is active.
TaskCityPointUnit* FirstActiveCityPoint() {
    TaskMapPanel* map = TaskMap();
    if (!map || !map->cityPointView) return nullptr;
    for (auto& unit : map->cityPointView->taskCityPointUnits)
        if (unit && unit->cityData && unit->cityData->HaveActive()) return unit.get();
    return nullptr;
}

template <class Pane>
Pane* InfoCityPane() {
    TaskMapPanel* map = TaskMap();
    if (!map || !map->infoPane) return nullptr;
    // The info pane holds one pane per city state; the wanted one is found by its type, and the
    // caller still has to check that it is active.
    for (auto& pane : map->infoPane->infoCityPanes)
        if (auto* p = dynamic_cast<Pane*>(pane.get())) return p;
    return nullptr;
}

InUseCityTaskListPane* TaskList() {
    auto* inUse = InfoCityPane<TaskInfoPaneUnitCityInUse>();
    return inUse && inUse->taskListPane ? inUse->taskListPane.get() : nullptr;
}

// Looks at the first entry of truckList, while the bubble in GuideBuyTruck points at the first
// child of the shop's grid. The two orders have to agree, or the guide waits for a different truck
// than the one it shows.
bool FirstTruckOwned() {
    TruckConfig* config = TruckConfig::Instance();
    if (!config || config->truckList.empty() || !config->truckList.front()) return false;
    return config->truckList.front()->HaveBuy();
}

TruckHeadListViewPanel* TruckHeadList() {
    MenuCanvas* menu = Canvas();
    return menu && menu->truckHeadListViewPanel ? menu->truckHeadListViewPanel.get() : nullptr;
}

SkillViewPanel* SkillScreen() {
    MenuCanvas* menu = Canvas();
    return menu && menu->skillViewPanel ? menu->skillViewPanel.get() : nullptr;
}

bool SkillScreenActive() {
    SkillViewPanel* screen = SkillScreen();
    return screen && Active(screen->gameObject());
}

// The left-column entry of a skill type on the skills screen.
GameObject* SkillEntry(int type) {
    SkillViewPanel* screen = SkillScreen();
    // The type is used directly as an index; the negative test comes before the cast, which would
    // turn -1 into a huge number.
    if (!screen || type < 0 || static_cast<size_t>(type) >= screen->itemInfoList.size()) return nullptr;
    return screen->itemInfoList[type] ? screen->itemInfoList[type]->gameObject() : nullptr;
}

bool SkillSelected(int type) {
    SkillViewPanel* screen = SkillScreen();
    return screen && static_cast<int>(screen->CurrentSelectID()) == type;
}

int PlayerSkillLevel(int type) {
    CNPlayerDataManager* player = CNPlayerDataManager::Instance();
    if (!player) return 0;
    const DriverSkillInfo::DataValue* value = player->playerSkillInfo.GetSkillData(static_cast<SkillDataType>(type));
    // Missing data counts as level 0, which the skill guide treats as not learnt yet.
    return value ? value->skillLevel : 0;
}

bool StaffCentreActive() {
    MenuCanvas* menu = Canvas();
    return menu && menu->staffCenterPanel && Active(menu->staffCenterPanel->gameObject());
}

}  // namespace

// ---- the stored step ----

MenuGuidePanel::GuideStep MenuGuidePanel::CurrentStep() {
    // A player with nothing stored starts at step 0. The enum's number is what is stored, so
    // renumbering GuideStep would move existing players to another step.
    return static_cast<GuideStep>(Platform::PlayerPrefs::GetInt("MenuGuideStep", 0));
}

void MenuGuidePanel::SetCurrentStep(GuideStep step) {
    Platform::PlayerPrefs::SetInt("MenuGuideStep", static_cast<int>(step));
    // Written out at once so that quitting right afterwards does not repeat a finished step.
    Platform::PlayerPrefs::Save();
}

// ---- talk and bubbles ----

bool MenuGuidePanel::IsShow() const {
    // True while the black view, the talk box, a living bubble or a guide coroutine is there.
    // StepCheck relies on it, so a black view left on would hold back every further guide.
    if (blackView && blackView->gameObject()->activeSelf()) return true;
    if (talkGirl && talkGirl->IsShow()) return true;
    for (const auto& pane : helpPaneList)
        if (pane) return true;
    return guideShow;
}

void MenuGuidePanel::ShowBlack() {
    if (!blackView) return;
    blackView->gameObject()->SetActive(true);
    blackView->Show();
}

void MenuGuidePanel::HideBlack() {
    if (!blackView) return;
    blackView->Hide(true);
    // IsShow reads this active flag, so hiding the view alone would still count as showing.
    blackView->gameObject()->SetActive(false);
}

void MenuGuidePanel::ShowGirlTalk(std::vector<std::string> talkList) {
    if (talkGirl) talkGirl->Show(std::move(talkList));
}

void MenuGuidePanel::ShowGirlTalkWithBlack(std::vector<std::string> talkList) {
    ShowBlack();
    if (!talkGirl) return;
    // The black view goes away with the last line. The Ref covers a panel destroyed while the talk
    // is still open.
    Platform::Ref<MenuGuidePanel> self(this);
    talkGirl->Show(std::move(talkList), [self] {
        if (self) self->HideBlack();
    });
}

void MenuGuidePanel::Talk(std::vector<std::string> talkList) {
    // Callers need not know whether a panel exists: without one the lines go to the log. The list
    // is moved only in the branch that returns, so the loop below still has it whole.
    if (MenuGuidePanel* panel = Instance()) {
        panel->ShowGirlTalk(std::move(talkList));
        return;
    }
    for (const std::string& line : talkList) Platform::Debug::Log("MenuGuide: " + line);
}

void MenuGuidePanel::TalkWithBlack(std::vector<std::string> talkList) {
    if (MenuGuidePanel* panel = Instance()) {
        panel->ShowGirlTalkWithBlack(std::move(talkList));
        return;
    }
    for (const std::string& line : talkList) Platform::Debug::Log("MenuGuide: " + line);
}

GuideHelpPane* MenuGuidePanel::CreateHelpPane(const std::string& showWord, RectTransform* pointTarget,
                                              PointType pointType, Vector2 movePos) {
    // Comes before the checks that can return null, so each call needs a later CloseHelpPane even
    // when no bubble was made.
    ShowBlack();
    if (!helpPaneClone) return nullptr;
    GameObject* copy = Platform::Object::Instantiate(helpPaneClone.get(), transform());
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* pane = copy->GetComponent<GuideHelpPane>();
    if (!pane) return nullptr;
    pane->Show(showWord, pointTarget, pointType, movePos);
    // Registered so that IsShow sees the bubble and CloseHelpPane can destroy it.
    helpPaneList.emplace_back(pane);
    return pane;
}

// Closes all bubbles and the black view together. Safe to call with none open, which is why the
// guides also use it to clear up before their next bubble.
void MenuGuidePanel::CloseHelpPane() {
    HideBlack();
    for (auto& pane : helpPaneList)
        if (pane) pane->ToDestroy();
    helpPaneList.clear();
}

// ---- start and every frame ----

void MenuGuidePanel::Start() {
    seenPresses_ = Platform::EventSystem::PressCount();
    // The template itself must not be seen; CreateHelpPane works on copies of it.
    if (helpPaneClone) helpPaneClone->SetActive(false);
    // With the guide finished the object is switched off, so Update and its checks stop as well.
    if (CurrentStep() == GuideStep::Finish) gameObject()->SetActive(false);
}

void MenuGuidePanel::Update() {
    StepCheck();
    const unsigned long presses = Platform::EventSystem::PressCount();
    // True for a single Update after a press, since the count is taken over right below.
    isTouch = presses != seenPresses_;
    seenPresses_ = presses;
}

void MenuGuidePanel::StepCheck() {
    // Keeps a running guide from being started again every frame.
    if (IsShow()) return;
    const GuideStep step = CurrentStep();
    // Both steps use the same coroutine, which reads the step again and leaves out the clock and
    // purchase parts for BuyTrail.
    if (step == GuideStep::BuyTruck || step == GuideStep::BuyTrail) {
        // Set before the coroutine starts, so the next StepCheck already finds the guide busy.
        guideShow = true;
        StartCoroutine(GuideBuyTruck());
    } else if (step == GuideStep::FirstJob) {
        guideShow = true;
        // A job already under way means the player left in the middle of it: the guide then leads
        // back to that job and not to a new order.
        if (JobsDataManager::CurrentJobData())
            StartCoroutine(GuideContinueFirstJob());
        else
            StartCoroutine(GuideFirstJob());
    } else if (step == GuideStep::TaskStaff) {
        guideShow = true;
        StartCoroutine(GuideStaffCenter());
    } else if (step == GuideStep::Skill) {
        guideShow = true;
        StartCoroutine(GuideAddSkill());
    }
}

// ---- the guides ----

Platform::Coroutine MenuGuidePanel::GuideBuyTruck() {
    guideShow = true;
    co_await Platform::NextFrame();
    if (CurrentStep() == GuideStep::BuyTruck) {
        MenuCanvas* menu = Canvas();
        GameObject* clock = menu && menu->truckFactoryPanel && menu->truckFactoryPanel->showPane &&
                                    menu->truckFactoryPanel->showPane->timeLab
                                ? menu->truckFactoryPanel->showPane->timeLab->gameObject()
                                : nullptr;
        CreateHelpPane("这里显示游戏内时间真实时间与游戏内时间的比例为1：30，即现实中1分钟为游戏内30分钟", ParentRect(clock),
                       PointType::Up, {0.0f, -100.0f});
        // Lets the frame that opened the bubble pass, so its own press is not taken as the tap
        // that closes it.
        co_await Platform::WaitForEndOfFrame();
        while (!Tapped()) co_await Platform::WaitForEndOfFrame();
        CloseHelpPane();
    }
    while (!(TruckHeadList() && Active(TruckHeadList()->gameObject()))) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    if (CurrentStep() == GuideStep::BuyTruck) {
        TruckHeadListViewPanel* list = TruckHeadList();
        // An empty grid has no child 0 to ask for; the bubble is then created without a target.
        GameObject* first = list && list->grid && list->grid->transform()->childCount() > 0
                                ? list->grid->transform()->GetChild(0)->gameObject()
                                : nullptr;
        CreateHelpPane("点击购买该车辆", RectOf(first), PointType::Up, {250.0f, -200.0f});
        while (!FirstTruckOwned()) co_await Platform::WaitForEndOfFrame();
        // Stored as soon as the truck is owned, before the way back is shown. Leaving the game at
        // that point resumes with the first job. Within this run guideShow is still true, so the
        // next guide waits until the list has been closed.
        SetCurrentStep(GuideStep::FirstJob);
        CloseHelpPane();
    }
    // The showroom's way back: the list screen's close button.
    GameObject* close = TruckHeadList() ? TruckHeadList()->closeButton.get() : nullptr;
    CreateHelpPane("返回主界面", RectOf(close), PointType::Left, {50.0f, 0.0f});
    while (TruckHeadList() && Active(TruckHeadList()->gameObject())) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    guideShow = false;
}

// Waits for an active city (a career whose headquarters is not chosen yet
// has none) and points at the first one.
Platform::Coroutine MenuGuidePanel::PointAtHeadquarters() {
    while (!FirstActiveCityPoint()) co_await Platform::WaitForEndOfFrame();
    // Cannot be null: the loop above has just found a city, and nothing has yielded since.
    TaskCityPointUnit* city = FirstActiveCityPoint();
    CreateHelpPane("点击总部所在城市", RectOf(city->gameObject()), PointType::Up, {0.0f, -50.0f});
}

Platform::Coroutine MenuGuidePanel::GuideFirstJob() {
    guideShow = true;
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    while (!TaskMapActive()) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    // Real time, so the pause lasts the same whatever the game's time scale is.
    co_await Platform::WaitForSecondsRealtime(0.3);
    // Returns with the bubble still up; closing it is left to this coroutine once the info pane
    // shows.
    co_await StartCoroutine(PointAtHeadquarters());
    while (!InfoPaneShown()) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    co_await Platform::NextFrame();

    // Entered only when the city has no finished garage yet. Otherwise the pane is inactive and
    // the guide goes straight on to the city in use.
    if (auto* found = InfoCityPane<TaskInfoPaneUnitCityFound>(); found && Active(found->gameObject())) {
        co_await Platform::WaitForSecondsRealtime(0.3);
        // Looked up again because the pane may have changed during the wait.
        found = InfoCityPane<TaskInfoPaneUnitCityFound>();
        GameObject* build = found ? found->buyButton.get() : nullptr;
        CreateHelpPane("在总部城市建造第一个车库", RectOf(build), PointType::Down, {0.0f, 50.0f});
        while (found && found->buyButton && Active(found->buyButton.get())) co_await Platform::WaitForEndOfFrame();
        CloseHelpPane();
        GameObject* fast = found ? found->fastButtonLayout.get() : nullptr;
        // Stays up until the whole pane goes away, whether the building was sped up or simply
        // finished.
        CreateHelpPane("您可以使用金条快速完成建造", RectOf(fast), PointType::Down, {0.0f, 50.0f});
        while (found && Active(found->gameObject())) co_await Platform::WaitForEndOfFrame();
        CloseHelpPane();
        co_await Platform::WaitForSecondsRealtime(0.3);
    }

    auto* inUse = InfoCityPane<TaskInfoPaneUnitCityInUse>();
    if (!inUse || !Active(inUse->gameObject())) {
        // Giving up is not the end of the guide: the step is unchanged, so StepCheck starts this
        // coroutine from the beginning on a later frame.
        guideShow = false;
        co_return;
    }
    // The manager pane can be open in place of the order list; the player is first led through it,
    // and the guide goes on when it closes.
    if (inUse->managerPane && Active(inUse->managerPane->gameObject())) {
        CreateHelpPane("点击这里进入该城市的订单列表", ParentRect(inUse->managerPane->upGradeButton.get()), PointType::Down,
                       {0.0f, 50.0f});
        while (inUse && inUse->managerPane && Active(inUse->managerPane->gameObject()))
            co_await Platform::WaitForEndOfFrame();
        CloseHelpPane();
    }
    co_await Platform::NextFrame();

    InUseCityTaskListPane* list = TaskList();
    if (!list || !Active(list->gameObject())) {
        guideShow = false;
        co_return;
    }
    co_await Platform::WaitForSecondsRealtime(0.3);
    // Fetched again after the wait; the pointer from before it may be out of date.
    list = TaskList();
    // With no orders there is no first row, and the bubble is created without a target.
    GameObject* firstRow = list && !list->unitList.empty() && list->unitList.front() ? list->unitList.front()->gameObject() : nullptr;
    CreateHelpPane("请选择一个订单领取运输任务！订单每1小时刷新1次。", RectOf(firstRow), PointType::Right, {-300.0f, 0.0f});
    while (!(TaskList() && TaskList()->currentSelectUnit)) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    list = TaskList();
    CreateHelpPane("点击【自己运输】开始运输任务", RectOf(list ? list->startTaskButton.get() : nullptr), PointType::Down,
                   {-100.0f, 50.0f});
    while (InfoPaneShown()) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    // The step is not advanced here. While it remains FirstJob, a return to the menu with the job
    // still running starts GuideContinueFirstJob.
    guideShow = false;
}

Platform::Coroutine MenuGuidePanel::GuideContinueFirstJob() {
    guideShow = true;
    // Show sets isShow before it returns, so the wait below can start at once without missing the
    // talk.
    ShowGirlTalkWithBlack({"您有一个任务正在进行中,请继续将它完成吧"});
    while (talkGirl && talkGirl->IsShow()) co_await Platform::WaitForEndOfFrame();
    while (!TaskMapActive()) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    co_await Platform::WaitForSecondsRealtime(0.3);
    co_await StartCoroutine(PointAtHeadquarters());
    while (!InfoPaneShown()) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    co_await Platform::WaitForSecondsRealtime(0.3);
    InUseCityTaskListPane* list = TaskList();
    CreateHelpPane("点击继续任务", RectOf(list ? list->continuePane.get() : nullptr), PointType::Down, {0.0f, 100.0f});
    co_await Platform::NextFrame();
    // A function and not a stored pointer, so each poll asks the menu for the panel as it is at
    // that moment.
    auto currentJob = [] {
        MenuCanvas* menu = Canvas();
        return menu && menu->currentJobPanel ? menu->currentJobPanel.get() : nullptr;
    };
    while (!(currentJob() && Active(currentJob()->gameObject()))) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    co_await Platform::WaitForSecondsRealtime(0.5);
    CurrentJobPanel* panel = currentJob();
    CreateHelpPane("点击继续任务", RectOf(panel ? panel->continueButton.get() : nullptr), PointType::Down, {0.0f, 100.0f});
    co_await Platform::NextFrame();
    while (currentJob() && Active(currentJob()->gameObject())) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    guideShow = false;
}

Platform::Coroutine MenuGuidePanel::GuideAddSkill() {
    guideShow = true;
    co_await Platform::NextFrame();
    // Two lines, so two taps pass before the wait below ends and the hide action removes the black
    // view.
    ShowGirlTalkWithBlack({"接下来的运输任务需要一些特殊技能", "请前往技能中心学习相关技能"});
    while (talkGirl && talkGirl->IsShow()) co_await Platform::WaitForEndOfFrame();
    co_await Platform::NextFrame();
    while (!SkillScreenActive()) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();

    // Valuable goods: the entry, then its first level.
    CreateHelpPane("点击贵重货物技能", RectOf(SkillEntry(0)), PointType::Down, {0.0f, 100.0f});
    // The first entry asks for a tap as well as the selection. If it is already selected when the
    // screen opens, the selection alone would close the bubble before it could be read.
    co_await Platform::WaitForEndOfFrame();
    while (!(Tapped() && SkillSelected(0))) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    co_await Platform::NextFrame();
    while (PlayerSkillLevel(0) <= 0) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    while (WarningPopUpPanel::isShow()) co_await Platform::WaitForEndOfFrame();

    // Timely and fragile goods: the entry, then the upgrade button.
    const char* entries[] = {"点击及时运输技能", "点击易碎货物技能"};
    // Types 1 and 2 match the skill ids, while the captions start at index 0, hence type - 1. A
    // skill already learnt passes its level wait immediately, but its entry still has to be
    // selected.
    for (int type = 1; type <= 2; ++type) {
        CreateHelpPane(entries[type - 1], RectOf(SkillEntry(type)), PointType::Down, {0.0f, 100.0f});
        while (!SkillSelected(type)) co_await Platform::WaitForEndOfFrame();
        CloseHelpPane();
        // Read again on each round, since the waits in between can outlast the earlier pointer.
        SkillViewPanel* screen = SkillScreen();
        CreateHelpPane("点击升级该技能", RectOf(screen && screen->btnFenPei ? screen->btnFenPei->gameObject() : nullptr),
                       PointType::Down, {0.0f, 100.0f});
        while (PlayerSkillLevel(type) <= 0) co_await Platform::WaitForEndOfFrame();
        CloseHelpPane();
        while (WarningPopUpPanel::isShow()) co_await Platform::WaitForEndOfFrame();
    }

    // The way back: the skills screen's own close button (the top bar's
    // back button does not close this screen).
    SkillViewPanel* screen = SkillScreen();
    CreateHelpPane("返回主界面", RectOf(screen ? screen->closeButton.get() : nullptr), PointType::Left, {50.0f, 0.0f});
    while (SkillScreenActive()) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    ShowGirlTalkWithBlack({"技能学习完了，继续领取新的订单任务吧"});
    while (talkGirl && talkGirl->IsShow()) co_await Platform::WaitForEndOfFrame();
    // Stored only after the closing talk. Leaving earlier starts the skill guide over, and the
    // levels already gained then let their waits pass.
    SetCurrentStep(GuideStep::CityLevelGuide);
    guideShow = false;
}

// Puts up no bubble of its own. It holds guideShow until the staff centre is open, so no other
// guide starts meanwhile, and then clears any bubbles that are still up.
Platform::Coroutine MenuGuidePanel::GuideStaffCenter() {
    guideShow = true;
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    while (!StaffCentreActive()) co_await Platform::WaitForEndOfFrame();
    CloseHelpPane();
    guideShow = false;
}
