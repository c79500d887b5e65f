// Game objects and components: creation, activation, destruction, the
// name and tag indexes and the per-type registries.
#include <algorithm>

#include "platform/core/engine_state.h"

namespace Platform {

using namespace detail;

// ---------------------------------------------------------------------------
// Component
// ---------------------------------------------------------------------------

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
// Returned by reference, so the fallback for a component without an object is a static string and
// not a temporary that would dangle.
const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}
// Without an object the answer is false for any string, even the empty one that tag() gives in
// that case.
bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->CompareTag(t); }
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }
// Renames the object, so the new name shows on its other components too. Without an object the
// call does nothing, although name() then falls back to the component's own stored name.
void Component::SetName(const std::string& n) {
    if (gameObject_) gameObject_->SetName(n);
}

// ---------------------------------------------------------------------------
// GameObject
// ---------------------------------------------------------------------------

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return EngineAccess::CreateObject(name, parent);
}

// Takes over the transform. A cloner has to be set on it beforehand, as CreateWith does, because
// CreateObject sets one only on a transform it makes itself.
GameObject* GameObject::CreateWithTransform(std::unique_ptr<Transform> transform, const std::string& name,
                                            Transform* parent) {
    return EngineAccess::CreateObject(name, parent, std::move(transform));
}


namespace {
// Splits off the first step and matches it against root names, then lets Transform::Find resolve
// the remainder. "/A/b/c" loses its leading slash and gives first "A" and rest "b/c"; "A/" leaves
// rest empty and yields the root itself. With or without the leading slash the search starts at
// roots.
GameObject* FindByPath(const std::string& path) {
    std::string p = path;
    bool rootOnly = !p.empty() && p[0] == '/';
    if (rootOnly) p.erase(0, 1);
    size_t slash = p.find('/');
    std::string first = p.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : p.substr(slash + 1);
    for (auto& s : E().scenes) {
        for (GameObject* root : s.roots) {
            if (!root->activeInHierarchy() || root->name() != first) continue;
            if (rest.empty()) return root;
            Transform* t = root->transform()->Find(rest);
            // A missing or inactive target does not end the search: several roots may share a
            // name, so the next one is tried.
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}
}  // namespace

namespace {
// Leaves an index; a key nobody holds any more goes, so that an index of
// unique names does not grow over a long run.
void LeaveIndex(std::unordered_map<std::string, IdList<GameObject>>& index, const std::string& key, GameObject* go) {
    // The key must be the one the object was inserted under, so callers leave the index before
    // they change the name or tag.
    auto it = index.find(key);
    if (it == index.end()) return;
    it->second.Erase(go);
    if (it->second.count() == 0) index.erase(it);
}

GameObject* FirstActive(const std::unordered_map<std::string, IdList<GameObject>>& index, const std::string& key) {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    for (const auto& entry : it->second.items())
        if (entry && entry->activeInHierarchy()) return entry;
    return nullptr;
}
}  // namespace

// One slash anywhere selects the path search, and the name index is then not consulted.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) return FindByPath(nameOrPath);
    return FirstActive(E().names, nameOrPath);
}

GameObject* GameObject::FindWithTag(const std::string& tag) { return FirstActive(E().tags, tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    auto& tags = E().tags;
    auto it = tags.find(tag);
    if (it == tags.end()) return out;
    for (const auto& entry : it->second.items())
        if (entry && entry->activeInHierarchy()) out.push_back(entry);
    return out;
}

void GameObject::SetName(const std::string& name) {
    if (name == this->name()) return;
    // The order matters: LeaveIndex needs the old name, the insertion the new one. An object not
    // yet indexed only stores its name, and IndexObject files it later.
    if (indexed_) LeaveIndex(E().names, this->name(), this);
    Object::SetName(name);
    if (indexed_) E().names[name].Insert(this);
}

void GameObject::SetTag(const std::string& tag) {
    if (tag == tag_) return;
    if (indexed_) LeaveIndex(E().tags, tag_, this);
    tag_ = tag;
    if (indexed_) E().tags[tag_].Insert(this);
}

// Records the object's own switch, then works out the effective state from the parent. Switching
// on a child of an inactive parent sets activeSelf_ but gives hier false, so PropagateActive
// returns at once; the child wakes later, when the parent's own propagation reaches it.
void GameObject::SetActive(bool active) {
    if (!alive() || activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->parent_;
    bool hier = active && (p ? p->gameObject_->activeInHierarchy_ : true);
    EngineAccess::PropagateActive(this, hier);
}

Scene GameObject::scene() const { return Scene{EngineAccess::RootScene(this)}; }
bool GameObject::isPersistent() const { return EngineAccess::RootScene(this) == kPersistentHandle; }

Component* GameObject::AttachComponent(std::unique_ptr<Component> comp) {
    if (!comp) return nullptr;
    Component* raw = comp.get();
    if (!alive()) {
        Debug::LogWarning("component added to a destroyed object");
        // The caller still gets a usable pointer: the component is parked with the dead ones and
        // freed by the next FlushDead.
        E().deadComponents.push_back(std::move(comp));
        return raw;
    }
    // Owner, component list and registry are all set before the wake, so code that runs on waking
    // can already find the component through its object.
    raw->gameObject_ = this;
    components_.push_back(std::move(comp));
    transform_->TouchStructure();
    EngineAccess::RegisterComponent(raw);
    if (auto* b = EngineAccess::AsBehaviour(raw))
        if (activeInHierarchy_) EngineAccess::WakeOrDefer(b);
    return raw;
}


// ---------------------------------------------------------------------------
// The engine's side of objects
// ---------------------------------------------------------------------------

GameObject* EngineAccess::CreateObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> t) {
    auto& e = E();
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    // indexed_ is still false here, so this stores the name without touching the index;
    // IndexObject below makes the single entry.
    raw->SetName(name);
    // Taken before the push, so it equals the index the object is about to get: with 5 entries in
    // the table the new slot is 5. DestroyObjectNow finds the owning pointer through it.
    raw->slot_ = e.objects.size();
    e.objects.push_back(std::move(go));
    if (!t) {
        t = std::make_unique<Transform>();
        t->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<Transform>(static_cast<const Transform&>(c));
        };
    }
    t->gameObject_ = raw;
    // The raw pointer is read before ownership moves into components_; from then on the transform
    // lives and dies as one of the object's components.
    raw->transform_ = t.get();
    raw->components_.push_back(std::move(t));
    IndexObject(raw);
    RegisterComponent(raw->transform_);
    // A destroyed parent counts as none, and the object becomes a root.
    if (parent && parent->alive()) {
        parent->children_.push_back(raw->transform_);
        raw->transform_->parent_ = parent;
        // Copied directly instead of going through PropagateActive, since the new object has no
        // behaviours or children to notify.
        raw->activeInHierarchy_ = parent->gameObject_->activeInHierarchy_;
        raw->transform_->TouchStructure();
    } else {
        // A scene under construction takes precedence over the active one.
        AddRoot(raw, e.buildingScene ? e.buildingScene : e.activeScene);
        raw->activeInHierarchy_ = true;
    }
    return raw;
}

void EngineAccess::IndexObject(GameObject* go) {
    auto& e = E();
    e.names[go->name()].Insert(go);
    e.tags[go->tag_].Insert(go);
    go->indexed_ = true;
}

// Looks the object up by its current name and tag, which works because SetName and SetTag re-file
// an indexed object on each change. A second call does nothing.
void EngineAccess::UnindexObject(GameObject* go) {
    if (!go->indexed_) return;
    auto& e = E();
    LeaveIndex(e.names, go->name(), go);
    LeaveIndex(e.tags, go->tag_, go);
    go->indexed_ = false;
}

void EngineAccess::PropagateActive(GameObject* go, bool active) {
    if (go->activeInHierarchy_ == active) return;
    // Set before any hook runs, so hooks see the new state and a repeated call with the same value
    // stops at the check above.
    go->activeInHierarchy_ = active;
    go->transform_->TouchStructure();
    // The components and children as they are now (hooks may add or
    // remove some), kept on the stack for the usual few: a chunk switched
    // off walks thousands of objects.
    constexpr size_t kSmall = 8;
    Component* compsSmall[kSmall];
    std::vector<Component*> compsBig;
    const size_t compCount = go->components_.size();
    Component** comps = compsSmall;
    // Up to 8 components use the stack array; a ninth switches to the vector.
    if (compCount > kSmall) {
        compsBig.resize(compCount);
        comps = compsBig.data();
    }
    for (size_t i = 0; i < compCount; ++i) comps[i] = go->components_[i].get();
    for (size_t i = 0; i < compCount; ++i) {
        Component* c = comps[i];
        auto* b = AsBehaviour(c);
        // An earlier hook may have destroyed this component. Its memory is still readable because
        // DestroyComponentNow parks it until FlushDead.
        if (!b || !b->alive()) continue;
        if (active) {
            WakeOrDefer(b);
        } else {
            DisableNow(b);
            StopRoutines(b);
        }
    }
    Transform* kidsSmall[kSmall];
    std::vector<Transform*> kidsBig;
    const size_t kidCount = go->transform_->children_.size();
    Transform** kids = kidsSmall;
    if (kidCount > kSmall) {
        kidsBig.assign(go->transform_->children_.begin(), go->transform_->children_.end());
        kids = kidsBig.data();
    } else {
        std::copy(go->transform_->children_.begin(), go->transform_->children_.end(), kidsSmall);
    }
    for (size_t i = 0; i < kidCount; ++i) {
        Transform* t = kids[i];
        GameObject* child = t->gameObject_;
        // Skips children that a hook destroyed or moved to another parent since the snapshot.
        if (!child->alive() || child->transform_->parent_ != go->transform_) continue;
        // A child switched off itself is already inactive and stays so. Reading the flag again
        // covers a hook that switched this object off during its activation: the children then
        // receive false and are not woken.
        if (child->activeSelf_) PropagateActive(child, active && go->activeInHierarchy_);
    }
}

// Parents come before their children, and inactive objects are included. It walks the live child
// lists, so nothing may change the tree during the walk; callers run hooks only afterwards, over
// the collected list.
void EngineAccess::CollectPreOrder(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* t : go->transform_->children_) CollectPreOrder(t->gameObject_, out);
}

