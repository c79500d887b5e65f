// Engine objects: identities, handles, destruction, persistence, cloning,
// and the pools components are allocated from.
#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "platform/core/engine_state.h"

namespace Platform {

using namespace detail;

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    char* out = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : info.name();
    std::free(out);
    std::string result;
    result.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += name[i];
        }
    }
    return result;
}

namespace {
int g_nextInstanceId = 0;
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>()), instanceId_(++g_nextInstanceId) {
    anchor_->ptr = this;
}

namespace {
using CloneMap = std::unordered_map<const detail::Anchor*, std::shared_ptr<detail::Anchor>>;
}

std::shared_ptr<detail::Anchor> detail::RemapAnchorForClone(const std::shared_ptr<detail::Anchor>& anchor) {
    auto* map = static_cast<CloneMap*>(g_cloneMap);
    auto it = map->find(anchor.get());
    return it == map->end() ? anchor : it->second;
}

Object::Object(const Object& other) : instanceId_(++g_nextInstanceId), name_(other.name_) {
    // A clone takes the identity prepared for it, so handles copied into the
    // clone already point here.
    anchor_ = detail::RemapAnchor(other.anchor_);
    if (anchor_ == other.anchor_) anchor_ = std::make_shared<detail::Anchor>();
    anchor_->ptr = this;
}

Object::~Object() { anchor_->ptr = nullptr; }

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!IsAlive(obj)) return;
    auto& e = E();
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroyScheduled_ && delaySeconds <= 0.0f) return;
        if (delaySeconds <= 0.0f) go->destroyScheduled_ = true;
    }
    double at = delaySeconds > 0.0f ? e.time + delaySeconds : -std::numeric_limits<double>::infinity();
    e.deferred.push_back({obj->anchor(), at});
}

void Object::DestroyImmediate(Object* obj) {
    if (!IsAlive(obj)) return;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        EngineAccess::DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        EngineAccess::DestroyComponentNow(c);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!IsAlive(obj)) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + go->name());
        return;
    }
    if (go->sceneHandle_ == kPersistentHandle) return;
    EngineAccess::DetachFromParentOrScene(go);
    EngineAccess::AddRoot(go, kPersistentHandle);
}


GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!IsAlive(original)) return nullptr;
    if (parent && !parent->alive()) parent = nullptr;
    std::vector<GameObject*> sources;
    EngineAccess::CollectPreOrder(const_cast<GameObject*>(original), sources);
    CloneMap map;
    for (GameObject* src : sources) {
        map[src->anchor().get()] = std::make_shared<detail::Anchor>();
        for (auto& c : src->components_) map[c->anchor().get()] = std::make_shared<detail::Anchor>();
    }
    std::unordered_map<const GameObject*, GameObject*> copies;
    GameObject* root = nullptr;
    Engine::BuildScope scope;  // the copy wakes once it is whole
    void* savedMap = detail::g_cloneMap;
    detail::g_cloneMap = &map;
    try {
        for (GameObject* src : sources) {
            auto& e = E();
            std::unique_ptr<GameObject> holder(new GameObject());
            GameObject* go = holder.get();
            go->anchor_ = map[src->anchor().get()];
            go->anchor_->ptr = go;
            go->SetName(src->name());
            go->tag_ = src->tag_;
            go->layer_ = src->layer_;
            go->activeSelf_ = src->activeSelf_;
            go->slot_ = e.objects.size();
            e.objects.push_back(std::move(holder));
            copies[src] = go;
            for (auto& c : src->components_) {
                if (!c->alive()) continue;
                if (!c->cloner_) {
                    Debug::LogWarning("component " + c->GetTypeName() + " of " + src->name() + " cannot be copied");
                    continue;
                }
                std::unique_ptr<Component> copy = c->cloner_(*c);
                copy->cloner_ = c->cloner_;
                copy->gameObject_ = go;
                if (auto* t = dynamic_cast<Transform*>(copy.get()); t && !go->transform_) go->transform_ = t;
                go->components_.push_back(std::move(copy));
            }
            if (!go->transform_) {  // never without a transform
                auto t = std::make_unique<Transform>();
                t->gameObject_ = go;
                go->transform_ = t.get();
                go->components_.insert(go->components_.begin(), std::move(t));
            }
            if (src == original) {
                root = go;
            } else {
                Transform* p = copies[src->transform_->parent_->gameObject_]->transform_;
                p->children_.push_back(go->transform_);
                go->transform_->parent_ = p;
            }
        }
    } catch (...) {
        detail::g_cloneMap = savedMap;
        throw;
    }
    detail::g_cloneMap = savedMap;

    // Place the copy's root.
    Transform* rt = root->transform_;
    const Transform* ot = original->transform_;
    if (parent) {
        parent->children_.push_back(rt);
        rt->parent_ = parent;
        rt->TouchStructure();
        rt->MarkDirty();
        if (worldPositionStays) {
            rt->SetPosition(ot->position());
            rt->SetRotation(ot->rotation());
        }
    } else {
        EngineAccess::AddRoot(root, E().activeScene);
        rt->localPosition_ = ot->position();
        rt->localRotation_ = ot->rotation();
        rt->localScale_ = ot->lossyScale();
        rt->localDirty_ = true;
        rt->MarkDirty();
    }
    // Activation flags, then wake (deferred to the end of the scope).
    for (GameObject* src : sources) {
        GameObject* go = copies[src];
        Transform* p = go->transform_->parent_;
        go->activeInHierarchy_ = go->activeSelf_ && (p ? p->gameObject_->activeInHierarchy_ : true);
        EngineAccess::IndexObject(go);
        for (auto& c : go->components_) {
            EngineAccess::RegisterComponent(c.get());
            if (auto* b = EngineAccess::AsBehaviour(c.get()))
                if (go->activeInHierarchy_) EngineAccess::WakeOrDefer(b);
        }
    }
    return root;
}


