#pragma once
// The scripted component: hooks called by the engine in its fixed order,
// routines and delayed calls by member function.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>

#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"

namespace Platform {

class Collider;
class Collision;

// The identity of a member function used by the delayed calls.
struct MethodKey {
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    const std::type_info* type = nullptr;
    bool operator==(const MethodKey& o) const { return bytes == o.bytes && type && o.type && *type == *o.type; }
    template <class M>
    static MethodKey Of(M method) {
        MethodKey k;
        static_assert(sizeof(M) <= sizeof(k.bytes), "member pointer too large");
        std::memcpy(k.bytes.data(), &method, sizeof(M));
        k.type = &typeid(M);
        return k;
    }
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const { return enabledState_; }

    // ---- routines ----
    // Runs the routine at once up to its first wait. Refused (with a log
    // line) when the object is inactive.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& routine);
    void StopAllCoroutines();

    // ---- delayed calls (scaled time) ----
    template <class T>
    void Invoke(void (T::*method)(), float delaySeconds) {
        ScheduleInvoke(MethodKey::Of(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds, -1.0f);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delaySeconds, float repeatRate) {
        ScheduleInvoke(MethodKey::Of(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds,
                       repeatRate);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(MethodKey::Of(method));
    }
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(MethodKey::Of(method));
    }
    bool IsInvoking() const;

protected:
    Behaviour() = default;
    // A copy keeps the enabled flag; it wakes, starts and routines anew.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_), hooks_(other.hooks_) {}

public:
    // ---- hooks, in the engine's order ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    // From the physics step.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(Collision* collision) {}
    virtual void OnCollisionStay(Collision* collision) {}
    virtual void OnCollisionExit(Collision* collision) {}

    // The per-frame hooks, as bits of the hook lists a behaviour can be on.
    enum : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllHooks = 7 };

private:
    friend class Engine;
    friend struct EngineAccess;
    friend struct detail::HookSetup;
    void ScheduleInvoke(MethodKey key, std::function<void()> fn, float delay, float repeat);
    void CancelInvokeKey(const MethodKey& key);
    bool IsInvokingKey(const MethodKey& key) const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;   // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
    bool destroyedState_ = false;  // OnDestroy ran
    bool camera_ = false;          // a Camera: listed among the enabled cameras
    uint8_t hooks_ = kAllHooks;    // hooks the type overrides (all when unknown)
    uint8_t listed_ = 0;           // hook lists it is on now
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

namespace detail {

// Whether T overrides a hook: the member pointer's class is the one that
// declared the hook last. A hook that T hides from view (declared private)
// counts as overridden.
#define TG_OVERRIDES_HOOK(T, Hook)                                                      \
    [] {                                                                                \
        if constexpr (requires { &T::Hook; })                                           \
            return !std::is_same_v<decltype(&T::Hook), void (Behaviour::*)()>;          \
        else                                                                            \
            return true;                                                                \
    }()

struct HookSetup {
    template <class T>
    static void Apply(Behaviour* b) {
        uint8_t mask = 0;
        if (TG_OVERRIDES_HOOK(T, FixedUpdate)) mask |= Behaviour::kFixedUpdateHook;
        if (TG_OVERRIDES_HOOK(T, Update)) mask |= Behaviour::kUpdateHook;
        if (TG_OVERRIDES_HOOK(T, LateUpdate)) mask |= Behaviour::kLateUpdateHook;
        b->hooks_ = mask;
    }
};
#undef TG_OVERRIDES_HOOK

template <class T>
void SetUpHooks(Component* c) {
    HookSetup::Apply<T>(static_cast<Behaviour*>(static_cast<T*>(c)));
}

}  // namespace detail

}  // namespace Platform
