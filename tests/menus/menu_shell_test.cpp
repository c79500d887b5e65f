// The menu shell in the menu scene: the hub and its back order, the first
// entry's splash, buying the shown vehicle, the free-gift countdown, the
// current-job panes and the typed warning popups.
#include <gtest/gtest.h>

#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/tc_city_data_manager.h"
#include "menus/menu_canvases.h"
#include "scenes/ui_builders.h"
#include "career/screens/department_panel.h"
#include "menus/current_job_panes.h"
#include "menus/neighbours/tc_map_panel.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/truck_factory_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/ui/input_field.h"
#include "support/menu_scene_fixture.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/data_manager.h"
#include "vehicle/truck_config.h"

using namespace Platform;

namespace menu_shell_test {

// Runs the menu shell in the loaded menu scene: the hub with its top bar and vehicle purchase, the
// current job, the warning popups, and the naming and list panels. A typical test loads the scene,
// calls the button methods directly and lets Seconds or Frame carry the animations before it reads
// what is shown. Money, the job, the tutorial step and the gift countdown live in shared managers,
// so tests set them there and often check the stored value as well as the screen. Some panels are
// built by hand under the menu canvas.
class MenuShellTest : public TestSupport::MenuSceneTest {
protected:
    TruckFactoryPanel& Hub() { return *Menu().truckFactoryPanel; }
    JobDataObject& Job() { return *JobsDataManager::Instance()->jobDataObject; }
    WarningPopUpPanel& Warning() { return *Menu().warningPopUpPanel; }
    // Returns the index of the active pane, or -1 when all are off, and fails the test on a second
    // one, so each call also checks that the panes exclude each other.
    int ActivePane() {
        int found = -1;
        for (int i = 0; i < WarningPopUpPanel::kPaneCount; ++i)
            if (Warning().paneList[i]->activeSelf()) {
                EXPECT_EQ(found, -1) << "two panes at once";
                found = i;
            }
        return found;
    }
    void StartJob() {
        auto order = TCCityDataManager::Instance()->GetCityByName("北京")->TaskDataList()[0];
        Job().SetJob(order);
    }
};

TEST_F(MenuShellTest, TheSplashIsAskedOnlyAtTheRunsFirstEntryAfterFiveMinutesOfDriving) {
    // Exactly 300 s is not yet enough; the splash needs more than five minutes.
    struct Case {
        float driven;
        int asked;
    } cases[] = {{300.0f, 0}, {301.0f, 1}};
    for (const Case& c : cases) {
        // The flag is static, so it is set back to make each load count as the run's first entry;
        // without this the second case would ask for nothing.
        MenuCanvas::isFirst = false;
        DataManager::SetTotalTime(c.driven);
        LoadMenu();
        EXPECT_TRUE(Shown(&Hub())) << "the hub shows at the end of the first frame";
        EXPECT_EQ(AdManager::Instance()->splashRequests, c.asked) << c.driven;
        EXPECT_TRUE(MenuCanvas::isFirst);
        Menu().Init();  // a later entry of the run
        EXPECT_EQ(AdManager::Instance()->splashRequests, c.asked);
    }
}

TEST_F(MenuShellTest, BackInTheHubByPage) {
    LoadMenu();
    for (int page : {1, 2, 7}) {
        Hub().SetCurrentPage(page);
        Hub().BackButton();
        Seconds(0.5);
        EXPECT_EQ(Hub().currentPageType, 0) << page;
        EXPECT_FALSE(Shown(Hub().colorPane.get())) << page;
        EXPECT_FALSE(Shown(Hub().licensePane.get())) << page;
    }
    // On the shop page back leaves the hub.
    Hub().BackButton();
    Seconds(1.0);
    EXPECT_FALSE(Shown(&Hub()));
}

TEST_F(MenuShellTest, BackClosesOnlyTheTopmostOfTheMapAndTheDailyMissions) {
    LoadMenu();
    Map().Show();
    Seconds(1.0);
    ASSERT_TRUE(Shown(&Map()));
    // From its shop page the hub would leave on a back press, so its staying visible shows that
    // the map took the press.
    Menu().topPanel->BackButton();
    Seconds(1.0);
    EXPECT_FALSE(Shown(&Map()));
    EXPECT_TRUE(Shown(&Hub()));
    EXPECT_TRUE(Menu().topPanel->setButton->activeSelf());
}

TEST_F(MenuShellTest, TheTopBarShowsBackWhileTheHubsBottomIsHidden) {
    LoadMenu();
    Hub().downPane->Hide(true);
    Frame();
    EXPECT_TRUE(Menu().topPanel->backButton->activeSelf());
    EXPECT_FALSE(Menu().topPanel->setButton->activeSelf());
    // With an upgrade panel set, the bar offers neither button, although the bottom pane is still
    // hidden.
    Hub().upgradePanel = GameObject::Create("BusUpgrade");
    Frame();
    EXPECT_FALSE(Menu().topPanel->backButton->activeSelf());
    EXPECT_FALSE(Menu().topPanel->setButton->activeSelf());
}

TEST_F(MenuShellTest, BuyingWithExactlyThePriceLeavesNothing) {
    LoadMenu();
    auto truck = TruckConfig::Instance()->truckList[1];
    TruckShowCreater::Instance()->CreateTruck(truck->id);  // the showroom shows it
    Frame();
    // One unit short must change nothing; the exact price must pass, which leaves a balance of 0.
    // The pair fixes the comparison at its edge.
    DataManager::SetPlayerMoney(static_cast<float>(truck->payValue) - 1.0f);
    Hub().BuyButton();
    EXPECT_TRUE(PopUpPanel::IsShow());
    EXPECT_EQ(OneButton()->showText->text(), "抱歉，你的金钱不足");
    EXPECT_FALSE(truck->HaveBuy());

    DataManager::SetPlayerMoney(static_cast<float>(truck->payValue));
    Hub().BuyButton();
    EXPECT_EQ(DataManager::PlayerMoney(), 0.0f);
    EXPECT_TRUE(truck->HaveBuy());
    EXPECT_EQ(DataManager::SelectTruckID(), truck->id);
    EXPECT_EQ(Count("BuyTruck"), 1);
}

TEST_F(MenuShellTest, TheGiftCountdownRunsOnlyWhileItsEndLiesAhead) {
    CNPlayerDataManager::SetReceiveAwardCd(CNTimeDataManager::RealCurrentTimeSpan() - 10);
    LoadMenu();
    TruckMainViewPanel& show = *Hub().showPane;
    Seconds(2.0);
    EXPECT_FALSE(show.invoFlg);
    EXPECT_GT(CNPlayerDataManager::GetReceiveAwardCd(), 0) << "a past end is left as stored";

    CNPlayerDataManager::SetReceiveAwardCd(0);
    for (int slot = 0; slot < 4; ++slot) CNPlayerDataManager::SetReceiveAwardState(slot, 2);
    // Three seconds ahead of the pinned wall clock. Seconds moves engine time and leaves that
    // clock alone, so the test decides with Advance when the end is reached.
    CNPlayerDataManager::SetReceiveAwardCd(CNTimeDataManager::RealCurrentTimeSpan() + 3);
    show.onRefreshReceiveAward();
    Seconds(1.1);
    EXPECT_TRUE(show.invoFlg);
    EXPECT_EQ(show.timeLab->text(), "00时00分03秒");  // the pinned clock stands still
    // The clock now stands on the end itself; the next refresh stops the countdown and clears the
    // stored end to 0.
    WallClock::Advance(3);
    Seconds(1.1);
    EXPECT_FALSE(show.invoFlg);
    EXPECT_EQ(CNPlayerDataManager::GetReceiveAwardCd(), 0);
}

TEST(TruckMainViewPanelTest, TimeTextsPadEachPart) {
    EXPECT_EQ(TruckMainViewPanel::UpdateTime(59), "00:00:59");
    // The 61 s carry over into one minute and one second; in the next case, hours past 99 are
    // neither cut to two digits nor turned into days.
    EXPECT_EQ(TruckMainViewPanel::UpdateTime(3 * 3600 + 61), "03:01:01");
    EXPECT_EQ(TruckMainViewPanel::UpdateTime(123 * 3600), "123:00:00");
}

// ---- the current job ----

TEST(MenuCurrentJobPaneTest, GoodsConditionAndElapsedTime) {
    // The fraction is cut, not rounded, and a negative condition is shown as 0.
    EXPECT_EQ(MenuCurrentJobPane::GoodsHealthText(45.9f), "45%");
    EXPECT_EQ(MenuCurrentJobPane::GoodsHealthText(-3.0f), "0%");
    EXPECT_EQ(MenuCurrentJobPane::GoodsHealthText(100.0f), "100%");
    // 3659.9 becomes 3659 s, one hour and 59 s; the leftover seconds are dropped, so the minutes
    // stay at 00.
    EXPECT_EQ(CNTimeDataManager::SecondToStringHM(static_cast<int64_t>(3659.9f)), "01时00分");
}

TEST_F(MenuShellTest, TheCurrentJobPanelShowsTheJobAndGivingUpStaysInTheMenu) {
    LoadMenu();
    StartJob();
    Job().goodsHealth = 45.9f;
    CurrentJobPanel& panel = *Menu().currentJobPanel;
    panel.Show();
    Seconds(1.0);
    MenuCurrentJobPane& pane = *panel.jobPane;
    EXPECT_EQ(pane.goodsHealthText->text(), "45%");
    EXPECT_EQ(pane.giveUpMoneyText->text(), Platform::Format("{0:N0}", Job().jobsData->giveUpMoney));
    EXPECT_EQ(pane.rewardText->text(), Platform::Format("{0:N0}", Job().jobsData->reward));
    EXPECT_EQ(pane.startCityText->text(), Job().jobsData->fromCity);

    panel.GiveUpJob();
    Seconds(1.0);
    EXPECT_FALSE(Job().HaveJob());
    // The default "x" would come back if the key were missing, so this also shows that the job's
    // entry was overwritten and not just removed.
    EXPECT_EQ(PlayerPrefs::GetString("MissionJobData", "x"), "");
    EXPECT_EQ(Count("TaskEnd"), 1);
    EXPECT_FALSE(Shown(&panel));
    EXPECT_EQ(ActiveScene(), SceneConfig::MenuScene);
}

TEST_F(MenuShellTest, ContinuingSelectsTheJobsVehicleAndEntersTheGameScene) {
    LoadMenu();
    StartJob();
    Job().truckID = "3";
    Menu().currentJobPanel->StartJob();
    // The vehicle is selected at once, before the scene change; the game scene is checked after 3
    // s.
    EXPECT_EQ(DataManager::SelectTruckID(), "3");
    Seconds(3.0);
    EXPECT_EQ(ActiveScene(), SceneConfig::GameScene);
}

TEST_F(MenuShellTest, TheStartPanelCaptionFollowsTheJobAndItsButtonNeedsOne) {
    LoadMenu();
    GameObject* go = Scenes::UI::StretchedNode("MenuStartPanel", Menu().transform());
    auto* caption = Scenes::UI::AddText(go, "", {});
    auto* start = go->AddComponent<MenuStartPanel>();
    start->startText = caption;
    // The caption is refreshed by the panel itself, so a change of the job needs a frame before it
    // shows.
    Frame();
    EXPECT_EQ(caption->text(), "新任务");
    StartJob();
    Frame();
    EXPECT_EQ(caption->text(), "继续任务");
    Job().GiveUpJob();
    start->StartButton();
    Seconds(1.0);
    EXPECT_EQ(ActiveScene(), SceneConfig::MenuScene);
}

// ---- typed warnings ----

TEST_F(MenuShellTest, AWarningReplacesTheOpenPaneAndTheSubsidyHidesClose) {
    LoadMenu();
    WarningPopUpPanel::Show(WarningPopUpType::BuildGarageNotEnough);
    Frame();
    EXPECT_EQ(ActivePane(), 6);
    // A free text uses pane 0 and takes over from pane 6 within the same call, before a frame has
    // passed.
    WarningPopUpPanel::Show(std::string("技能点数不足"));
    EXPECT_EQ(ActivePane(), 0);
    EXPECT_EQ(Warning().normalText->text(), "技能点数不足");
    EXPECT_TRUE(WarningPopUpPanel::isShow());

    // An amount of 0 hides the whole diamond entry, hence the check below on the text's parent.
    // The close button is hidden as well while this pane is up.
    WarningCompanyUpgradePop::ShowGetReward(85000, 0, "恭喜公司注册成功！\n这是给您的创业补贴资金");
    EXPECT_EQ(ActivePane(), 7);
    EXPECT_FALSE(Warning().closeButton->activeSelf());
    EXPECT_EQ(Warning().companyUpgradePane->moneyText->text(), "85,000");
    EXPECT_FALSE(Warning().companyUpgradePane->diamondText->transform()->parent()->gameObject()->activeSelf());
    WarningPopUpPanel::Show(WarningPopUpType::AddWechat);
    // The next warning has to bring the close button back, or it would stay missing after the
    // subsidy.
    EXPECT_TRUE(Warning().closeButton->activeSelf());
}

TEST_F(MenuShellTest, TheFoundingSubsidyMovesTheTutorialOnlyFromItsFirstStep) {
    LoadMenu();
    WarningCompanyUpgradePop::Show();
    Warning().companyUpgradePane->OKButton();
    EXPECT_EQ(MenuGuidePanel::CurrentStep(), MenuGuidePanel::GuideStep::CityLevelGuide);
    // From a later step the same press must not throw the tutorial back, so a finished one stays
    // finished.
    MenuGuidePanel::SetCurrentStep(MenuGuidePanel::GuideStep::Finish);
    WarningCompanyUpgradePop::Show();
    Warning().companyUpgradePane->OKButton();
    EXPECT_EQ(MenuGuidePanel::CurrentStep(), MenuGuidePanel::GuideStep::Finish);
}

TEST_F(MenuShellTest, OutsideTheMenuAPlainWarningGoesToTheOneButtonPopup) {
    SceneManager::LoadScene(SceneConfig::GameScene, LoadSceneMode::Single);
    Frame(2);
    // The checks below depend on this: without a panel in the scene a typed warning is dropped,
    // while a free text moves to the common popup.
    ASSERT_EQ(WarningPopUpPanel::Instance(), nullptr);
    WarningPopUpPanel::Show(WarningPopUpType::AddWechat);  // nothing
    WarningPopUpPanel::Show(std::string("同城任务无法使用司机运输"));
    EXPECT_TRUE(PopUpPanel::IsShow());
    EXPECT_EQ(OneButton()->showText->text(), "同城任务无法使用司机运输");
}

TEST_F(MenuShellTest, TheDepartmentJumpClosesTheMapAndOpensTheTab) {
    LoadMenu();
    GameObject* go = Scenes::UI::StretchedNode("DepartmentPanel", Menu().transform());
    go->AddComponent<UIView>();
    auto* departments = go->AddComponent<DepartmentPanel>();
    departments->uiView = go->GetComponent<UIView>();
    // Hooked into the menu canvas so that the jump opens this bare panel, which has its view set
    // and starts inactive.
    Menu().departmentPanel = departments;
    go->SetActive(false);
    Map().Show();
    Seconds(1.0);
    WarningPopUpPanel::Show(WarningPopUpType::BuildGarageNotEnough);
    // Index 2 leads to the logistics tab. One press closes the warning and the map and opens the
    // departments, and the 3 s cover these changes.
    Warning().DepartmentButton(2);
    Seconds(3.0);
    EXPECT_FALSE(Shown(&Map()));
    EXPECT_TRUE(Shown(departments));
    EXPECT_EQ(departments->currentType, CNDepartmentType::Logistics);
    EXPECT_FALSE(WarningPopUpPanel::isShow());
}

}  // namespace menu_shell_test

