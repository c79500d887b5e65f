/*
 * Keeps the trailer, the goods models and the carried mass in step with the current job's goods
 * flag. TruckTrailerController compares the flag with its own attached state each frame; a change
 * shows or hides the trailer and runs the coupling, which places the trailer and matches its speed
 * before joining it to the tractor. The goods' mass then goes to the trailer part, or to the
 * truck's body through TruckGoodsLoad. UsePackageTrailer builds the coupling and wheel adapters,
 * and onRefreshTrailer swaps the trailer while keeping the attached state.
 */
#include "trip/truck_trailer_controller.h"

#include <cmath>

#include "framework/templates/event_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/truck_trailer.h"
#include "vehicle/vehicle_model_builder.h"

namespace {
// With no job manager (showroom, test scenes) the goods count as loaded.
bool JobGoodsOn() {
    JobsDataManager* jobs = JobsDataManager::Instance();
    if (!jobs) return true;
    return jobs->jobDataObject && jobs->jobDataObject->isGoodsLoad;
}
}  // namespace

float JobGoodsMassOnBoard() {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (!JobsDataManager::Instance() || !job || !job->isGoodsLoad || !job->jobsData) return 0.0f;
    const float tonnes = job->jobsData->JobGoodsWeight();
    // 12.5 tonnes become 12500 kg. A NaN must not get through: the callers' test fabs(payload -
    // kg) > 0.5 is false for NaN, so the old payload would stay on the vehicle.
    return std::isfinite(tonnes) && tonnes > 0.0f ? tonnes * 1000.0f : 0.0f;
}

PackageTrailerCoupling::PackageTrailerCoupling(VehiclePhysics::TruckTrailer* trailer,
                                               VehiclePhysics::CarController* tractor)
    : trailer_(trailer), tractor_(tractor) {}

void PackageTrailerCoupling::AttachTrailer() {
    VehiclePhysics::TruckTrailer* trailer = trailer_.get();
    VehiclePhysics::CarController* tractor = tractor_.get();
    if (!trailer || !tractor) return;
    VehicleModelBuilder::PlaceOnFifthWheel(trailer, tractor);
    Platform::Rigidbody* own = trailer->GetComponent<Platform::Rigidbody>();
    Platform::Rigidbody* tow = tractor->rigid();
    // The trailer takes over the tractor's velocity with no spin of its own, so the two bodies
    // have no relative speed when they are joined. A kinematic body is not driven by its velocity
    // and is skipped.
    if (own && tow && !own->isKinematic()) {
        own->SetVelocity(tow->velocity());
        own->SetAngularVelocity(Platform::Vector3::zero);
    }
    trailer->AttachTrailer(tractor);
}

void PackageTrailerCoupling::DetachTrailer() {
    if (VehiclePhysics::TruckTrailer* trailer = trailer_.get()) trailer->DetachTrailer();
}

PackageTrailerWheel::PackageTrailerWheel(Platform::WheelCollider* wheel) : wheel_(wheel) {}

float PackageTrailerWheel::suspensionDistance() const {
    return wheel_ ? wheel_->suspensionDistance() : 0.0f;
}

void PackageTrailerWheel::SetSuspensionDistance(float distance) {
    if (wheel_) wheel_->SetSuspensionDistance(distance);
}

void TruckTrailerController::UsePackageTrailer(VehiclePhysics::TruckTrailer* packageTrailer) {
    // wheelColliders and coupling are plain pointers into ownWheels_ and ownCoupling_, so both
    // sides are emptied together. A null argument ends here with no coupling and no wheels, while
    // trailer keeps its object.
    ownWheels_.clear();
    wheelColliders.clear();
    ownCoupling_.reset();
    coupling = nullptr;
    if (!packageTrailer) return;
    trailer = packageTrailer->gameObject();
    ownCoupling_ = std::make_unique<PackageTrailerCoupling>(packageTrailer, GetComponent<VehiclePhysics::CarController>());
    coupling = ownCoupling_.get();
    for (const auto& wheel : packageTrailer->wheels) {
        if (!wheel) continue;
        ownWheels_.push_back(std::make_unique<PackageTrailerWheel>(wheel.get()));
        wheelColliders.push_back(ownWheels_.back().get());
    }
}

void TruckTrailerController::Start() {
    if (trailer) trailer->SetActive(false);
}

void TruckTrailerController::SetAttached(bool value) {
    // Update calls this each frame; without this return the trailer would be placed and coupled
    // anew every time.
    if (value == attached_) return;
    attached_ = value;
    if (trailer) trailer->SetActive(value);
    if (!coupling) return;
    if (value)
        coupling->AttachTrailer();
    else
        coupling->DetachTrailer();
}

