// The menu scene as the game builds it: every panel its components reach
// is placed, every call of the career data into the menus is bound while the
// scene lives (and unbound when it goes), the settings panel is the real one
// with its rows, and no name defines two classes anywhere in the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "career/data/career_menus.h"
#include "career/data/career_staff_roster.h"
#include "career/data/career_vehicles.h"
#include "career/data/coach_equipment.h"
#include "career/screens/daily_mission_panel.h"
#include "career/screens/department_panel.h"
#include "channels/authentication_manager.h"
#include "framework/settings/setting_units.h"
#include "menus/career_menu_links.h"
#include "menus/current_job_panes.h"
#include "menus/menu_back_key.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/select_area_panel.h"
#include "menus/task_city_widgets.h"
#include "menus/truck_factory_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/core/bindings.h"
#include "platform/core/scene_manager.h"
#include "publisher/ad_manager.h"
#include "publisher/interface_manager.h"
#include "support/menu_scene_fixture.h"
#include "vehicle/input/control_setting_base.h"
#include "vehicle/input/setting_slider_unit.h"

namespace menu_scene_test {

namespace fs = std::filesystem;

// Loads whole scenes and reads back the placed components, the Bindings table and the visible
// panels through the MenuCanvas and AuthenticationManager singletons. Tests that start in the menu
// call LoadMenu before they use Menu(), while the regional test starts in LoadingSceneYRD and
// reaches its menu through the login form. The last test loads no scene: it reads the headers of
// the source tree line by line and collects the files that define each class name.
class MenuSceneBuild : public TestSupport::MenuSceneTest {};

TEST_F(MenuSceneBuild, EveryPanelTheMenuReachesIsPlaced) {
    LoadMenu();
    MenuCanvas& m = Menu();
    struct Slot {
        const char* name;
        bool set;
    };
    // Each flag is taken once, when the array is built, and travels with its name. The loop below
    // can then report every empty slot in one run instead of stopping at the first.
    const Slot slots[] = {
        {"selectAreaPanel", bool(m.selectAreaPanel)},     {"taskMapPanel", bool(m.taskMapPanel)},
        {"staffCenterPanel", bool(m.staffCenterPanel)},   {"departmentPanel", bool(m.departmentPanel)},
        {"truckFactoryPanel", bool(m.truckFactoryPanel)}, {"companyInfoPanel", bool(m.companyInfoPanel)},
        {"currentJobPanel", bool(m.currentJobPanel)},     {"settingPanel", bool(m.settingPanel)},
        {"warningPopUpPanel", bool(m.warningPopUpPanel)}, {"topPanel", bool(m.topPanel)},
        {"receiveAwardPanel", bool(m.receiveAwardPanel)}, {"mainPanel", bool(m.mainPanel)},
        {"trailerListViewPanel", bool(m.trailerListViewPanel)},
        {"truckHeadListViewPanel", bool(m.truckHeadListViewPanel)},
        {"dailyMissionPanel", bool(m.dailyMissionPanel)},
    };
    for (const Slot& s : slots) EXPECT_TRUE(s.set) << "MenuCanvas::" << s.name << " is not placed";

    // This dereference relies on the slot check above, which does not stop the test: with an empty
    // truckFactoryPanel the failure is already recorded before this line is reached.
    TruckFactoryPanel& hub = *m.truckFactoryPanel;
    EXPECT_TRUE(hub.downPane && hub.leftPane && hub.rightPane && hub.showPane && hub.carShop);
    EXPECT_TRUE(m.topPanel->backButton && m.topPanel->setButton && m.topPanel->addWechatButton);
    // The hub's vehicle area and the shell's small panels.
    for (const char* type : {"TruckAnimator", "TovikMainPanel", "RoleInfoPanel", "CarMainViewPanel", "MoneyText",
                             "CoinText", "PlayerXPPane", "MenuBackKey", "AdManager", "BSMenuCanvas",
                             "TCMainPanel", "ControlSettingTruck", "BusShopPanel", "BusUpgradePanel",
                             "BusConfigList", "BSCityMapView"}) {
        // The search compares type names as text over every root object, and passes true to
        // include inactive children, since many panels are hidden when the menu opens.
        bool found = false;
        for (Platform::GameObject* root : Platform::SceneManager::GetActiveScene().GetRootGameObjects())
            for (Platform::Component* c : root->GetComponentsInChildren<Platform::Component>(true))
                found = found || c->GetTypeName() == type;
        EXPECT_TRUE(found) << type << " is not in the menu scene";
    }
    // The departments screen is the career's own, with its four tabs and cards.
    EXPECT_EQ(m.departmentPanel->tipsUnitList.size(), 4u);
    EXPECT_EQ(m.departmentPanel->infoUnitList.size(), 4u);
}

TEST_F(MenuSceneBuild, TheCareerDatasCallsIntoTheMenuAreBoundWhileTheSceneLives) {
    LoadMenu();
    using Platform::Bindings;
    // Both lookups must lead to the one CareerMenuLinks::Menu() object. Each side is cast to its
    // own interface first, because the addresses of two base parts of one object can differ.
    EXPECT_EQ(Bindings::Find<CareerMenus>(), static_cast<CareerMenus*>(&CareerMenuLinks::Menu()));
    EXPECT_EQ(Bindings::Find<CareerShops>(), static_cast<CareerShops*>(&CareerMenuLinks::Menu()));
    EXPECT_TRUE(Bindings::IsBound<CareerStaffRoster>());
    EXPECT_TRUE(Bindings::IsBound<CareerVehicles>());
    EXPECT_TRUE(Bindings::IsBound<CoachEquipment>()) << "the coach map prices coaches without the bus equipment";
    EXPECT_TRUE(InterfaceManager::AdvertRecordLent()) << "the advert record is not lent in the menu scene";

    // A refusal of the career data reaches the player as a warning popup.
    CareerMenu::ShowWarningText("部门等级不能超过公司等级");
    // The popup gets half a second of frames before it is read. Visibility and text are both
    // checked, as a panel could open and still show an older message.
    Seconds(0.5);
    EXPECT_TRUE(WarningPopUpPanel::isShow());
    EXPECT_EQ(Menu().warningPopUpPanel->normalText->text(), "部门等级不能超过公司等级");

    // Loading another scene in Single mode removes the menu. Afterwards CareerMenus must lead to
    // the Away() object and not to null, so a call made outside the menu still has a receiver.
    Platform::SceneManager::LoadScene(std::string("TransitionScene"), Platform::LoadSceneMode::Single);
    Frame(2);
    EXPECT_EQ(Bindings::Find<CareerMenus>(), static_cast<CareerMenus*>(&CareerMenuLinks::Away()))
        << "the menu's popups are gone with the menu";
}

TEST_F(MenuSceneBuild, TheTopBarOpensTheRealSettingsPanelWithItsRows) {
    LoadMenu();
    SettingPanel* panel = Menu().settingPanel.get();
    ASSERT_TRUE(panel);
    Menu().topPanel->SettingButton();
    Seconds(1.0);
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel->GetComponentsInChildren<SettingToggleUnit>().size(), 3u);
    EXPECT_EQ(panel->GetComponentsInChildren<ControllerTypeSetting>().size(), 4u);
    auto sliders = panel->GetComponentsInChildren<SettingSliderUnit>();
    // This has to stop the test on a wrong count, because the next lines index sliders[0], which
    // is undefined on an empty list.
    ASSERT_EQ(sliders.size(), 1u);
    EXPECT_TRUE(sliders[0]->controlSetting) << "the sensitivity row finds the scene's control settings";
    EXPECT_EQ(sliders[0]->titleText->text(), "左右按键灵敏度");
}

