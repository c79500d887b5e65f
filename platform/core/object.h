#pragma once
// Base of every engine object, and Ref<T>: a handle that reads as null once
// its object has been destroyed, so game code never holds a dangling pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Platform {

class Object;
class GameObject;
class Transform;

namespace detail {
// Shared by an object and every Ref to it; the object clears it when it dies.
struct Anchor {
    Object* ptr = nullptr;
};
// While an object tree is cloned, handles that point into the original tree
// are pointed at the clone (see Object::Instantiate).
inline void* g_cloneMap = nullptr;
std::shared_ptr<Anchor> RemapAnchorForClone(const std::shared_ptr<Anchor>& anchor);
inline std::shared_ptr<Anchor> RemapAnchor(const std::shared_ptr<Anchor>& anchor) {
    return g_cloneMap && anchor ? RemapAnchorForClone(anchor) : anchor;
}
}  // namespace detail

// The demangled type name with "::" shown as ".", as a full type name reads.
std::string DemangledName(const std::type_info& info);
template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

class Object {
public:
    Object();
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void SetName(const std::string& name) { name_ = name; }

    // True until the object is destroyed (immediately, or at the end of the
    // frame for a deferred destruction).
    bool alive() const { return anchor_->ptr != nullptr; }
    // The full name of the object's runtime type.
    std::string GetTypeName() const { return DemangledName(typeid(*this)); }

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

    // Destroy at the end of the frame (after the delay in scaled seconds).
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    // Destroy now.
    static void DestroyImmediate(Object* obj);
    // Keep a root object alive across single-mode scene loads.
    static void DontDestroyOnLoad(Object* obj);
    // A copy of the object tree: names, tags, layers, active flags, local
    // placement and every copy-constructible component. Handles inside the
    // tree that point into it are pointed at the copy. The copy's components
    // wake once the whole tree is built.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // Clones the component's object and returns the copy's matching component.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

protected:
    // Copies are made only by Instantiate: a new identity, the same name.
    Object(const Object& other);
    // Called by the engine when the object dies; clears every Ref.
    void ReleaseAnchor() { anchor_->ptr = nullptr; }
    friend class Engine;
    friend struct EngineAccess;

private:
    std::shared_ptr<detail::Anchor> anchor_;
    int instanceId_;
    std::string name_;
};

// A weak handle to an engine object. Reads as null once the object died.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) {
        if (obj) anchor_ = static_cast<const Object*>(obj)->anchor();
    }
    Ref(const Ref& other) : anchor_(detail::RemapAnchor(other.anchor_)) {}
    Ref& operator=(const Ref& other) {
        anchor_ = detail::RemapAnchor(other.anchor_);
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : anchor_(detail::RemapAnchor(other.anchor_)) {}

    T* get() const { return anchor_ && anchor_->ptr ? static_cast<T*>(anchor_->ptr) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator!=(std::nullptr_t) const { return get() != nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    // Any pointer the handle's type compares with, matched exactly so that
    // the conversion to T* does not make a second candidate.
    template <class U>
        requires std::is_convertible_v<U*, const T*>
    bool operator==(U* o) const {
        return get() == o;
    }

    void reset() { anchor_.reset(); }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Anchor> anchor_;
};

// True when the object exists and has not been destroyed.
inline bool IsAlive(const Object* obj) { return obj && obj->alive(); }

}  // namespace Platform
