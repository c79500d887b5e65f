/*
 * Checks how a driver roster is built from a text table, how seats, ownership and energy are
 * stored and read back, and how the showroom's figures and camera follow the selected driver. The
 * first tests call the manager and its driver records directly and compare the results with
 * PlayerPrefs or SaveStore. The showroom tests reuse that roster and add a camera rig and a row of
 * figures. There the roster comes first and runs a frame, so its drivers are numbered by the time
 * figures are matched to them.
 */
#include "vehicle/driver_manager.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "vehicle/cameras/cnt_focus_rotate_camera_controller.h"
#include "vehicle/driver_show_creater.h"
#include "vehicle_fixture.h"

using Platform::GameObject;
using Platform::PlayerPrefs;
using Platform::SaveStore;
using CameraPosition = CNTFocusRotateCameraController::CameraPosition;

namespace {

class DriverManagerTest : public VehicleTest::VehicleFixture {
protected:
    // Four drivers: two free, two priced.
    DriverManager* Roster() {
        DriverManager* roster = GameObject::Create("Drivers")->AddComponent<DriverManager>();
        // Each row holds a key, a price and two figure template names; a price of 0 makes the
        // driver free. Indices start at 0, so key 03 belongs to index 2.
        roster->CreateRoster("01;0;d1;s1\n02;0;d2;s2\n03;30;d3;s3\n04;50;d4;s4");
        Frame();  // the roster numbers its drivers at start
        return roster;
    }
};

TEST_F(DriverManagerTest, AFreshInstallSeatsTheFirstDriverAlone) {
    DriverManager* roster = Roster();
    EXPECT_EQ(roster->MainDriverData(), roster->driverDataList[0].get());
    EXPECT_EQ(roster->CopilotData(), nullptr);
    EXPECT_FLOAT_EQ(DataManager::PlayerEngrgy(), 100.0f);
    EXPECT_EQ(roster->driverDataList[3]->driverID, 3);
}

TEST_F(DriverManagerTest, FreeDriversAreOwnedWhateverIsStored) {
    DriverManager* roster = Roster();
    DriverData* free = roster->GetDriverData(1);
    DriverData* priced = roster->GetDriverData(2);
    free->SetHaveBuy(false);
    // The -1 fallback tells a stored 0 from a missing key: the refusal was written, yet HaveBuy
    // still answers true because the price is 0.
    EXPECT_EQ(PlayerPrefs::GetInt("DriverKey02HaveBuy", -1), 0);
    EXPECT_TRUE(free->HaveBuy());
    EXPECT_FALSE(priced->HaveBuy());
    priced->SetHaveBuy(true);
    PlayerPrefs::Reload();
    EXPECT_TRUE(priced->HaveBuy());
}

TEST_F(DriverManagerTest, EnergyIsClampedAndKeptInTheTypedStore) {
    DriverManager* roster = Roster();
    DriverData* driver = roster->GetDriverData(2);
    driver->SetEngrgy(150.0f);
    // Energy is held to 0..100 before it is saved, so 150 is stored as 100 and -5 as 0. The -1
    // fallback lies outside that range and would expose an unwritten key.
    EXPECT_FLOAT_EQ(SaveStore::Load<float>("DriverKey03Energy", -1.0f), 100.0f);
    driver->SetEngrgy(-5.0f);
    EXPECT_FLOAT_EQ(SaveStore::Load<float>("DriverKey03Energy", -1.0f), 0.0f);
    driver->SetEngrgy(61.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("DriverKey03Energy"));

    // A new record object (the next scene) reads the stored value once.
    SaveStore::Reload();
    DriverData fresh;
    // The storage key is built from keyID, so it has to be set before the first Engrgy call, which
    // loads the value and keeps it in the object.
    fresh.keyID = "03";
    EXPECT_FLOAT_EQ(fresh.Engrgy(), 61.5f);
    SaveStore::Save("DriverKey03Energy", 10.0f);
    EXPECT_FLOAT_EQ(fresh.Engrgy(), 61.5f);  // cached
}

struct RefillCase {
    int main;
    int copilot;
    float mainEnergy;
    float copilotEnergy;
    float mainAfter;
    float copilotAfter;
};

// The co-driver gains 100 minus the main driver's energy before the refill, clamped to 100. From
// 30 and 80 the gain is 70, and 150 is held to 100; from 90 and 40 it is 10, giving 50. The main
// driver's old value therefore has to be read before it is overwritten.
TEST_F(DriverManagerTest, FullEnergyGivesTheCoDriverWhatTheMainDriverLacked) {
    const RefillCase cases[] = {
        {0, 1, 30.0f, 80.0f, 100.0f, 100.0f},
        {0, 1, 90.0f, 40.0f, 100.0f, 50.0f},
        {-1, 1, 0.0f, 40.0f, 0.0f, 40.0f},  // no main driver: the co-driver is left alone
        {0, -1, 20.0f, 40.0f, 100.0f, 40.0f},  // no co-driver: only the main driver fills up
    };
    DriverManager* roster = Roster();
    for (const RefillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.main << "/" << c.copilot << " " << c.mainEnergy << "/" << c.copilotEnergy);
        DriverManager::SetMainDriverSelectID(c.main);
        DriverManager::SetCopilotSelectID(c.copilot);
        roster->GetDriverData(0)->SetEngrgy(c.mainEnergy);
        roster->GetDriverData(1)->SetEngrgy(c.copilotEnergy);
        roster->FullEnergy();
        EXPECT_FLOAT_EQ(roster->GetDriverData(0)->Engrgy(), c.mainAfter);
        EXPECT_FLOAT_EQ(roster->GetDriverData(1)->Engrgy(), c.copilotAfter);
    }
}