// The regional edition's loading scene as the game builds it: the real-name
// check with every panel and field it uses, the loading screen it lets go
// on, and the check surviving into the regional menu, which is the career
// menu with all of its bindings.
TEST_F(MenuSceneBuild, TheRegionalScenesAreWiredAndTheCheckOutlivesTheLoadingScreen) {
    Platform::SceneManager::LoadScene("LoadingSceneYRD", Platform::LoadSceneMode::Single);
    Frame(2);
    AuthenticationManager* auth = AuthenticationManager::Instance();
    ASSERT_NE(auth, nullptr);
    EXPECT_TRUE(auth->lg && auth->policyPanel && auth->popPanel && auth->touristP && auth->bg);
    Login& login = *auth->lg;
    EXPECT_TRUE(login.renZhengBtn && login.btnHideLogin && login.youkeLoginBtn && login.btnGoRenZheng &&
                login.btnReInput && login.quitGameBtn && login.userNameText && login.userIdText &&
                login.phoneNumberText && login.loginGroup && login.youkeGroup && login.errorTipsGroup &&
                login.renzhengBtn && login.renzhengTips);
    EXPECT_TRUE(login.renzhengBtn->GetComponent<LoginTipsHover>()) << "the tips follow the pointer";
    EXPECT_TRUE(auth->popPanel->desc && auth->touristP->desc);
    Platform::GameObject* loading = Platform::GameObject::Find("Canvas/Loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->GetComponent<LoadingYRD>());
    EXPECT_EQ(auth->sceneName, "MenuSceneYRD");
    // Exactly one listener is expected: 0 would mean that nothing waits for the check, and 2 that
    // something subscribed twice.
    EXPECT_EQ(auth->onStartLoading.count(), 1u) << "the loading screen waits for the check";
    EXPECT_TRUE(Shown(auth->lg.get())) << "no identity yet: the form";

    // The order follows the form: the login call brings up the policy panel, and only once that is
    // seen does onLoadScene start the way to the menu.
    login.onYouKeLogin();
    Seconds(0.5);
    ASSERT_TRUE(Shown(auth->policyPanel.get()));
    auth->onLoadScene();
    // Waits at most 20 times 0.5 s, that is 10 s, and leaves early once the menu is active. A load
    // that never finishes is reported by the assertion that follows.
    for (int i = 0; i < 20 && ActiveScene() != "MenuSceneYRD"; ++i) Seconds(0.5);
    ASSERT_EQ(ActiveScene(), "MenuSceneYRD");
    Frame(3);
    // The pointer was taken before the scene change, so equality shows that the same object
    // survived and was not replaced by a new one.
    EXPECT_EQ(AuthenticationManager::Instance(), auth) << "play time goes on being counted";
    ASSERT_NE(MenuCanvas::Instance(), nullptr);
    EXPECT_TRUE(Menu().settingPanel && Menu().departmentPanel && Menu().topPanel);
    EXPECT_EQ(Platform::Bindings::Find<CareerMenus>(), static_cast<CareerMenus*>(&CareerMenuLinks::Menu()));
}

// Every class or struct defined at namespace scope in the game's headers,
// by its qualified name: a name that two headers define breaks the
// one-definition rule.
TEST(OneClassPerName, NoNameDefinesTwoClasses) {
    // Three steps up from tests/scenes/menu_scene_test.cpp give the project root. The source tree
    // must therefore still be where it was compiled.
    const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path();
    // Both patterns are anchored to the start of the line, and the closing one depends on the
    // trailing namespace comment, so headers must keep that layout to be followed correctly.
    const std::regex open(R"(^namespace\s+([\w:]+)\s*\{)"), close(R"(^\}\s*//\s*namespace)");
    // Matches only unindented definitions with the opening brace on the same line. "class Foo
    // final : public Bar {" yields Foo, while "class Foo;", "struct A::B {" and "struct hash<Foo>
    // {" are passed over, as are indented nested types.
    const std::regex def(R"(^(?:class|struct)\s+(\w+)\b(?!::)(?!<)(?:\s+final)?\s*(?::[^;{]*)?\{)");
    std::map<std::string, std::vector<std::string>> where;
    for (const char* dir : {"framework", "publisher", "channels", "career", "vehicle", "world", "trip", "menus",
                            "scenes", "apps", "platform"}) {
        // Stops on a missing folder, where the directory iterator would otherwise throw.
        ASSERT_TRUE(fs::exists(root / dir)) << root / dir;
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            // The namespace stack starts empty for each header, so a namespace whose end was not
            // recognised cannot colour the names of the next file.
            std::vector<std::string> spaces;
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (std::regex_search(line, m, open)) {
                    spaces.push_back(m[1]);
                } else if (std::regex_search(line, close) && !spaces.empty()) {
                    // Reached only with a namespace open, since pop_back on an empty vector is
                    // undefined.
                    spaces.pop_back();
                } else if (std::regex_search(line, m, def)) {
                    // With Platform and Splines on the stack, Spline becomes
                    // Platform::Splines::Spline. A header that opens "namespace Platform::Splines
                    // {" in one line pushes a single entry and arrives at the same key, so both
                    // spellings are compared with each other.
                    std::string name;
                    for (const auto& s : spaces) name += s + "::";
                    where[name + m[1].str()].push_back(fs::relative(entry.path(), root).string());
                }
            }
        }
    }
    // Without a lower bound the test would pass when the patterns match nothing, because an empty
    // map holds no duplicates.
    EXPECT_GT(where.size(), 300u) << "the headers were not read";
    // Failures are added without stopping, so each repeated name is reported in the same run, with
    // its first two places.
    for (const auto& [name, files] : where)
        if (files.size() > 1) ADD_FAILURE() << name << " is defined in " << files[0] << " and " << files[1];
}

}  // namespace menu_scene_test