void EngineAccess::DestroyComponentNow(Component* c) {
    if (!c->alive()) return;
    // The object and its place in the tree hang on its transform, so that goes only together with
    // the object.
    if (c->gameObject_ && c == c->gameObject_->transform_) {
        Debug::LogWarning("a Transform cannot be destroyed on its own: " + c->name());
        return;
    }
    GameObject* go = c->gameObject_;
    if (auto* b = AsBehaviour(c)) {
        DisableNow(b);
        if (b->awoken_ && !b->destroyedState_) {
            // Set before the hook, so a destroy call made from inside OnDestroy does not run the
            // hook again. A behaviour that never awoke gets no OnDestroy.
            b->destroyedState_ = true;
            Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
        }
        KillBehaviourState(b);
    }
    UnregisterComponent(c);
    c->ReleaseAnchor();
    go->transform_->TouchStructure();
    auto& comps = go->components_;
    for (size_t i = 0; i < comps.size(); ++i) {
        if (comps[i].get() == c) {
            // Ownership moves out before the erase; erasing alone would free the component while
            // callers further up the stack may still hold its pointer.
            E().deadComponents.push_back(std::move(comps[i]));
            comps.erase(comps.begin() + static_cast<long>(i));
            break;
        }
    }
}

void EngineAccess::DetachFromParentOrScene(GameObject* go) {
    Transform* t = go->transform_;
    if (t->parent_) {
        // The parent counts its children with a clean cache, so a clean child has to be subtracted
        // as it leaves, or later dirty marking would work from a wrong count.
        if (!t->dirty_) --t->parent_->cleanChildren_;
        // Must come before parent_ is cleared, as the version change travels up from the old
        // parent.
        t->parent_->TouchStructure();
        auto& sib = t->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
        t->parent_ = nullptr;
    } else if (SceneRecord* s = FindScene(go->sceneHandle_); s && !s->clearing) {
        // Skipped while the scene is clearing, because DestroyRoots has already taken the roots
        // out of this list.
        s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), go), s->roots.end());
    }
}

