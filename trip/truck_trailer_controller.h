#pragma once
// The trailer and goods on a truck: the trailer object is shown and coupled
// while the job's goods are on board (also goods loaded during the trip),
// the goods models follow the same flag, and the chase camera stands
// farther back with a trailer than without. The goods weigh what the order
// says while they are on board: on the coupled trailer, or on a rigid
// truck's own body (TruckGoodsLoad).
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

// The vehicle package's trailer part.
class TripTrailerCoupling {
public:
    virtual ~TripTrailerCoupling() = default;
    // Raise "OnAttachedTrailer" / "OnDetachTrailer" for the towing vehicle.
    virtual void AttachTrailer() = 0;
    virtual void DetachTrailer() = 0;
};

// One wheel collider of the trailer.
class TripTrailerWheel {
public:
    virtual ~TripTrailerWheel() = default;
    virtual float suspensionDistance() const = 0;
    virtual void SetSuspensionDistance(float distance) = 0;
};

namespace VehiclePhysics {
class CarController;
class TruckTrailer;
}  // namespace VehiclePhysics
namespace Platform {
class WheelCollider;
}

// The package's trailer part coupled to the truck's car controller. The
// trailer is put on the fifth wheel, straight behind the truck and moving
// with it, before it is coupled.
class PackageTrailerCoupling : public TripTrailerCoupling {
public:
    PackageTrailerCoupling(VehiclePhysics::TruckTrailer* trailer, VehiclePhysics::CarController* tractor);
    void AttachTrailer() override;
    void DetachTrailer() override;

private:
    Platform::Ref<VehiclePhysics::TruckTrailer> trailer_;
    Platform::Ref<VehiclePhysics::CarController> tractor_;
};

// A wheel collider of the trailer.
class PackageTrailerWheel : public TripTrailerWheel {
public:
    explicit PackageTrailerWheel(Platform::WheelCollider* wheel);
    float suspensionDistance() const override;
    void SetSuspensionDistance(float distance) override;

private:
    Platform::Ref<Platform::WheelCollider> wheel_;
};

// The mass of the current job's goods while they are on board, kg: the
// job's goods weight (JobsDataUnit::JobGoodsWeight, tonnes); 0 without a
// job and while nothing is loaded.
float JobGoodsMassOnBoard();

class TruckTrailerController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> trailer;
    float trailerDistence = 20.0f, trailerHeight = 6.0f;
    float unTrailerDistence = 20.0f, unTrailerHeight = 6.0f;
    std::vector<TripTrailerWheel*> wheelColliders;
    // The trailer part of the package on the trailer object.
    TripTrailerCoupling* coupling = nullptr;

    // Takes the package's trailer (a child of the truck) with its coupling
    // and wheels through the package.
    void UsePackageTrailer(VehiclePhysics::TruckTrailer* packageTrailer);

    bool Attached() const { return attached_; }
    void SetAttached(bool value);
    void onRefreshTrailer(Platform::GameObject* go, int id);
    // Over two frames: every wheel's suspension is lowered to 0 and then
    // given back its own remembered distance.
    Platform::Coroutine SetWheelCollider();
    Platform::Coroutine onInitVehicle();

    void Start() override;
    void Update() override;

private:
    bool attached_ = false;
    std::unique_ptr<TripTrailerCoupling> ownCoupling_;
    std::vector<std::unique_ptr<TripTrailerWheel>> ownWheels_;
    // The goods' mass onto the package trailer while it is coupled.
    void CarryGoods();
};

// A rigid truck's body carries the job's goods mass while they are on board.
class TruckGoodsLoad : public Platform::Behaviour {
public:
    void Update() override;
};

// Shows or hides the goods model's meshes (its child objects) by the job's
// goods flag.
class GoodsObjectController : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> meshs;
    bool isShow = true;
    void Start() override;
    void Update() override;
};

// Puts the goods model of a flatbed trailer in place.
class TruckTrailerGood : public Platform::Behaviour {
public:
    static constexpr const char* kFlatbed = "平板式半挂车";
    void Start() override;
};
