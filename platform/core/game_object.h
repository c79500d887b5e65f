#pragma once
// Scene objects: GameObject, its Transform and its components.
#include <cstddef>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {

class GameObject;
class Transform;
class Behaviour;
struct Scene;

class Component;

namespace detail {
// What the engine's registry of one concrete component type knows: for each
// type a look-up asked about (by query number), where a component of this
// type holds its T (the offset from the Component), kNotA when it is none,
// kUnasked before the first look-up. A look-up by type reads it instead of
// casting.
struct TypeAnswers {
    static constexpr std::ptrdiff_t kUnasked = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MAX;
    std::vector<std::ptrdiff_t> offsets;
};
int NewTypeQuery();
template <class T>
int TypeQueryOf() {
    static const int query = NewTypeQuery();
    return query;
}
// The component as a T (as void*), or null.
template <class T>
void* CastTo(Component* c);
// Answers and remembers a query the type has not been asked yet (or casts a
// component outside the registries): c as a T, or null.
void* AnswerTypeQuery(Component* c, int query, void* (*cast)(Component*));
struct HookSetup;
// Sets which per-frame hooks a behaviour type overrides (behaviour.h).
template <class T>
void SetUpHooks(Component* c);
}  // namespace detail

class Component : public Object {
public:
    // Components are allocated from pools by size, so components of one type
    // sit next to each other in memory.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t align);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The component's name is its object's name.
    const std::string& name() const override;
    void SetName(const std::string& name) override;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    GameObject* gameObject_ = nullptr;

private:
    Cloner cloner_ = nullptr;
    detail::TypeAnswers* typeEntry_ = nullptr;  // the engine's registry of the component's type
    template <class T>
    friend T* ComponentCast(Component* c);
    friend void* detail::AnswerTypeQuery(Component* c, int query, void* (*cast)(Component*));
    friend class Object;
    friend class GameObject;
    friend class Engine;
    friend struct EngineAccess;
};

namespace detail {
template <class T>
void* CastTo(Component* c) {
    return static_cast<void*>(dynamic_cast<T*>(c));
}
}  // namespace detail

// c as a T, or null; answered from its type's registry (no cast walk).
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const int query = detail::TypeQueryOf<std::remove_const_t<T>>();
    if (const detail::TypeAnswers* a = c->typeEntry_)
        if (static_cast<size_t>(query) < a->offsets.size()) {
            const std::ptrdiff_t at = a->offsets[static_cast<size_t>(query)];
            if (at == detail::TypeAnswers::kNotA) return nullptr;
            if (at != detail::TypeAnswers::kUnasked) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + at);
        }
    return static_cast<T*>(detail::AnswerTypeQuery(c, query, &detail::CastTo<std::remove_const_t<T>>));
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}
// True when c is a T.
template <class T>
bool IsComponentOf(const Component* c) {
    if constexpr (std::is_same_v<T, Component>)
        return true;
    else
        return ComponentCast<T>(const_cast<Component*>(c)) != nullptr;
}

class Transform : public Component {
public:
    Transform() = default;
    // A copy keeps the local placement, never the place in the tree.
    Transform(const Transform& other)
        : Component(other),
          localPosition_(other.localPosition_),
          localRotation_(other.localRotation_),
          localScale_(other.localScale_) {}

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world placement (position, rotation and,
    // as far as it can, scale); otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Path look-up below this transform: "a/b/c", each step a direct child
    // by exact name, first match in child order.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        localDirty_ = true;
        MarkDirty();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        localDirty_ = true;
        MarkDirty();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        localDirty_ = true;
        MarkDirty();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulers, bool relativeToSelf = true);
    void Rotate(const Vector3& axis, float angle, bool relativeToSelf = true);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);

    // A watched transform reports each change of its world placement (its
    // own move or one above it) through onWatchedMoved as it happens; the
    // physics world watches the transforms of its static colliders so that
    // a step looks only at those that moved.
    void SetMoveWatched(bool watched) { moveWatched_ = watched; }
    static inline void (*onWatchedMoved)(Transform*) = nullptr;

    // Changes whenever the tree below (and including) this transform changes
    // shape: an object added, removed, moved in or out or reordered, shown
    // or hidden, or a component added or removed. The UI's layout pass reads
    // it instead of walking its canvases' trees every frame.
    uint64_t structureVersion() const { return structureVersion_; }
    // Changes whenever any transform of the process takes a new parent, so
    // that what a component found above itself (a collider's rigidbody) can
    // be kept until the tree is re-parented.
    static uint64_t parentingVersion() { return parentingClock_; }