namespace {
// The objects whose DestroyObjectNow is running (a destroy hook may destroy
// another object).
std::vector<const GameObject*>& Destroying() {
    static std::vector<const GameObject*> list;
    return list;
}
}  // namespace

// Walks up from the object, so a descendant of an object under destruction counts as well. The
// list is filled only while destroy hooks run, which makes the usual answer immediate.
bool EngineAccess::BeingDestroyed(const GameObject* go) {
    const auto& list = Destroying();
    if (list.empty() || !go) return false;
    for (const Transform* t = go->transform_; t; t = t->parent_)
        if (std::find(list.begin(), list.end(), t->gameObject()) != list.end()) return true;
    return false;
}

void EngineAccess::DestroyObjectNow(GameObject* go) {
    if (!go->alive()) return;
    go->destroyScheduled_ = true;
    Destroying().push_back(go);
    std::vector<GameObject*> all;
    CollectPreOrder(go, all);
    // Disable callbacks first, then destroy callbacks, while every Ref
    // still resolves.
    for (GameObject* g : all) {
        // Indexed, with the size read on each turn, because a hook may add components and
        // reallocate the vector.
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (auto* b = AsBehaviour(g->components_[i].get())) DisableNow(b);
    }
    for (GameObject* g : all) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = AsBehaviour(g->components_[i].get());
            if (!b || !b->awoken_ || b->destroyedState_) continue;
            b->destroyedState_ = true;
            Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
        }
    }
    Destroying().erase(std::find(Destroying().begin(), Destroying().end(), go));
    // Hooks may have added children; collect again.
    all.clear();
    CollectPreOrder(go, all);
    // Only the top object is unlinked; its descendants keep their links to one another and die as
    // a group.
    DetachFromParentOrScene(go);
    auto& e = E();
    for (GameObject* g : all) {
        for (auto& c : g->components_) {
            if (auto* b = AsBehaviour(c.get())) KillBehaviourState(b);
            UnregisterComponent(c.get());
            c->ReleaseAnchor();
        }
        UnindexObject(g);
        g->activeInHierarchy_ = false;
        g->ReleaseAnchor();
        // The slot must still hold this very object. Moving it out leaves a null hole, so the
        // other objects keep their slot numbers until FlushDead compacts the table.
        if (g->slot_ < e.objects.size() && e.objects[g->slot_].get() == g) {
            e.deadObjects.push_back(std::move(e.objects[g->slot_]));
            e.objectsDirty = true;
            ++e.objectHoles;
        }
    }
}

