/*
 * Fills on-screen tables with live readings from the active player vehicle for several driving
 * tests. Each update first checks that the vehicle may be measured, then makes sure the right
 * number of cells exists and finally writes them. The acceleration, braking and steering panels
 * share a run that is armed as Ready, turns Running on a condition and sums time and distance. The
 * drop test has its own start with a timer, and the wheel table sizes itself from the axles
 * present.
 */
#include "vehicle/test_bench/debug_vehicle_controller.h"

#include <cmath>

#include "framework/utilities/transform_util.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/truck_trailer.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck.h"

using namespace Platform;
using Platform::Format;

namespace {
void Append(VehicleTrackData& d, const Vector3& p) {
    // A bounded track: the oldest points go first.
    if (d.positions.size() >= DebugVehicleController::kMaxTrackPoints) d.positions.erase(d.positions.begin());
    d.positions.push_back(p);
}
}  // namespace

VehiclePhysics::CarController* DebugVehicleController::Vehicle() {
    VehiclePhysics::CarController* c = VehiclePhysics::VehicleScene::activePlayerVehicle();
    // A vehicle that is disabled, not controllable or driven externally counts as none. The panels
    // then skip their update, leaving the last values on display.
    if (!c || !c->isActiveAndEnabled() || !c->canControl || c->externalController) return nullptr;
    return c;
}

void DebugVehicleController::CreateTexts(int num) {
    // This runs on every update, so the cells are rebuilt only when their number changes.
    if (static_cast<int>(cells.size()) == num) return;
    cells.clear();
    texts.clear();
    if (!root) return;
    // The loop walks a copy because destroying a child alters root's own list. Destruction has to
    // be immediate, or the search for Text components at the end would pick up the old cells as
    // well.
    for (Transform* child : std::vector<Transform*>(root->children())) Object::DestroyImmediate(child->gameObject());
    for (int i = 0; i < num; ++i) {
        GameObject* cell = cellTemplate ? Object::Instantiate(cellTemplate.get()) : nullptr;
        if (!cell) {
            cell = GameObject::Create("Cell");
            GameObject::Create("Label", cell->transform())->AddComponent<Text>();
            GameObject::Create("Value", cell->transform())->AddComponent<Text>();
        }
        cell->SetActive(true);
        TransformUtil::MakeChild(root.get(), cell);
        cells.push_back(cell);
    }
    for (Text* t : root->gameObject()->GetComponentsInChildren<Text>(true)) texts.push_back(t);
}

void DebugVehicleController::SetCell(int i, const std::string& label, const std::string& value) {
    // Cell i owns texts 2i and 2i + 1, so cell 3 writes to 6 and 7. A cell beyond those created is
    // ignored.
    size_t a = 2 * static_cast<size_t>(i), b = a + 1;
    if (b >= texts.size()) return;
    if (texts[a]) texts[a]->SetText(label);
    if (texts[b]) texts[b]->SetText(value);
}

void DebugVehicleController::OnUpdate() {
    if (!Vehicle()) return;
    CreateTexts();
    UpdateDebugContext();
}

// ---- run panels ----

const char* DebugVehicleRunPanel::StateName(State s) {
    switch (s) {
        case State::Ready: return "Ready";
        case State::Running: return "Running";
        default: return "None";
    }
}

void DebugVehicleRunPanel::Debug() {
    // Takes the active vehicle directly instead of through Vehicle(), so a run can be armed while
    // the player has no control. The first RunStep measures from the position taken here.
    VehiclePhysics::CarController* c = VehiclePhysics::VehicleScene::activePlayerVehicle();
    lastPosition = c ? c->transform()->position() : Vector3::zero;
    t = 0.0f;
    distance = 0.0f;
    state = State::Ready;
}

void DebugVehicleRunPanel::RunStep(VehiclePhysics::CarController* c) {
    Vector3 p = c->transform()->position();
    // This adds up the path travelled, not the gap between start and end: 3 m forward and 3 m back
    // make 6.
    distance += Vector3::Distance(p, lastPosition);
    lastPosition = p;
    t += Time::deltaTime();
}

