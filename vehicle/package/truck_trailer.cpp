#include "vehicle/package/truck_trailer.h"

#include "framework/templates/event_handler.h"
#include "platform/core/time.h"
#include "vehicle/package/car_controller.h"

namespace VehiclePhysics {

using namespace Platform;
using Tarn::Utility::EventHandler;

void TruckTrailer::AttachTrailer(CarController* controller) {
    if (!controller || !controller->alive() || controller == carController_.get()) return;
    if (attached()) DetachTrailer();
    if (TruckTrailer* other = controller->attachedTrailer.get()) other->DetachTrailer();
    Rigidbody* own = GetComponent<Rigidbody>();
    Rigidbody* tow = controller->rigid();
    if (!own || !tow) {
        Debug::LogWarning("TruckTrailer " + name() + ": the trailer and its tractor need rigid bodies");
        return;
    }
    auto* j = gameObject()->AddComponent<ConfigurableJoint>();
    j->SetConnectedBody(tow);
    j->SetAnchor(hitch);
    j->SetAxis(Vector3::right);
    j->SetSecondaryAxis(Vector3::up);
    j->SetXMotion(ConfigurableJointMotion::Locked);
    j->SetYMotion(ConfigurableJointMotion::Locked);
    j->SetZMotion(ConfigurableJointMotion::Locked);
    j->SetAngularXMotion(ConfigurableJointMotion::Limited);
    j->SetLowAngularXLimit({-pitchLimit});
    j->SetHighAngularXLimit({pitchLimit});
    j->SetAngularYMotion(ConfigurableJointMotion::Free);
    j->SetAngularZMotion(ConfigurableJointMotion::Limited);
    j->SetAngularZLimit({rollLimit});
    joint_ = j;
    carController_ = controller;
    controller->attachedTrailer = this;
    EventHandler::ExecuteEvent(controller->gameObject(), "OnAttachedTrailer", this);
}

void TruckTrailer::DetachTrailer() {
    CarController* controller = carController_.get();
    if (ConfigurableJoint* j = joint_.get()) Object::DestroyImmediate(j);
    joint_ = nullptr;
    carController_ = nullptr;
    if (!controller) return;
    if (controller->attachedTrailer.get() == this) controller->attachedTrailer = nullptr;
    EventHandler::ExecuteEvent(controller->gameObject(), "OnDetachTrailer", this);
}

void TruckTrailer::Start() {
    if (Rigidbody* rb = GetComponent<Rigidbody>(); rb && COM)
        rb->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
}

void TruckTrailer::FixedUpdate() {
    CarController* c = carController_.get();
    float brake = c ? std::max(c->brakeInput, c->handbrakeInput) : 1.0f;
    if (c && c->automaticGear && c->direction == -1) brake = std::max(c->gasInput, c->handbrakeInput);
    for (auto& w : wheels)
        if (w) {
            w->SetMotorTorque(0.0f);
            w->SetBrakeTorque(brake * brakeTorque);
        }
}

void TruckTrailer::Update() {
    for (size_t i = 0; i < wheels.size() && i < wheelModels.size(); ++i) {
        if (!wheels[i] || !wheelModels[i]) continue;
        Vector3 p;
        Quaternion q;
        wheels[i]->GetWorldPose(p, q);
        wheelModels[i]->SetPositionAndRotation(p, q);
    }
}

void TruckTrailer::OnDestroy() {
    if (attached()) DetachTrailer();
}

}  // namespace VehiclePhysics