void EngineAccess::DestroyRoots(SceneRecord& scene) {
    // The roots leave the scene all together (not one search each), so a
    // scene of n objects is torn down in time linear in n. Hooks may add new
    // roots; those go too.
    const int handle = scene.handle;
    // Each pass takes the roots present at that moment; roots created by hooks collect in the
    // emptied list for the next pass. The limit of 64 passes ends the loop even if hooks create
    // new roots each time.
    for (int guard = 0; guard < 64; ++guard) {
        SceneRecord* s = FindScene(handle);
        if (!s || s->roots.empty()) return;
        std::vector<GameObject*> roots;
        roots.swap(s->roots);
        s->clearing = true;
        for (GameObject* go : roots) DestroyObjectNow(go);
        // Looked up again by handle, since the hooks may have changed the scenes and the earlier
        // pointer may no longer hold.
        if ((s = FindScene(handle))) s->clearing = false;
    }
}

void EngineAccess::FlushDead() {
    auto& e = E();
    // The queues hold raw pointers and are filtered by asking each behaviour whether it is alive,
    // so this has to happen before the dead components are freed below.
    if (!e.pendingStart.empty()) {
        e.pendingStart.erase(std::remove_if(e.pendingStart.begin(), e.pendingStart.end(),
                                            [](Behaviour* b) { return !b->alive(); }),
                             e.pendingStart.end());
    }
    if (!e.toWake.empty()) {
        e.toWake.erase(std::remove_if(e.toWake.begin(), e.toWake.end(), [](Behaviour* b) { return !b->alive(); }),
                       e.toWake.end());
    }
    e.invokes.erase(std::remove_if(e.invokes.begin(), e.invokes.end(),
                                   [](const InvokeEntry& i) { return i.cancelled; }),
                    e.invokes.end());
    // A routine that is done but still marked as running is kept for a later flush.
    e.routines.erase(std::remove_if(e.routines.begin(), e.routines.end(),
                                    [](const std::shared_ptr<RoutineState>& r) { return r->done() && !r->running; }),
                     e.routines.end());
    e.deadComponents.clear();
    e.deadObjects.clear();
    // Compacts once at least a quarter of the slots are holes: of 100 slots, 24 holes give 96 and
    // wait, 25 give 100 and compact. This spreads the cost of the full pass over many
    // destructions.
    if (e.objectsDirty && e.objectHoles * 4 >= e.objects.size()) {
        size_t w = 0;
        for (size_t r = 0; r < e.objects.size(); ++r) {
            if (!e.objects[r]) continue;
            // Live objects slide down in order and learn their new slot. For A, hole, C: A stays
            // at 0, C moves from 2 to 1, and the table shrinks to 2.
            if (w != r) e.objects[w] = std::move(e.objects[r]);
            e.objects[w]->slot_ = w;
            ++w;
        }
        e.objects.resize(w);
        e.objectsDirty = false;
        e.objectHoles = 0;
    }
}