void DebugVehicleRunPanel::UpdateDebugContext() {
    VehiclePhysics::CarController* c = Vehicle();
    if (!c) return;
    // The transition comes first, so the cells show the state and sums of this same frame.
    Transition(c);
    SetCell(0, "状态", StateName(state));
    SetCell(1, "时间", Format("{0:F2}", t));
    // The cast cuts off the fraction: 59.9 is shown as 59.
    SetCell(2, "速度", Format("{0} KMH", static_cast<int>(c->speed)));
    SetCell(3, "路程", Format("{0:F2} M", distance));
}

void DebugVehicleControllerAcc::Transition(VehiclePhysics::CarController* c) {
    // The frame that starts the run falls through and is already counted. The closing frame counts
    // as well, because RunStep precedes the target test: with a target of 100, a frame at 100.3 is
    // added and then ends the run.
    if (state == State::Ready && c->speed > 0.05f) state = State::Running;
    if (state != State::Running) return;
    RunStep(c);
    if (c->speed >= targetSpeed) state = State::None;
}

void DebugVehicleControllerDec::Transition(VehiclePhysics::CarController* c) {
    // Arm this one above startSpeed. With a startSpeed of 60 and a car doing 80, the panel waits
    // in Ready until the speed has dropped to 60 or less.
    if (state == State::Ready && c->speed <= startSpeed) state = State::Running;
    if (state != State::Running) return;
    RunStep(c);
    if (c->speed <= 0.05f) state = State::None;
}

void DebugVehicleControllerSteer::Debug() {
    DebugVehicleRunPanel::Debug();
    // The base call resets the sums and the state; the recorded track has to be emptied
    // separately.
    data = VehicleTrackData{};
}

void DebugVehicleControllerSteer::Transition(VehiclePhysics::CarController* c) {
    // The run begins near full steering input and has no end condition here, so it keeps recording
    // points until the state is changed elsewhere, for instance by arming it again.
    if (state == State::Ready && c->steerInput >= 0.9f) state = State::Running;
    if (state != State::Running) return;
    RunStep(c);
    Append(data, c->transform()->position());
}

// ---- drop test ----

void DebugVehicleControllerSuspension::DebugStart() {
    // A repeated start during a run is ignored; it would lift the car again and leave a second
    // timer running.
    if (state == State::Running) return;
    VehiclePhysics::CarController* c = VehiclePhysics::VehicleScene::activePlayerVehicle();
    data = VehicleTrackData{};
    lastPosition = c ? c->transform()->position() : Vector3::zero;
    t = 0.0f;
    distance = 0.0f;
    state = State::Running;
    if (c) {
        // The car is raised 4 units and rolled by 20 degrees so that it lands unevenly. Setting
        // all three angles also replaces its earlier heading and pitch.
        c->transform()->SetPosition(c->transform()->position() + Vector3::up * 4.0f);
        c->transform()->SetEulerAngles({0, 0, 20});
    }
    // The callback holds a Ref, so it does nothing if the panel is destroyed within the 5 seconds.
    Tweens::DelayedCall(5.0f, [self = Ref<DebugVehicleControllerSuspension>(this)] {
        if (self) self->DebugStop();
    });
}

void DebugVehicleControllerSuspension::UpdateDebugContext() {
    VehiclePhysics::CarController* c = Vehicle();
    if (!c) return;
    // Both reference points are looked up lazily and retried on each update until found. Time and
    // distance are counted meanwhile, but no track points are recorded.
    if (!debugSuspensionPoint)
        if (Truck* truck = c->GetComponent<Truck>(); truck && truck->cockpit)
            debugSuspensionPoint = truck->cockpit->debugSuspensionPoint;
    if (!fpsCamera)
        if (PlayerCamera* pc = PlayerCamera::Instance(); pc && pc->chaseCamera) fpsCamera = pc->chaseCamera->hoodCamera;
    if (state == State::Running) {
        Vector3 p = c->transform()->position();
        distance += Vector3::Distance(p, lastPosition);
        lastPosition = p;
        t += Time::deltaTime();
        // Stores the offset between the two points, so movement they share cancels out. Points at
        // (10, 2, 5) and (10, 1.5, 4) give (0, 0.5, 1).
        if (debugSuspensionPoint && fpsCamera) Append(data, debugSuspensionPoint->position() - fpsCamera->position());
    }
    SetCell(0, "状态", state == State::Running ? "Running" : "None");
    SetCell(1, "时间", Format("{0:F2}", t));
    SetCell(2, "速度", Format("{0} KMH", static_cast<int>(c->speed)));
    SetCell(3, "路程", Format("{0:F2} M", distance));
}

