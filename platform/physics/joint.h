#pragma once
// Joints between a rigidbody on the joint's object and a connected body (or
// the world when none). Anchors are in each body's local space; with
// autoConfigureConnectedAnchor the connected anchor is taken where the
// anchor lies when the joint is built. Changing a value rebuilds the joint at
// the next step. A joint whose force passes breakForce is destroyed.
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody.h"

namespace Platform {

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

struct SoftJointLimit {
    float limit = 0.0f;  // degrees for angles, metres for the linear limit
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

// A spring pulling a degree of freedom back to the pose the joint was built
// in (N*m per radian for angles), with a damper on its speed (N*m*s per
// radian). Springs too stiff for the step are softened to stay stable.
struct JointDrive {
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
};

struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};

class Joint : public Behaviour {
public:
    ~Joint() override;
    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body) { connectedBody_ = body; Changed(); }
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(const Vector3& a) { anchor_ = a; Changed(); }
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& a) { connectedAnchor_ = a; autoConfigure_ = false; Changed(); }
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool a) { autoConfigure_ = a; Changed(); }
    // The joint's primary axis in the own body's local space.
    Vector3 axis() const { return axis_; }
    void SetAxis(const Vector3& a) { axis_ = a; Changed(); }
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float f) { breakForce_ = f; Changed(); }
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool e) { enableCollision_ = e; Changed(); }
    // The last step's force on the joint.
    Vector3 currentForce() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Joint() = default;
    Joint(const Joint& other);
    void Changed();

private:
    friend struct PhysicsWorldAccess;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_ = Vector3::zero;
    Vector3 connectedAnchor_ = Vector3::zero;
    bool autoConfigure_ = true;
    Vector3 axis_ = Vector3::right;
    float breakForce_ = Mathf::Infinity;
    bool enableCollision_ = false;
    void* impl_ = nullptr;
};

// Holds the two bodies in their relative pose at the time it is built.
class FixedJoint : public Joint {
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint&) = default;
};

// Turns about axis through anchor; with useLimits inside limits (degrees).
class HingeJoint : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint&) = default;
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool u) { useLimits_ = u; Changed(); }
    JointLimits limits() const { return limits_; }
    void SetLimits(const JointLimits& l) { limits_ = l; Changed(); }
    // The current angle about the axis, degrees.
    float angle() const;

private:
    bool useLimits_ = false;
    JointLimits limits_;
};

// Six degrees of freedom, each locked, limited or free. The angular X axis
// is axis(); Y is secondaryAxis(); Z their cross product.
class ConfigurableJoint : public Joint {
public:
    ConfigurableJoint() = default;
    ConfigurableJoint(const ConfigurableJoint&) = default;
    Vector3 secondaryAxis() const { return secondaryAxis_; }
    void SetSecondaryAxis(const Vector3& a) { secondaryAxis_ = a; Changed(); }
    ConfigurableJointMotion xMotion() const { return motion_[0]; }
    ConfigurableJointMotion yMotion() const { return motion_[1]; }
    ConfigurableJointMotion zMotion() const { return motion_[2]; }
    ConfigurableJointMotion angularXMotion() const { return motion_[3]; }
    ConfigurableJointMotion angularYMotion() const { return motion_[4]; }
    ConfigurableJointMotion angularZMotion() const { return motion_[5]; }
    void SetXMotion(ConfigurableJointMotion m) { motion_[0] = m; Changed(); }
    void SetYMotion(ConfigurableJointMotion m) { motion_[1] = m; Changed(); }
    void SetZMotion(ConfigurableJointMotion m) { motion_[2] = m; Changed(); }
    void SetAngularXMotion(ConfigurableJointMotion m) { motion_[3] = m; Changed(); }
    void SetAngularYMotion(ConfigurableJointMotion m) { motion_[4] = m; Changed(); }
    void SetAngularZMotion(ConfigurableJointMotion m) { motion_[5] = m; Changed(); }
    SoftJointLimit linearLimit() const { return linearLimit_; }
    void SetLinearLimit(const SoftJointLimit& l) { linearLimit_ = l; Changed(); }
    SoftJointLimit lowAngularXLimit() const { return lowX_; }
    void SetLowAngularXLimit(const SoftJointLimit& l) { lowX_ = l; Changed(); }
    SoftJointLimit highAngularXLimit() const { return highX_; }
    void SetHighAngularXLimit(const SoftJointLimit& l) { highX_ = l; Changed(); }
    SoftJointLimit angularYLimit() const { return limY_; }
    void SetAngularYLimit(const SoftJointLimit& l) { limY_ = l; Changed(); }
    SoftJointLimit angularZLimit() const { return limZ_; }
    void SetAngularZLimit(const SoftJointLimit& l) { limZ_ = l; Changed(); }
    // Springs and dampers on the turns: angular X about axis(), YZ about the
    // other two. A limited turn is held by its drive inside the limits and
    // stopped at them; a drive with no spring and no damper does nothing.
    JointDrive angularXDrive() const { return driveX_; }
    void SetAngularXDrive(const JointDrive& d) { driveX_ = d; Changed(); }
    JointDrive angularYZDrive() const { return driveYZ_; }
    void SetAngularYZDrive(const JointDrive& d) { driveYZ_ = d; Changed(); }

private:
    Vector3 secondaryAxis_ = Vector3::up;
    ConfigurableJointMotion motion_[6] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
    SoftJointLimit linearLimit_, lowX_, highX_, limY_, limZ_;
    JointDrive driveX_, driveYZ_;
};

}  // namespace Platform