TEST_F(DriverManagerTest, SeatsAndIndicesOutsideTheRoster) {
    DriverManager* roster = Roster();
    DriverManager::SetCopilotSelectID(2);
    EXPECT_EQ(PlayerPrefs::GetInt("CopilotSelectID"), 2);
    // None is resolved to the co-driver here, not to null. In the other direction, GetDriverType
    // answers None for a driver in neither seat.
    EXPECT_EQ(roster->GetDriverData(DriverType::None), roster->GetDriverData(2));
    EXPECT_EQ(roster->GetDriverData(DriverType::Copilot), roster->GetDriverData(2));
    EXPECT_EQ(roster->GetDriverType(roster->GetDriverData(1)), DriverType::None);

    DriverManager::SetCopilotSelectID(0);  // the same driver in both seats
    EXPECT_EQ(roster->GetDriverType(roster->GetDriverData(0)), DriverType::MainDriver);

    DriverManager::SetMainDriverSelectID(9);  // a roster that got shorter
    EXPECT_EQ(roster->MainDriverData(), nullptr);
    // With no main driver to ask, the player's energy falls back to 100. GetSafeDriverData differs
    // from GetDriverData in that an index off either end gives the first driver.
    EXPECT_FLOAT_EQ(DataManager::PlayerEngrgy(), 100.0f);
    EXPECT_EQ(roster->GetDriverData(-1), nullptr);
    EXPECT_EQ(roster->GetSafeDriverData(9), roster->GetDriverData(0));
    EXPECT_EQ(roster->GetSafeDriverData(-3), roster->GetDriverData(0));
}

TEST_F(DriverManagerTest, RosterTableRowsAndTemplates) {
    DriverManager* roster = GameObject::Create("Drivers")->AddComponent<DriverManager>();
    GameObject* figure = GameObject::Create("figure");
    // The blank line and the one without separators are dropped. The last row is kept although its
    // price cannot be read: the price becomes 0, which makes that driver free. A template name the
    // lookup cannot resolve is logged and leaves a null template, but the row survives.
    roster->CreateRoster("01;0;seated;standing\n\nbroken\n02;x;;",
                         [&](const std::string& name) { return name == "standing" ? figure : nullptr; });
    ASSERT_EQ(roster->driverDataList.size(), 2u);
    EXPECT_EQ(roster->driverDataList[0]->Key(), "DriverKey01");
    EXPECT_EQ(roster->driverDataList[0]->driverShowPrefab.get(), figure);
    EXPECT_EQ(roster->driverDataList[0]->driverPrefab.get(), nullptr);
    EXPECT_EQ(roster->driverDataList[1]->needCoin, 0);
    EXPECT_TRUE(Platform::Debug::HistoryContains("no figure template seated"));
    EXPECT_TRUE(Platform::Debug::HistoryContains("price \"x\" is not a whole number"));
}