// ---- wheel table ----

int DebugVehicleControllerTire::CellCount(const VehiclePhysics::CarController* c) {
    if (!c) return 3;
    int extra = static_cast<int>(c->ExtraRearWheelsCollider.size());
    int trailer = 0;
    if (auto* t = c->attachedTrailer.get()) trailer = static_cast<int>(t->wheels.size());
    // Each pair of wheels takes 10 cells, five values per wheel; the 2 stands for the four main
    // wheels and the 3 for the closing gear, clutch and gas cells. With 4 extra and 6 trailer
    // wheels that is 10 * (2 + 2 + 3) + 3 = 73. Keep this in step with what UpdateDebugContext
    // writes.
    return 10 * (2 + extra / 2 + trailer / 2) + 3;
}

void DebugVehicleControllerTire::CreateTexts() { DebugVehicleController::CreateTexts(CellCount(Vehicle())); }

void DebugVehicleControllerTire::UpdateDebugContext() {
    VehiclePhysics::CarController* c = Vehicle();
    if (!c) return;
    int cell = 0;
    auto wheel = [&](WheelCollider* w, const std::string& n) {
        if (!w) {
            // A missing wheel still uses up its five cells, so the wheels after it keep their
            // places and the total agrees with CellCount.
            cell += 5;
            return;
        }
        SetCell(cell++, Format("{0}_motorTorque", n), Format("{0:F1}", w->motorTorque()));
        SetCell(cell++, Format("{0}_brakeTorque", n), Format("{0:F1}", w->brakeTorque()));
        SetCell(cell++, Format("{0}_rpm", n), Format("{0:F1}", w->rpm()));
        SetCell(cell++, Format("{0}_sprungMass", n), Format("{0:F1}", w->sprungMass()));
        SetCell(cell++, Format("{0}_steerAngle", n), Format("{0:F1}", w->steerAngle()));
    };
    wheel(c->FrontLeftWheelCollider.get(), "左前");
    wheel(c->FrontRightWheelCollider.get(), "右前");
    wheel(c->RearLeftWheelCollider.get(), "左后");
    wheel(c->RearRightWheelCollider.get(), "右后");
    auto pairs = [&](const std::vector<Ref<WheelCollider>>& list, const char* format) {
        if (list.size() <= 1) return;
        // An odd last wheel is left out, matching the integer division in CellCount. The axle
        // number counts from 0 within each list: wheels 2 and 3 are axle 1.
        for (size_t k = 0; k + 1 < list.size(); k += 2) {
            wheel(list[k].get(), Format(format, static_cast<int>(k / 2), "左"));
            wheel(list[k + 1].get(), Format(format, static_cast<int>(k / 2), "右"));
        }
    };
    pairs(c->ExtraRearWheelsCollider, "从动轮轴{0}_{1}");
    if (auto* t = c->attachedTrailer.get()) pairs(t->wheels, "挂车轴{0}_{1}");
    SetCell(cell++, "Gear", Format("{0}", c->currentGear));
    SetCell(cell++, "clutchInput", Format("{0:F1}", c->clutchInput));
    SetCell(cell++, "GasInput", Format("{0:F1}", c->gasInput));
}

void DebugVehicle::PrintSprungMass() {
    // Works from carController, not from the active player vehicle that the panels read.
    if (!carController) return;
    for (WheelCollider* w : carController->AllWheels())
        Debug::Log(Format("sprungMass = {0}", w->sprungMass()));
}
