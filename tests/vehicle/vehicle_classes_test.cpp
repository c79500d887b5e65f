// The vehicle classes on flat ground, measured the way the test bench
// measures them (its acceleration and braking panels on the player's
// controls): 0 -> 60 km/h on full throttle, the braking distance from
// 100 km/h on full brake, and the top speed held on full throttle, for a
// family car, a city bus, a rigid lorry empty and loaded and a tractor with
// an empty and with a full trailer (and the other body classes). Prints the
// table; each figure must stay in the band of real vehicles of its class
// (data/README.md gives the figures aimed for).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "vehicle/test_bench/debug_vehicle_controller.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using VehiclePhysics::CarController;

namespace {

struct ClassFigures {
    float acc60 = 0.0f;     // s
    float brake100 = 0.0f;  // m, 0 when 100 km/h is never reached
    float top = 0.0f;       // km/h
    float to90 = 0.0f;      // s from a standstill, 0 when never
    float to100 = 0.0f;
    float tonnes = 0.0f;    // the whole rig
};

struct Band {
    float lo, hi;
    bool Holds(float v) const { return v >= lo && v <= hi; }
};

class VehicleClasses : public VehicleTest::DriveFixture {
protected:
    template <class T>
    T* Panel() {
        GameObject* go = GameObject::Create(TypeName<T>());
        auto* p = go->AddComponent<T>();
        p->root = GameObject::Create("Root", go->transform())->transform();
        return p;
    }
    static void Hold(const std::string& axis, float v) { InputMapping::InputManager::Hold(axis, v, 100000.0f); }
    static bool RunUntil(const std::function<bool()>& done, float limit, float* elapsed = nullptr) {
        for (float t = 0.0f; t < limit; t += 0.02f) {
            Engine::Step(0.02);
            if (done()) {
                if (elapsed) *elapsed = t + 0.02f;
                return true;
            }
        }
        return false;
    }