// ---------------------------------------------------------------------------
// Per-type registries
// ---------------------------------------------------------------------------

int detail::NewTypeQuery() {
    // Numbers run from 0 without gaps, so each can serve directly as an index into
    // TypeAnswers::offsets.
    static int next = 0;
    return next++;
}

void* detail::AnswerTypeQuery(Component* c, int query, void* (*cast)(Component*)) {
    void* answer = cast(c);
    // A component without a registry entry has nowhere to keep the answer and is cast anew on each
    // look-up.
    if (TypeAnswers* a = c->typeEntry_) {
        const size_t q = static_cast<size_t>(query);
        // Gaps are marked as unasked, not as a negative answer: query 5 on a table of 2 grows it
        // to 6, and entries 2 to 4 still get a real cast when first asked.
        if (a->offsets.size() <= q) a->offsets.resize(q + 1, TypeAnswers::kUnasked);
        // The distance in bytes from the component to its T is the same for all objects of one
        // concrete type, so one cast serves them all. ComponentCast adds it back to the pointer.
        a->offsets[q] = answer ? static_cast<char*>(answer) - reinterpret_cast<char*>(c) : TypeAnswers::kNotA;
    }
    return answer;
}

TypeRegistry& detail::Types() {
    static TypeRegistry* registry = new TypeRegistry();  // outlives every object
    return *registry;
}

namespace {

// Brings the query up to date with the concrete types seen since it last ran.
void Classify(TypeQuery& q) {
    auto& types = Types().types;
    for (; q.seenTypes < types.size(); ++q.seenTypes) q.unknown.push_back(q.seenTypes);
    for (size_t i = 0; i < q.unknown.size();) {
        // A type can be judged only by a live member. One that has none at present stays in
        // unknown and is tried again on the next call.
        TypeEntry& t = *types[q.unknown[i]];
        const Component* sample = nullptr;
        for (Component* c : t.members.items())
            if (c) {
                sample = c;
                break;
            }
        if (!sample) {
            ++i;
            continue;
        }
        // Stores the address of the type's member list, not its contents, so components that come
        // and go later show up without classifying again.
        if (q.matches(sample)) q.lists.push_back(&t.members.items());
        // The index does not advance, because the next entry slides into this place.
        q.unknown.erase(q.unknown.begin() + static_cast<long>(i));
    }
}

}  // namespace

// Classifies only when new types have appeared or some are still undecided. The result refers to
// the query's own list, which later calls may extend.
const std::vector<const std::vector<Component*>*>& detail::MatchingTypes(TypeQuery& q) {
    if (q.seenTypes < Types().types.size() || !q.unknown.empty()) Classify(q);
    return q.lists;
}

// Creation order here means ascending instance id.
void detail::SortByCreation(std::vector<Component*>& components) {
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

}  // namespace Platform
