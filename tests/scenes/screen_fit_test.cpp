// The driving display of the real game scene on every screen shape the game
// supports, phones from 16:9 to 21:9, 4:3 tablets and the shapes between
// (16:10, 3:2): every control, gauge and line lies wholly on the screen, no
// two of them overlap, the event and skip-parking buttons stay clear of the
// trip pages they open, the centre's name stays clear of the band the
// floating tips rise through, the radio panel opens clear of it all and
// the pause page covers it all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/popups/public_canvas.h"
#include "platform/core/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "support/menu_scene_fixture.h"

namespace screen_fit_test {

using Platform::Rect;
using Platform::UIDriver;

struct Shape {
    const char* name;
    int width, height;
};

class ScreenFit : public TestSupport::MenuSceneTest, public testing::WithParamInterface<Shape> {
protected:
    int width = 0, height = 0;  // the screen before the test
    void SetUp() override {
        TestSupport::MenuSceneTest::SetUp();
        width = Platform::Screen::width();
        height = Platform::Screen::height();
        Platform::Screen::SetResolution(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        TestSupport::MenuSceneTest::TearDown();
        Platform::Screen::SetResolution(width, height);
    }
    void EnterGameScene() {
        LoadMenu();
        for (const char* text : {"任务地图", "北京"}) {
            ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
            Seconds(1.0);
        }
        ASSERT_TRUE(UIDriver::TapPath("MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit1"))
            << UIDriver::lastError();
        Seconds(0.5);
        ASSERT_TRUE(UIDriver::TapText("开始任务")) << UIDriver::lastError();
        for (int i = 0; i < 600 && ActiveScene() != "BSGameScene"; ++i) Frame();
        ASSERT_EQ(ActiveScene(), "BSGameScene");
        Seconds(0.5);
        Platform::Canvas::ForceUpdateCanvases();
    }
    // The object's rectangle in screen pixels, shown or not ("Root/a/b").
    static Rect On(const std::string& path) {
        const size_t slash = path.find('/');
        Platform::GameObject* root = UIDriver::FindByPath(path.substr(0, slash));
        Platform::Transform* t = root ? root->transform()->Find(path.substr(slash + 1)) : nullptr;
        EXPECT_TRUE(t) << "no " << path;
        return t ? Platform::RectTransformUtility::ScreenRect(Platform::RectTransform::Of(t->gameObject())) : Rect::zero;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
               b.yMin() < a.yMax() - 0.5f;
    }
};

TEST_P(ScreenFit, TheDrivingDisplayFitsTheScreenWithNothingOverlapping) {
    EnterGameScene();
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    const std::string canvas = "GameCanvas/", hud = "GameCanvas/GamePanel/DriveHud/";
    const std::string event = "GameCanvas/TruckTriggerEvent/";
    // What the driving display shows, by where it sits in the scene. The
    // steering buttons and the wheel are alternatives (one control type
    // shows one of them).
    const std::vector<std::string> shown = {
        canvas + "GamePanel/PauseButton", canvas + "GamePanel/CruiseButton", canvas + "GamePanel/PhotoButton",
        canvas + "RadioButton", canvas + "GamePanel/CameraButton", event + "ReplenishButton", event + "EventButton",
        event + "SkipParking", hud + "Gas", hud + "Brake", hud + "Handbrake", hud + "SteerLeft", hud + "SteerRight",
        hud + "LeftIndicator", hud + "Hazard", hud + "RightIndicator", hud + "Horn", hud + "Lights", hud + "Wipers",
        canvas + "Dashboard/Gauges", canvas + "Dashboard/Speed", canvas + "Dashboard/Lamps",
        canvas + "GamePanel/ForfeitCaption", canvas + "GamePanel/Forfeit", canvas + "GamePanel/RemainDistance",
        canvas + "EffectPane/TopWarning", canvas + "OverPages/InfoLine", "MiniMapManager/MiniMapCanvas/MiniMapRoot"};
    std::vector<Rect> rects;
    for (const std::string& path : shown) {
        const Rect r = On(path);
        rects.push_back(r);
        EXPECT_TRUE(r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f)
            << path << " leaves the screen: " << r.ToString();
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << shown[i] << " overlaps " << shown[j];
    const Rect wheel = On(hud + "SteeringWheel");
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != hud + "SteerLeft" && shown[i] != hud + "SteerRight")
            EXPECT_FALSE(Overlap(wheel, rects[i])) << "the steering wheel overlaps " << shown[i];

    // The pages the event button opens leave it and the skip-parking button
    // in sight.
    for (const char* page : {"InfoPane", "ProgressPane", "ArrivePane"}) {
        const Rect r = On(event + page);
        EXPECT_TRUE(r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f)
            << page << " leaves the screen: " << r.ToString();
        EXPECT_FALSE(Overlap(r, On(event + "EventButton"))) << page << " covers the event button";
        EXPECT_FALSE(Overlap(r, On(event + "SkipParking"))) << page << " covers the skip-parking button";
    }

    // The radio panel, opened, covers none of them (the station rows scroll
    // inside its clipped list).
    ASSERT_TRUE(UIDriver::TapText("电台")) << UIDriver::lastError();
    Frame(2);
    Platform::Canvas::ForceUpdateCanvases();
    const Rect radio = On(canvas + "RadioPanel");
    EXPECT_TRUE(radio.xMin() >= -0.5f && radio.yMin() >= -0.5f && radio.xMax() <= w + 0.5f && radio.yMax() <= h + 0.5f)
        << "the radio panel leaves the screen: " << radio.ToString();
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_FALSE(Overlap(radio, rects[i])) << "the radio panel covers " << shown[i];
    ASSERT_TRUE(UIDriver::TapText("电台")) << UIDriver::lastError();
    Frame(2);

    // A floating tip rises 100 units from its template's place: the trip's
    // tips in the display's pane, the shared canvas's notices.
    Platform::GameObject* publicCanvas = PublicCanvas::Instance() ? PublicCanvas::Instance()->gameObject() : nullptr;
    ASSERT_TRUE(publicCanvas);
    const float units = publicCanvas->GetComponent<Platform::Canvas>()->scaleFactor();
    for (const std::string& path : {UIDriver::PathOf(publicCanvas) + "/TipPrefab", canvas + "EffectPane/TipPrefab"}) {
        Rect tip = On(path);
        tip = Rect::MinMaxRect(tip.xMin(), tip.yMin(), tip.xMax(), tip.yMax() + 100.0f * units);
        EXPECT_FALSE(Overlap(tip, On(canvas + "OverPages/InfoLine"))) << "the centre's name is drawn through " << path;
    }

    // The pause page covers the whole display, the minimap included.
    ASSERT_TRUE(UIDriver::TapText("暂停")) << UIDriver::lastError();
    Frame(2);
    Platform::Canvas::ForceUpdateCanvases();
    const Rect pause = On(canvas + "PausePanel");
    EXPECT_TRUE(pause.xMin() <= 0.5f && pause.yMin() <= 0.5f && pause.xMax() >= w - 0.5f && pause.yMax() >= h - 0.5f)
        << "the pause page's shade leaves part of the display uncovered: " << pause.ToString();
    auto order = [](const char* path) {
        Platform::GameObject* go = UIDriver::FindByPath(path);
        Platform::Canvas* c = go ? go->GetComponent<Platform::Canvas>() : nullptr;
        EXPECT_TRUE(c) << "no canvas " << path;
        return c ? c->sortingOrder() : 0;
    };
    EXPECT_GT(order("GameCanvas"), order("MiniMapManager/MiniMapCanvas")) << "the minimap is drawn over the pause page";
}

// The bus line's own parts of the display (the stop strip, the door, the
// passengers' pane, the equipment switches opened, the passengers' wishes
// and complaints, the fast-forward) sit clear of each other and of the
// trip's controls and the minimap.
TEST_P(ScreenFit, TheBusDisplayFitsTheScreenWithNothingOverlapping) {
    LoadMenu();
    for (const char* text : {"公交线路", "新建线路", "天安门东", "王府井", "东单", "保存线路"}) {
        ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
        Seconds(0.5);
    }
    // Without a scene changer the start button loads the game scene at
    // once: pressed as its click, outside a pointer's release.
    Platform::GameObject* start = UIDriver::ControlForText("开始");
    ASSERT_NE(start, nullptr);
    start->GetComponent<Platform::Button>()->onClick.Invoke();
    for (int i = 0; i < 600 && ActiveScene() != "BSGameScene"; ++i) Frame();
    ASSERT_EQ(ActiveScene(), "BSGameScene");
    Seconds(0.5);
    for (const char* text : {"空调", "电视", "WiFi"}) ASSERT_TRUE(UIDriver::TapText(text)) << text << ": " << UIDriver::lastError();
    Frame(2);
    Platform::Canvas::ForceUpdateCanvases();
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    const std::string canvas = "GameCanvas/", hud = "GameCanvas/GamePanel/DriveHud/", bus = "GameCanvas/BusHud/";
    const std::string event = "GameCanvas/TruckTriggerEvent/", people = "GameCanvas/BusPassengerUI/";
    // The bus's parts, every one of them on the screen.
    const std::vector<std::string> own = {
        bus + "BusStationShowPane", bus + "BusDoorButton", bus + "CarInfoPane", bus + "FastTimeButton",
        bus + "BusItem空调", bus + "BusItem空调/OpenPane", bus + "BusItem电视", bus + "BusItem电视/OpenPane",
        bus + "BusItemWiFi", bus + "BusItemWiFi/OpenPane", people + "DemandPane", people + "PassengerComplaintPopUp"};
    // The trip's controls that the bus line shows too.
    const std::vector<std::string> trip = {
        canvas + "GamePanel/PauseButton", canvas + "GamePanel/CruiseButton", canvas + "GamePanel/PhotoButton",
        canvas + "RadioButton", canvas + "GamePanel/CameraButton", event + "ReplenishButton", event + "EventButton",
        event + "SkipParking", hud + "Gas", hud + "Brake", hud + "Handbrake", hud + "SteerLeft", hud + "SteerRight",
        hud + "SteeringWheel", hud + "LeftIndicator", hud + "Hazard", hud + "RightIndicator", hud + "Horn",
        hud + "Lights", hud + "Wipers", canvas + "Dashboard/Gauges", canvas + "Dashboard/Speed",
        canvas + "Dashboard/Lamps", canvas + "GamePanel/ForfeitCaption", canvas + "GamePanel/Forfeit",
        canvas + "GamePanel/RemainDistance", canvas + "EffectPane/TopWarning", canvas + "OverPages/InfoLine",
        "MiniMapManager/MiniMapCanvas/MiniMapRoot"};
    std::vector<std::pair<std::string, Rect>> shown;
    for (const std::string& path : own) {
        shown.emplace_back(path, On(path));
        const Rect& r = shown.back().second;
        EXPECT_TRUE(r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f)
            << path << " leaves the screen: " << r.ToString();
    }
    for (const std::string& path : trip) {
        Platform::GameObject* go = UIDriver::FindByPath(path);
        if (go && go->activeInHierarchy()) shown.emplace_back(path, On(path));
    }
    for (size_t i = 0; i < own.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const std::string& a = shown[i].first;
            const std::string& b = shown[j].first;
            // A switch's own pane opens beside it.
            if (b.rfind(a + "/", 0) == 0) continue;
            EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
                << a << " " << shown[i].second.ToString() << " overlaps " << b << " " << shown[j].second.ToString();
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit,
                         testing::Values(Shape{"Phone16x9", 1280, 720}, Shape{"Phone18x9", 2160, 1080},
                                         Shape{"Phone19_5x9", 2340, 1080}, Shape{"Phone20x9", 2400, 1080},
                                         Shape{"Phone21x9", 2520, 1080}, Shape{"Tablet4x3", 1024, 768}, Shape{"Screen16x10", 1920, 1200},
                                         Shape{"Screen3x2", 2160, 1440},
                                         Shape{"Tablet4x3Large", 2048, 1536}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace screen_fit_test