    // A fresh engine and ground with the vehicle (and its trailer) at rest.
    ClassFigures Measure(const char* id, float load, bool trailer) {
        Engine::Init();
        DriveFixture::SetUp();
        ClassFigures f;
        CarController* car = Spawn(id, load, trailer);
        // A full trailer carries the tractor's order: its load capacity.
        if (trailer && load > 0.0f) {
            car->attachedTrailer->SetPayload(config->GetTruckDataFromID(id)->LoadCapacity * 1000.0f);
            Step(1.0f);
        }
        f.tonnes = (car->rigid()->mass() +
                    (car->attachedTrailer ? car->attachedTrailer->GetComponent<Rigidbody>()->mass() : 0.0f)) /
                   1000.0f;
        auto* acc = Panel<DebugVehicleControllerAcc>();
        auto* dec = Panel<DebugVehicleControllerDec>();
        acc->Debug();
        Hold("Vertical", 1.0f);
        float t = 0.0f;
        EXPECT_TRUE(RunUntil([&] { return acc->state == DebugVehicleRunPanel::State::None; }, 200.0f, &t)) << id;
        f.acc60 = acc->t;
        float more = 0.0f;
        if (RunUntil([&] { return car->speed >= 90.0f; }, 300.0f, &more)) f.to90 = t + more;
        // On to 100 km/h, then the full brake: the distance from 100 to a standstill.
        if (RunUntil([&] { return car->speed >= 99.5f; }, 300.0f, &more)) {
            f.to100 = f.to90 + more;
            dec->Debug();
            Hold("Vertical", -1.0f);
            // Stopped: the run ends, or the held brake selects reverse at a standstill.
            EXPECT_TRUE(RunUntil(
                [&] { return dec->state == DebugVehicleRunPanel::State::None || car->direction == -1; }, 60.0f))
                << id;
            f.brake100 = dec->distance;
            InputMapping::InputManager::ClearHolds();
            Step(1.0f);
            Hold("Vertical", 1.0f);  // gas at a standstill selects first again
            Step(1.0f);
        }
        // Top speed: full throttle until it gains less than 0.5 km/h in 30 s.
        float best = car->speed, bestAt = 0.0f;
        for (float clock = 0.0f; clock < 600.0f && clock - bestAt < 30.0f; clock += 0.02f) {
            Engine::Step(0.02);
            if (car->speed > best + 0.5f) best = car->speed, bestAt = clock;
        }
        f.top = best;
        InputMapping::InputManager::ClearHolds();
        return f;
    }
};

TEST_F(VehicleClasses, FlatGroundFiguresStayInTheirClassBands) {
    struct Row {
        const char* label;
        const char* id;
        float load;
        bool trailer;
        Band acc60, brake100, top;
    };
    // Bands around published figures of real vehicles of each class.
    const Row rows[] = {
        {"family car", "8", 0.0f, false, {4.0f, 6.5f}, {35.0f, 45.0f}, {170.0f, 195.0f}},
        {"city bus", "15", 0.0f, false, {14.0f, 25.0f}, {50.0f, 70.0f}, {95.0f, 101.0f}},
        {"rigid lorry empty", "4", 0.0f, false, {8.0f, 14.0f}, {42.0f, 60.0f}, {95.0f, 101.0f}},
        {"rigid lorry loaded", "4", 1.0f, false, {18.0f, 32.0f}, {60.0f, 85.0f}, {95.0f, 101.0f}},
        {"tractor, empty trailer", "1", 0.0f, true, {9.0f, 15.0f}, {45.0f, 65.0f}, {95.0f, 101.0f}},
        {"tractor, full trailer", "1", 1.0f, true, {22.0f, 38.0f}, {72.0f, 100.0f}, {88.0f, 101.0f}},
        {"comfort saloon", "9", 0.0f, false, {3.5f, 6.0f}, {35.0f, 45.0f}, {180.0f, 210.0f}},
        {"off-roader", "11", 0.0f, false, {3.5f, 6.5f}, {35.0f, 48.0f}, {160.0f, 190.0f}},
        {"sports car", "13", 0.0f, false, {2.0f, 4.0f}, {33.0f, 42.0f}, {250.0f, 300.0f}},
        {"light truck loaded", "2", 1.0f, false, {8.0f, 16.0f}, {45.0f, 65.0f}, {95.0f, 101.0f}},
        {"medium truck loaded", "3", 1.0f, false, {14.0f, 26.0f}, {55.0f, 80.0f}, {95.0f, 101.0f}},
        {"coach", "16", 0.0f, false, {16.0f, 30.0f}, {55.0f, 80.0f}, {95.0f, 101.0f}},
    };
    std::printf("%-24s %7s %10s %12s %12s %8s %8s\n", "class", "mass", "0-60 km/h", "100-0 km/h", "top", "0-90",
                "0-100");
    ClassFigures figures[std::size(rows)];
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const ClassFigures f = figures[i] = Measure(r.id, r.load, r.trailer);
        std::printf("%-24s %5.1f t %9.1fs %11.1fm %7.1f km/h %7.1fs %7.1fs\n", r.label, f.tonnes, f.acc60, f.brake100,
                    f.top, f.to90, f.to100);
        EXPECT_TRUE(r.acc60.Holds(f.acc60)) << r.label << " 0-60 " << f.acc60;
        EXPECT_TRUE(r.brake100.Holds(f.brake100)) << r.label << " 100-0 " << f.brake100;
        EXPECT_TRUE(r.top.Holds(f.top)) << r.label << " top " << f.top;
    }
    // Goods make a truck slower and longer to stop; a full 40-tonne
    // tractor-trailer gets to motorway speed, slowly.
    EXPECT_GT(figures[3].acc60, figures[2].acc60 * 1.5f);
    EXPECT_GT(figures[3].brake100, figures[2].brake100 + 10.0f);
    EXPECT_GT(figures[5].acc60, figures[4].acc60 * 1.8f);
    EXPECT_GT(figures[5].brake100, figures[4].brake100 + 15.0f);
    EXPECT_GT(figures[5].to90, 45.0f);
    EXPECT_LT(figures[5].to90, 100.0f);
    EXPECT_GT(figures[1].acc60, figures[0].acc60 * 2.5f) << "a bus is no car";
}

}  // namespace
