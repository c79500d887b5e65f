#pragma once
// Tarn::Template::SingletonSpawningComponent<T>: a manager that creates
// itself on first access. Instance() spawns a persistent object named
// "Singleton " + the full type name of T holding one T, unless the
// application is quitting or not running. An instance placed in a scene
// registers itself on wake exactly as a spawned one does; a second instance
// removes its own object.
#include "framework/templates/singleton_slot.h"
#include "platform/core/application.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Tarn::Template {

template <class T>
class SingletonSpawningComponent : public Platform::Behaviour {
public:
    // The registered instance, spawning it on first access; nullptr while
    // the application quits or is not running.
    static T* Instance() {
        if (exists) return uniqueInstance.get();
        HookApplication();
        if (applicationQuitting || Platform::Application::isQuitting() || !Platform::Application::isPlaying())
            return nullptr;
        Platform::GameObject* go = Platform::GameObject::Create("Singleton " + Platform::TypeName<T>());
        T* component = go->template AddComponent<T>();
        uniqueInstance = component;
        Platform::Object::DontDestroyOnLoad(go);
        exists = true;
        return component;
    }
    static T* Get() { return Instance(); }
    static bool Exists() { return exists; }
    static void SetExists(bool value) { exists = value; }

    void Awake() final { OnWake(); }
    void OnApplicationQuit() final {
        applicationQuitting = true;
        OnQuitting();
    }
    void OnDestroy() final { OnDestroyed(); }

protected:
    SingletonSpawningComponent() = default;

    virtual void OnWake() {
        HookApplication();
        detail::WakeSingleton(static_cast<T*>(this), uniqueInstance, exists);
    }

    virtual void OnQuitting() { applicationQuitting = true; }

    virtual void OnDestroyed() { detail::ReleaseSingleton(static_cast<T*>(this), uniqueInstance, exists); }

    static inline bool applicationQuitting = false;
    static inline Platform::Ref<T> uniqueInstance;

private:
    static inline bool exists = false;

    // Once per T: quitting sets the flag even when no instance exists, and a
    // new engine run (a fresh start of the app) starts not quitting.
    static void HookApplication() {
        static const bool hooked = [] {
            Platform::Application::AddQuitHook([] { applicationQuitting = true; });
            Platform::Engine::AddInitHook([] { applicationQuitting = false; });
            return true;
        }();
        (void)hooked;
    }
};

}  // namespace Tarn::Template
