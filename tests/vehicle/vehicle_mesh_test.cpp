// The drawn vehicle: every shipped model wears its parts where its body is,
// the wheels turn and steer with the wheel colliders, the cab's steering
// wheel and lamps follow the controls, the paint follows the saved colour.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/mesh.h"
#include "vehicle/package/truck_trailer.h"
#include "vehicle/vehicle_body_spec.h"
#include "vehicle/vehicle_mesh.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace VehicleTest;

namespace {

class VehicleMeshTest : public DriveFixture {
protected:
    // The world bounds of every drawn part below the object, active or not.
    static Bounds DrawnBounds(GameObject* go) {
        Bounds all;
        bool first = true;
        for (auto* r : go->GetComponentsInChildren<MeshRenderer>(true)) {
            if (first) all = r->bounds();
            all.Encapsulate(r->bounds());
            first = false;
        }
        return all;
    }
    static MeshRenderer* Drawn(Transform* root, const std::string& path) {
        Transform* t = root->Find(path);
        return t ? t->GetComponent<MeshRenderer>() : nullptr;
    }
};

TEST_F(VehicleMeshTest, EveryShippedModelWearsItsPartsWithinItsBody) {
    GameObject* parent = GameObject::Create("Elsewhere");
    parent->transform()->SetPosition({100, 0, 50});
    for (const auto& rec : config->truckList) {
        VehicleBodySpec s = VehicleBodySpec::Get(VehicleBodySpec::KeyOf(*rec));
        GameObject* go = VehicleModelBuilder::Build(*rec, 0.0f, parent->transform());
        Transform* t = go->transform();
        // Drawn within the body's box; mirrors, bumpers and the stack reach a
        // little beyond it.
        Bounds b = DrawnBounds(go);
        EXPECT_NEAR(b.center.x, 100.0f, 0.1f) << rec->id;
        EXPECT_LE(b.size().x, s.width + 1.0f) << rec->id;
        EXPECT_GE(b.size().x, s.width) << rec->id;
        EXPECT_LE(b.size().z, s.length + 0.8f) << rec->id;
        EXPECT_GE(b.size().z, s.length) << rec->id;
        EXPECT_GE(b.min().y, -0.01f) << rec->id;
        EXPECT_LE(b.max().y, s.height + 0.5f) << rec->id;
        // A tyre on every wheel, the paint, the cab seen from either side.
        int wheels = 0;
        for (Transform* c : t->children())
            if (c->gameObject()->name().rfind("WheelModel_", 0) == 0) {
                ++wheels;
                EXPECT_NE(Drawn(c, "Tyre"), nullptr) << rec->id << " " << c->gameObject()->name();
            }
        EXPECT_EQ(wheels, 4 + 2 * s.extraRearAxles) << rec->id;
        EXPECT_NE(Drawn(t, "Body/Paint"), nullptr) << rec->id;
        EXPECT_NE(Drawn(t, "Cockpit_TPS/Glass"), nullptr) << rec->id;
        EXPECT_NE(Drawn(t, "Cockpit_FPS/Interior"), nullptr) << rec->id;
        // The named parts, with the children the body component lists.
        for (const char* holder : {"Mirrors", "Wipers"}) {
            ASSERT_NE(t->Find(holder), nullptr) << rec->id << " " << holder;
            EXPECT_GE(t->Find(holder)->childCount(), 2) << rec->id << " " << holder;
        }
        EXPECT_NE(t->Find("Exhaust"), nullptr) << rec->id;
        bool bus = rec->type == TCCarType::Bus;
        for (const char* part : {"LedScreenTop", "LedScreenBottom", "Wifi", "Multimedia"})
            EXPECT_EQ(t->Find(part) != nullptr, bus) << rec->id << " " << part;
        if (bus) {
            for (const char* door : {"Doors/Door0", "Doors/Door1"}) EXPECT_NE(Drawn(t, std::string(door) + "/Leaf"), nullptr) << rec->id;
        }
        Object::DestroyImmediate(go);
    }
}

TEST_F(VehicleMeshTest, LampsSitAtTheirEndsAndShowWithTheirLights) {
    auto* car = Spawn("4");
    Transform* t = car->transform();
    VehicleBodySpec s = VehicleBodySpec::Get(VehicleBodySpec::KeyOf(*config->GetTruckDataFromID("4")));
    struct Case {
        const char* light;
        float sign;  // +1 at the front, -1 at the back
    };
    for (Case c : {Case{"FrontLight", 1}, Case{"BackLight", -1}, Case{"BrakeLight", -1}, Case{"ReverseLight", -1}}) {
        MeshRenderer* lamp = Drawn(t, std::string(c.light) + "/Lamp");
        ASSERT_NE(lamp, nullptr) << c.light;
        float z = t->InverseTransformPoint(lamp->bounds().center).z;
        EXPECT_NEAR(z * c.sign, s.length * 0.5f, 0.1f) << c.light;
    }
    MeshRenderer* brake = Drawn(t, "BrakeLight/Lamp");
    car->externalController = true;  // the inputs go straight into the controller
    car->brakeInput = 1.0f;
    Frame(2);
    EXPECT_TRUE(brake->gameObject()->activeInHierarchy());
    car->brakeInput = 0.0f;
    Frame(2);
    EXPECT_FALSE(brake->gameObject()->activeInHierarchy());
}

TEST_F(VehicleMeshTest, TyresTurnAndSteerWithTheirWheelsAndSoDoesTheSteeringWheel) {
    auto* car = Spawn("4");
    Transform* t = car->transform();
    Transform* frontTyre = t->Find("WheelModel_FL/Tyre");
    Transform* rearTyre = t->Find("WheelModel_RL/Tyre");
    ASSERT_NE(frontTyre, nullptr);
    ASSERT_NE(rearTyre, nullptr);
    ASSERT_NE(car->SteeringWheel.get(), nullptr);
    EXPECT_NE(Drawn(car->SteeringWheel.get(), "Rim"), nullptr) << "the wheel the controller turns is the drawn one";
    // Full lock to the right: the front tyre's axle turns by the wheel's
    // steer angle about the vehicle's up axis, the rear one stays square.
    car->externalController = true;  // the inputs go straight into the controller
    car->steerInput = 1.0f;
    Step(1.0f);
    float steer = car->FrontLeftWheelCollider->steerAngle();
    ASSERT_GT(steer, 5.0f);
    auto yawOf = [&](Transform* tyre) {
        Vector3 axle = t->InverseTransformDirection(tyre->right());
        return std::atan2(-axle.z, axle.x) * Mathf::Rad2Deg;
    };
    EXPECT_NEAR(yawOf(frontTyre), steer, 1.0f);
    EXPECT_NEAR(yawOf(rearTyre), 0.0f, 1.0f);
    EXPECT_NE(car->SteeringWheel->localRotation(), Quaternion::identity);
    // Rolling forward turns the tyre about its axle: its up axis leaves the
    // vertical and its centre stays on the wheel.
    car->steerInput = 0.0f;
    Vector3 upBefore = rearTyre->up();
    car->gasInput = 1.0f;
    Step(0.5f);
    EXPECT_LT(Vector3::Dot(upBefore, rearTyre->up()), 0.99f);
    Vector3 p;
    Quaternion q;
    car->RearLeftWheelCollider->GetWorldPose(p, q);
    EXPECT_LT(Vector3::Distance(rearTyre->position(), p), 1e-3f);
}

TEST_F(VehicleMeshTest, ThePaintIsTheSavedHeadColourOnTheSharedHeadMaterial) {
    auto rec = config->GetTruckDataFromID("2");
    rec->SetHeadColor(Color(0.1f, 0.8f, 0.2f));
    GameObject* go = VehicleModelBuilder::Build(*rec);
    MeshRenderer* paint = Drawn(go->transform(), "Body/Paint");
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->sharedMaterial->color, Color(0.1f, 0.8f, 0.2f));
    // A repaint of the record's material shows on the model at once, cab included.
    ASSERT_EQ(paint->sharedMaterial, rec->headMaterial());
    EXPECT_EQ(Drawn(go->transform(), "Cockpit_TPS/CabPaint")->sharedMaterial, rec->headMaterial());
}

TEST_F(VehicleMeshTest, ATrailerIsDrawnWithItsWheelsAndAllWheelsOfASizeShareOneMesh) {
    auto* car = Spawn("1", 0.0f, true);
    ASSERT_TRUE(car->attachedTrailer);
    GameObject* trailer = car->attachedTrailer->gameObject();
    VehicleBodySpec s = VehicleBodySpec::Get("trailer");
    EXPECT_NE(Drawn(trailer->transform(), "Body/Cargo"), nullptr);
    Bounds b = DrawnBounds(trailer);
    EXPECT_NEAR(b.size().z, s.length, 0.3f);
    int tyres = 0;
    for (auto& w : car->attachedTrailer->wheelModels) {
        MeshRenderer* r = Drawn(w.get(), "Tyre");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetComponent<MeshFilter>()->mesh, VehicleMesh::WheelMesh(s.wheelRadius, 0.5f));
        ++tyres;
    }
    EXPECT_EQ(tyres, 2 * s.extraRearAxles);
}

}  // namespace