void TruckTrailerController::CarryGoods() {
    auto* part = trailer ? trailer->GetComponent<VehiclePhysics::TruckTrailer>() : nullptr;
    if (!part) return;
    // Both flags are needed: attached_ is set even when AttachTrailer returns early for want of a
    // trailer or tractor.
    const float kg = attached_ && part->attached() ? JobGoodsMassOnBoard() : 0.0f;
    // The half-kilogram margin spares a SetPayload per frame: 12500 against 12500.3 is left alone,
    // 12500 against 0 is passed on.
    if (std::fabs(part->payload - kg) > 0.5f) part->SetPayload(kg);
}

void TruckTrailerController::Update() {
    if (!trailer) return;
    SetAttached(JobGoodsOn());
    CarryGoods();
    // The player camera's chase distance and height follow the trailer.
    PlayerCamera* camera = PlayerCamera::Instance();
    if (!camera || !camera->chaseCamera) return;
    const bool towing = trailer->activeSelf();
    camera->chaseCamera->TPSDistance = towing ? trailerDistence : unTrailerDistence;
    camera->chaseCamera->TPSHeight = towing ? trailerHeight : unTrailerHeight;
}

void TruckTrailerController::onRefreshTrailer(Platform::GameObject* go, int) {
    if (!go) return;
    const Platform::Vector3 local = trailer ? trailer->transform()->localPosition() : Platform::Vector3::zero;
    go->transform()->SetParent(transform(), false);
    go->transform()->SetLocalPosition(local);
    if (trailer) {
        if (auto* part = trailer->GetComponent<VehiclePhysics::TruckTrailer>()) Platform::Object::DestroyImmediate(part);
        // Gone from the road at once, not at the end of the frame.
        trailer->SetActive(false);
        Platform::Object::Destroy(trailer.get());
    }
    // A new object without a TruckTrailer part stays uncoupled: these members remain empty, as
    // UsePackageTrailer is then not called.
    coupling = nullptr;
    wheelColliders.clear();
    trailer = go;
    // A new package trailer is coupled in the old one's place.
    if (auto* part = go->GetComponent<VehiclePhysics::TruckTrailer>()) UsePackageTrailer(part);
    go->SetActive(attached_);
    // SetAttached would return early here because the flag has not changed, so the new coupling is
    // joined directly.
    if (attached_ && coupling) coupling->AttachTrailer();
}

Platform::Coroutine TruckTrailerController::SetWheelCollider() {
    co_yield nullptr;
    std::vector<float> remembered;
    for (TripTrailerWheel* wheel : wheelColliders) {
        // A missing wheel stores 0 to keep the two lists aligned. The distances are given back by
        // index after the frame's end, so wheelColliders must not change in between.
        remembered.push_back(wheel ? wheel->suspensionDistance() : 0.0f);
        if (wheel) wheel->SetSuspensionDistance(0.0f);
    }
    co_await Platform::WaitForEndOfFrame();
    for (size_t i = 0; i < wheelColliders.size(); ++i)
        if (wheelColliders[i]) wheelColliders[i]->SetSuspensionDistance(remembered[i]);
}

Platform::Coroutine TruckTrailerController::onInitVehicle() {
    co_await Platform::WaitForSeconds(3.0);
    Tarn::Utility::EventHandler::ExecuteEvent(gameObject(), "InitDamageMesh");
}

void TruckGoodsLoad::Update() {
    auto* car = GetComponent<VehiclePhysics::CarController>();
    if (!car) return;
    const float kg = JobGoodsMassOnBoard();
    if (std::fabs(car->payload - kg) > 0.5f) car->SetPayload(kg);
}

void GoodsObjectController::Start() {
    // Collects the direct children once; a child added later does not follow the goods flag.
    // isShow starts true, so goods on board from the start cause no switch.
    meshs.clear();
    for (Platform::Transform* child : transform()->children()) meshs.emplace_back(child->gameObject());
}

void GoodsObjectController::Update() {
    PlayerController* player = PlayerController::Instance();
    bool wanted = player && player->isLoadGoods;
    // The player's own flag decides just when there is no job manager, so JobGoodsOn's fallback to
    // loaded is not reached here.
    if (JobsDataManager::Instance()) wanted = JobGoodsOn();
    if (wanted == isShow) return;
    isShow = wanted;
    for (const auto& mesh : meshs)
        if (mesh) mesh->SetActive(wanted);
}

void TruckTrailerGood::Start() {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (!job || !job->jobsData || job->jobsData->trailerTypeName != kFlatbed) return;
    std::string path = "model/trail/" + job->jobsData->goodsName;
    // Goods without a model of their own are shown as a wooden crate.
    if (!Platform::Prefabs::Has(path)) path = "model/trail/空木箱";
    Platform::GameObject* model = Platform::Prefabs::Instantiate(path, transform());
    if (!model) return;
    model->transform()->SetLocalPosition(Platform::Vector3::zero);
    model->transform()->SetLocalRotation(Platform::Quaternion::identity);
    model->transform()->SetLocalScale(Platform::Vector3::one);
}
