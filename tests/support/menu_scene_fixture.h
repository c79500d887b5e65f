#pragma once
// The real menu scene on a fresh data folder, with the wall clock pinned,
// the random source seeded and the analytics events recorded.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <string>
#include <vector>

#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/popups/public_canvas.h"
#include "framework/scene_flow/scene_config.h"
#include "menus/menu_canvas.h"
#include "vehicle/data_manager.h"
#include "menus/task_map_panel.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/wall_clock.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "platform/ui/ui.h"
#include "publisher/bw_analyst.h"
#include "scenes/build_list.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace TestSupport {

class MenuSceneTest : public EngineTest {
protected:
    TempDir dir{"tg-menu-"};
    std::vector<std::string> events;
    // Removed again at the end, so that no later test calls into this one.
    Platform::Handler<const std::string&> recordEvent{[this](const std::string& id) { events.push_back(id); }};

    void SetUp() override {
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
        Platform::WallClock::SetFixed(Platform::WallClock::FromLocal(2021, 3, 5, 10, 20, 0));
        EngineTest::SetUp();
        Platform::PlayerPrefs::Reload();
        Platform::SaveStore::Reload();
        DataManager::companyName.clear();  // the cache of an earlier test's store
        Platform::Debug::ClearHistory();
        Platform::Random::InitState(7);
        BWAnalyst::onEvent.Add(recordEvent);
        Scenes::RegisterBuildList();
    }
    void TearDown() override {
        BWAnalyst::onEvent.Remove(recordEvent);
        EngineTest::TearDown();
        Platform::WallClock::UseSystem();
    }

    // Loads the menu scene and runs its first frames (the hub shows).
    void LoadMenu() {
        Platform::SceneManager::LoadScene(SceneConfig::MenuScene, Platform::LoadSceneMode::Single);
        Frame(3);
    }
    static MenuCanvas& Menu() { return *MenuCanvas::Instance(); }
    static TaskMapPanel& Map() { return *Menu().taskMapPanel; }
    void OpenMap() {
        Map().Show();
        Seconds(1.0);
    }
    int Count(const std::string& id) const { return static_cast<int>(std::count(events.begin(), events.end(), id)); }

    static std::string ActiveScene() { return Platform::SceneManager::GetActiveScene().name(); }
    static PopUpPanel* OneButton() { return PublicCanvas::Instance()->popUpPanel.get(); }
    static PopUpTwoButtonPanel* TwoButton() { return PublicCanvas::Instance()->popUpTwoButtonPanel.get(); }
    static bool Shown(const Platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

}  // namespace TestSupport