// ---------------------------------------------------------------------------
// Component pools
// ---------------------------------------------------------------------------

namespace {

// Free lists of equal-sized slots carved from chunks, one per size class of
// 16 bytes. Chunks are never returned: a freed slot serves the next
// component of its size. The sanitizer build allocates plainly so that it
// still sees every use after free.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGrain = 16;
constexpr size_t kClasses = 128;  // up to 2 KiB; bigger components use the heap
constexpr size_t kSlotsPerChunk = 64;

struct SlotPool {
    void* free = nullptr;
};

SlotPool* Pools() {
    static SlotPool* pools = new SlotPool[kClasses + 1];  // lives as long as the process
    return pools;
}

void* TakeSlot(size_t size) {
    const size_t cls = (size + kGrain - 1) / kGrain;
    SlotPool& pool = Pools()[cls];
    if (!pool.free) {
        const size_t slot = cls * kGrain;
        char* chunk = static_cast<char*>(::operator new(slot * kSlotsPerChunk, std::align_val_t(kGrain)));
        for (size_t i = kSlotsPerChunk; i-- > 0;) {
            void* p = chunk + i * slot;
            *static_cast<void**>(p) = pool.free;
            pool.free = p;
        }
    }
    void* p = pool.free;
    pool.free = *static_cast<void**>(p);
    return p;
}

void GiveSlot(void* p, size_t size) {
    SlotPool& pool = Pools()[(size + kGrain - 1) / kGrain];
    *static_cast<void**>(p) = pool.free;
    pool.free = p;
}

bool Pooled(size_t size) { return kPooled && size > 0 && size <= kClasses * kGrain; }

}  // namespace

void* Component::operator new(std::size_t size) {
    return Pooled(size) ? TakeSlot(size) : ::operator new(size);
}

void* Component::operator new(std::size_t size, std::align_val_t align) {
    if (static_cast<size_t>(align) <= kGrain) return operator new(size);
    return ::operator new(size, align);
}

void Component::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (Pooled(size))
        GiveSlot(p, size);
    else
        ::operator delete(p);
}

void Component::operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
    if (static_cast<size_t>(align) <= kGrain)
        operator delete(p, size);
    else
        ::operator delete(p, align);
}

}  // namespace Platform