namespace menu_shell_test {

TEST_F(MenuShellTest, TheFirstNamingPanelChecksItsFieldsAndWrapsTheLogos) {
    LoadMenu();
    GameObject* go = Scenes::UI::StretchedNode("RoleInfoPanel", Menu().transform());
    auto* role = go->AddComponent<RoleInfoPanel>();
    role->logoImage = go->AddComponent<Image>();
    for (int i = 0; i < 3; ++i) role->logoSprites.push_back(Sprite::Create("Logo" + std::to_string(i), 64, 64));
    // Three logos have indices 0 to 2: one back from 0 wraps to 2, one forward from 2 wraps to 0.
    // The first press is already stored before the form is submitted.
    role->LogoButton(-1);
    EXPECT_EQ(role->logoID, 2);
    EXPECT_EQ(DataManager::LogoID(), 2);
    role->LogoButton(1);
    EXPECT_EQ(role->logoID, 0);

    role->companyInputField = Scenes::UI::Node("Company", go->transform(), {100, 40})->AddComponent<InputField>();
    role->numberInputPane = Scenes::UI::Node("Number", go->transform(), {100, 40})->AddComponent<InputField>();
    role->SubmitButton();
    EXPECT_EQ(OneButton()->showText->text(), "请填写公司名称");
    role->companyInputField->SetText("远航物流");
    role->SubmitButton();
    EXPECT_EQ(OneButton()->showText->text(), "请填写车牌号");
    // The company name was filled in at this press, yet it is not stored until the plate number is
    // there as well.
    EXPECT_EQ(DataManager::CompanyName(), "");
    role->numberInputPane->SetText("A1234");
    role->SubmitButton();
    EXPECT_EQ(DataManager::CompanyName(), "远航物流");
    EXPECT_EQ(DataManager::PlayerLinenseNumber(), "·A1234");
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(OneButton()->showText->text(), "开启您的卡车之旅吧！");
}

TEST_F(MenuShellTest, TheListSwitcherShowsOneListAtATime) {
    LoadMenu();
    auto list = [&](const std::string& name) {
        GameObject* go = Scenes::UI::StretchedNode(name, Menu().transform());
        go->AddComponent<UIView>();
        go->SetActive(false);
        return go;
    };
    Menu().trailerListViewPanel = list("Trailers")->AddComponent<TrailerListViewPanel>();
    Menu().truckHeadListViewPanel = list("Heads")->AddComponent<TruckHeadListViewPanel>();
    GameObject* go = Scenes::UI::StretchedNode("CarMainViewPanel", Menu().transform());
    auto* switcher = go->AddComponent<CarMainViewPanel>();
    switcher->onInit(1);
    Seconds(0.5);
    EXPECT_TRUE(Shown(Menu().trailerListViewPanel.get()));
    EXPECT_FALSE(Shown(Menu().truckHeadListViewPanel.get()));
    switcher->onShowHead();
    Seconds(0.5);
    EXPECT_FALSE(Shown(Menu().trailerListViewPanel.get()));
    EXPECT_TRUE(Shown(Menu().truckHeadListViewPanel.get()));
    // Closing hides the list that is open as well as the switcher itself.
    switcher->onClose();
    Seconds(0.5);
    EXPECT_FALSE(Shown(Menu().truckHeadListViewPanel.get()));
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace menu_shell_test


namespace menu_shell_test {

TEST_F(MenuShellTest, TheFreeModeNeedsItsVehicleCount) {
    LoadMenu();
    // The menu scene's own passenger-task canvas, map and main menu.
    TCMenuCanvas* canvas = TCMenuCanvas::Instance();
    ASSERT_TRUE(canvas && canvas->mapPanel && canvas->mainPanel);
    TCMainPanel* main = canvas->mainPanel.get();

    main->MapButton(1);
    EXPECT_EQ(OneButton()->showText->text(), "拥有3辆车解锁");
    EXPECT_FALSE(Shown(canvas->mapPanel.get()));
    // Buys vehicles just until three are owned, the count being taken anew for each, so the second
    // press is tried at the exact minimum.
    for (auto& truck : TruckConfig::Instance()->truckList)
        if (TruckConfig::Instance()->TruckGetHaveNum() < 3) truck->SetHaveBuy(true);
    main->MapButton(1);
    Seconds(0.5);
    EXPECT_TRUE(Shown(canvas->mapPanel.get()));
    EXPECT_EQ(canvas->mapPanel->mode, 1);
}

}  // namespace menu_shell_test
