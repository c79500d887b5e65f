#pragma once
// Tarn::Template::SingletonComponent<T>: the one live manager of a kind in
// the loaded scenes, reachable without a search. T is the deriving class
// itself (class PublicCanvas : public SingletonComponent<PublicCanvas>).
//
// The first instance to wake is registered; any later instance that wakes
// while it lives removes its own whole object at the end of the frame. The
// registration is cleared when the registered instance is destroyed, so a
// manager lives and dies with its scene unless the deriving class makes its
// object persistent.
//
// Deriving classes put their wake and destroy work in OnWake / OnDestroyed
// and call the base operation there.
#include "framework/templates/singleton_slot.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Tarn::Template {

template <class T>
class SingletonComponent : public Platform::Behaviour {
public:
    // The registered instance, or nullptr. Never creates one.
    static T* Instance() { return uniqueInstance.get(); }
    static bool Exists() { return exists; }
    static void SetExists(bool value) { exists = value; }

    void Awake() final { OnWake(); }
    void OnDestroy() final { OnDestroyed(); }

protected:
    SingletonComponent() = default;

    virtual void OnWake() { detail::WakeSingleton(static_cast<T*>(this), uniqueInstance, exists); }
    virtual void OnDestroyed() { detail::ReleaseSingleton(static_cast<T*>(this), uniqueInstance, exists); }

    static inline Platform::Ref<T> uniqueInstance;

private:
    static inline bool exists = false;
};

}  // namespace Tarn::Template