private:
    friend class Object;
    friend class GameObject;
    friend class Engine;
    friend struct EngineAccess;
    // The world placement is cached and recomputed when this transform or
    // one above it moved. A dirty transform has only dirty descendants, so
    // marking stops where the subtree is dirty already.
    void MarkDirty() {
        if (!dirty_) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();
    void Refresh() const;  // recomputes the cache from the parent's
    // A change of shape here: this transform and every one above it take a
    // new structure version.
    void TouchStructure() {
        const uint64_t v = ++structureClock_;
        for (Transform* t = this; t; t = t->parent_) t->structureVersion_ = v;
    }
    static inline uint64_t structureClock_ = 0;
    static inline uint64_t parentingClock_ = 1;
    uint64_t structureVersion_ = 0;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;
    // How many children have a clean cache: marking a subtree dirty looks no
    // further than a transform whose children are all dirty already.
    mutable int cleanChildren_ = 0;
    mutable bool localDirty_ = true;  // local_ is out of date
    mutable Matrix4x4 local_;         // TRS of the local placement
    bool moveWatched_ = false;
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
};

class GameObject : public Object {
public:
    // A new empty object, a root of the scene being built or the active
    // scene, or a child of parent (local transform reset).
    static GameObject* Create(const std::string& name = "New Game Object", Transform* parent = nullptr);
    // The same with a transform of a subclass (a UI object's RectTransform).
    template <class TTransform>
    static GameObject* CreateWith(const std::string& name = "New Game Object", Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "CreateWith needs a Transform type");
        auto t = std::make_unique<TTransform>();
        if constexpr (std::is_copy_constructible_v<TTransform>)
            t->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<TTransform>(static_cast<const TTransform&>(c));
            };
        return CreateWithTransform(std::move(t), name, parent);
    }
    static GameObject* CreateWithTransform(std::unique_ptr<Transform> transform, const std::string& name,
                                           Transform* parent);
    // Active objects only, across loaded scenes. A name with '/' is a path
    // from a root object.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& tag);
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The scene the object's root belongs to.
    Scene scene() const;
    bool isPersistent() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = comp.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) detail::SetUpHooks<T>(raw);
        if constexpr (std::is_copy_constructible_v<T>)
            static_cast<Component*>(raw)->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        AttachComponent(std::move(comp));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->alive())
                if (T* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->alive())
                if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->transform_->parent() ? go->transform_->parent()->gameObject() : nullptr) {
            if (!includeInactive && !go->activeInHierarchy_) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Attaches a component made elsewhere; wakes it when the object is active.
    Component* AttachComponent(std::unique_ptr<Component> comp);

    void SetName(const std::string& name) override;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class Object;
    friend struct EngineAccess;
    GameObject() = default;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (c->alive())
                if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyScheduled_ = false;
    bool indexed_ = false;  // in the engine's name and tag indexes
    int sceneHandle_ = 0;  // meaningful on roots
    size_t slot_ = 0;      // index in the engine's object table
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->alive() || !original->gameObject()) return nullptr;
    const GameObject* go = original->gameObject();
    // The copy's matching component is the one of the same rank among the
    // components of type T.
    size_t rank = 0;
    for (auto& c : go->components()) {
        if (c.get() == original) break;
        if (IsComponentOf<T>(c.get())) ++rank;
    }
    GameObject* copy = Instantiate(go, parent, worldPositionStays);
    if (!copy) return nullptr;
    auto all = copy->GetComponents<T>();
    return rank < all.size() ? all[rank] : nullptr;
}

// Every live, active component of type T in the loaded scenes, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace Platform