// The driver showroom with an orbit camera rig.
class DriverShowTest : public DriverManagerTest {
protected:
    void SetUp() override {
        DriverManagerTest::SetUp();
        roster = Roster();
        GameObject* rig = GameObject::Create("Rig");
        camera = GameObject::Create("OrbitCamera", rig->transform())->AddComponent<FocusRotateCamera>();
        controller = rig->AddComponent<CNTFocusRotateCameraController>();
        GameObject* shown = GameObject::Create("ShownTruck");
        camera->target = shown;
        camera->baseTarget = shown;
        // All six presets share one transform, so the tests tell them apart by currentPointID and
        // not by where the camera ends up.
        controller->targetPoints.assign(6, Platform::Ref<Platform::Transform>(shown->transform()));

        GameObject* start = GameObject::Create("Start");
        start->transform()->SetLocalPosition({10.0f, 0.0f, 5.0f});
        show = GameObject::Create("DriverShow")->AddComponent<DriverShowCreater>();
        show->startPoint = start->transform();
        Frame();
    }
    DriverManager* roster = nullptr;
    FocusRotateCamera* camera = nullptr;
    CNTFocusRotateCameraController* controller = nullptr;
    DriverShowCreater* show = nullptr;

    bool Shown(int i) const { return show->driverShows[i]->gameObject()->activeSelf(); }
};

TEST_F(DriverShowTest, TheRowHoldsOneHiddenFigurePerDriver) {
    ASSERT_EQ(show->driverShows.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Shown(i));
        EXPECT_EQ(show->driverShows[i]->driverData.get(), roster->GetDriverData(i));
    }
    // Figures stand one unit apart along x from the start point: 10 + 2 x 1 = 12 for index 2.
    EXPECT_EQ(show->driverShows[2]->transform()->localPosition(), Platform::Vector3(12.0f, 0.0f, 5.0f));
    // A figure turns to the orbit camera once it is first shown.
    show->Show();
    Frame();
    EXPECT_EQ(show->driverShows[0]->aimTarget.get(), camera->transform());
}

// An empty seat leaves currentSelectID alone but still brings up the row; a filled seat moves the
// selection to its driver. EndToSelect hides the row and stops the camera's lerp.
TEST_F(DriverShowTest, StartToSelectKeepsTheShownDriverWhenTheSeatIsEmpty) {
    show->currentSelectID = 3;
    show->StartToSelect(DriverType::Copilot);  // nobody in the co-driver's seat
    EXPECT_EQ(show->currentSelectID, 3);
    EXPECT_TRUE(Shown(0));
    show->StartToSelect(DriverType::MainDriver);
    EXPECT_EQ(show->currentSelectID, 0);
    EXPECT_EQ(show->currentSelectDriverData(), roster->GetDriverData(0));

    show->EndToSelect();
    EXPECT_FALSE(Shown(0));
    EXPECT_FLOAT_EQ(camera->lerpSpeed, 0.0f);
}

// ReflashCamera picks the view from the selected driver's seat. Index 0 gets the Driver preset and
// index 1 the Copilot one, and the standing figures of both are hidden. Index 3 has no seat, so
// the preset is dropped (-1) and the orbit camera aims at that figure from yaw 180.
TEST_F(DriverShowTest, CameraGoesToTheCabForSeatedDriversAndToTheRowForFreeOnes) {
    DriverManager::SetCopilotSelectID(1);
    show->StartToSelect(DriverType::MainDriver);

    show->currentSelectID = 0;
    show->ReflashCamera();
    EXPECT_EQ(controller->currentPointID, static_cast<int>(CameraPosition::Driver));
    show->currentSelectID = 1;
    show->ReflashCamera();
    EXPECT_EQ(controller->currentPointID, static_cast<int>(CameraPosition::Copilot));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));

    show->currentSelectID = 3;
    show->ReflashCamera();
    EXPECT_EQ(controller->currentPointID, -1);
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->target.get(), show->driverShows[3]->gameObject());
    EXPECT_FLOAT_EQ(camera->xRotate, 180.0f);
}

TEST_F(DriverShowTest, TheTKeyReturnsToTheDriverPreset) {
    Platform::Input::InjectKeyDown(Platform::KeyCode::T);
    Frame();
    EXPECT_EQ(controller->currentPointID, static_cast<int>(CameraPosition::Driver));
}

}  // namespace
