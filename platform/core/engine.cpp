// The frame loop: one run's start and end, and the order of one frame.
#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/engine_state.h"

namespace Platform {

using namespace detail;

// Init rebuilds this object in place, so a reference taken before Init still refers to the new
// run's state afterwards.
EngineState& detail::E() {
    static EngineState state;
    return state;
}

// Allocated once and never freed, so the registrations stay reachable even while other statics are
// being destroyed at exit.
ProcessState& detail::P() {
    static ProcessState* state = new ProcessState();  // services register before main
    return *state;
}

// The pointer goes into the scenes vector: look the handle up again after anything that may add or
// remove scenes.
SceneRecord* detail::FindScene(int handle) {
    for (auto& s : E().scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

// Must be called from inside a catch block: the bare throw below rethrows the exception being
// handled to learn its type, and with none in flight it would terminate the program. A null or
// dead object is logged as "?".
void detail::LogHookFailure(const char* what, const Object* obj) {
    const std::string of = obj && obj->alive() ? obj->name() : std::string("?");
    try {
        throw;
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("exception in ") + what + " of " + of + ": " + ex.what());
    } catch (...) {
        Debug::LogError(std::string("unknown exception in ") + what + " of " + of);
    }
}

const char* EnginePhaseName(EnginePhase phase) {
    switch (phase) {
        case EnginePhase::Input: return "Input";
        case EnginePhase::FixedStep: return "FixedStep";
        case EnginePhase::AfterUpdate: return "AfterUpdate";
        case EnginePhase::MainThreadCalls: return "MainThreadCalls";
        case EnginePhase::WebAnswers: return "WebAnswers";
        case EnginePhase::Tweens: return "Tweens";
        case EnginePhase::Audio: return "Audio";
        case EnginePhase::UILayout: return "UILayout";
        case EnginePhase::Render: return "Render";
        case EnginePhase::FrameEnd: return "FrameEnd";
    }
    // Reached for a value that is no enumerator. AfterLateUpdate shares UILayout's value and so
    // prints as "UILayout".
    return "?";
}

namespace {

void RunSystems(EnginePhase phase) {
    // By index: a system may add or remove systems while the phase runs.
    auto& list = P().systems[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].fn) continue;
        std::function<void()>& fn = list[i].fn;
        Guarded("engine system", nullptr, fn);
    }
}

void RunDeferredDestruction() {
    auto& e = E();
    // Hooks may destroy more; those go too when due.
    for (size_t i = 0; i < e.deferred.size(); ++i) {
        // An entry not yet due stays queued. The epsilon absorbs rounding in the summed clock: one
        // due at 1.0 goes when time reads 0.9999999995.
        if (e.deferred[i].at > e.time + kTimeEpsilon) continue;
        // Moved out before any hook runs, because a hook may queue more destruction and reallocate
        // the vector. The emptied anchor also marks the entry for the erase below.
        auto anchor = std::move(e.deferred[i].anchor);
        e.deferred[i].anchor.reset();
        if (!anchor || !anchor->ptr) continue;
        Object* obj = anchor->ptr;
        if (auto* go = dynamic_cast<GameObject*>(obj))
            EngineAccess::DestroyObjectNow(go);
        else if (auto* c = dynamic_cast<Component*>(obj))
            EngineAccess::DestroyComponentNow(c);
    }
    if (!e.deferred.empty())
        e.deferred.erase(std::remove_if(e.deferred.begin(), e.deferred.end(),
                                        [](const DeferredDestroy& d) { return !d.anchor || !d.anchor->ptr; }),
                         e.deferred.end());
}

}  // namespace

Engine::BuildScope::BuildScope() { ++E().buildDepth; }
// Nested scopes just lower the depth; the outermost one wakes everything queued. An object
// destroyed before its turn is skipped.
Engine::BuildScope::~BuildScope() {
    auto& e = E();
    if (--e.buildDepth > 0) return;
    // Wake in creation order; wakes may create and queue more.
    for (size_t i = 0; i < e.toWake.size(); ++i) {
        Behaviour* b = e.toWake[i];
        if (b->alive()) EngineAccess::WakeNow(b);
    }
    e.toWake.clear();
}

void Engine::Init() {
    if (E().running) Shutdown();
    auto& e = E();
    // Destroyed and constructed again in the same storage, which resets every field to its default
    // without listing them.
    e.~EngineState();
    new (&e) EngineState();
    // Type entries outlive runs because look-ups remember them, so their member lists are emptied
    // to keep no pointer from the previous run.
    for (auto& type : Types().types) type->members.Clear();
    e.running = true;
    SceneRecord persistent;
    persistent.handle = kPersistentHandle;
    persistent.name = "DontDestroyOnLoad";
    e.scenes.push_back(persistent);
    Random::ReseedAll();
    Application::ResetForRun();
    Application::SetPlaying(true);
    Mathf::SetDeltaTimeSource(&Time::deltaTime);
    // Runs over a copy, so a hook may register or remove init hooks; one added now first runs at
    // the next Init.
    for (auto& hook : std::vector<SystemEntry>(P().initHooks))
        if (hook.fn) Guarded("engine init hook", nullptr, hook.fn);
    e.quitHook = Application::AddQuitHook([] {
        // Copied first, since a quit hook may create or destroy behaviours and change the
        // registry. Those that never woke are not told.
        std::vector<Behaviour*> all;
        for (const auto& entry : E().behaviours.items())
            if (entry) all.push_back(entry);
        for (Behaviour* b : all)
            if (b->alive() && b->awoken_) Guarded("OnApplicationQuit", b, [&] { b->OnApplicationQuit(); });
    });
}

void Engine::Shutdown() {
    auto& e = E();
    if (!e.running) return;
    // Quitting comes before any destruction, so OnApplicationQuit still finds the run's objects in
    // place.
    Application::Quit();
    Application::RemoveQuitHook(e.quitHook);
    // Handles, not pointers: destroy hooks may alter the scene list, so each scene is looked up
    // again just before its roots go.
    std::vector<int> handles;
    for (auto& s : e.scenes) handles.push_back(s.handle);
    for (int h : handles)
        if (SceneRecord* s = FindScene(h)) EngineAccess::DestroyRoots(*s);
    for (auto& r : e.routines) {
        r->stopped = true;
        // A coroutine may be destroyed only while suspended, so one that is running now is just
        // marked stopped.
        if (r->handle && !r->running) {
            r->handle.destroy();
            r->handle = {};
        }
    }
    // Comes after the coroutine frames are destroyed, so destructors of their locals run before
    // the dead objects are freed.
    EngineAccess::FlushDead();
    e.routines.clear();
    e.invokes.clear();
    e.deferred.clear();
    e.scenes.clear();
    e.pendingLoads.clear();
    e.pendingUnloads.clear();
    e.running = false;
    Application::SetPlaying(false);
}

bool Engine::running() { return E().running; }
bool Engine::inFrame() { return E().inFrame; }

void Engine::Step(double dt) {
    auto& e = E();
    if (!e.running) Init();
    if (dt < 0) dt = 0;
    e.inFrame = true;
    ++e.frameCount;

    // Clocks.
    e.unscaledDeltaTime = static_cast<float>(dt);
    e.unscaledTime += dt;
    // Only scaled time is clamped. With the default limit of 1/3 and a time scale of 1, a step of
    // 1 second adds 1 to unscaledTime but about 0.333 to time, which bounds the catch-up to 16 or
    // 17 fixed steps of 0.02.
    float scaled = static_cast<float>(std::min<double>(dt, e.maximumDeltaTime)) * e.timeScale;
    e.frameDeltaTime = scaled;
    e.time += scaled;
    e.deltaTime = scaled;

    RunSystems(EnginePhase::Input);

    // Components enabled since the last frame start before anything else of
    // theirs runs, their first fixed update included.
    EngineAccess::RunPendingStarts();

    // Fixed steps on scaled time.
    while (e.fixedTime + e.fixedDeltaTime <= e.time + kTimeEpsilon) {
        // The remainder carries over between frames. At 1/60 per frame and steps of 0.02, the
        // first frame reaches 0.0167 and runs none; the second reaches 0.0333 and runs one,
        // leaving fixedTime at 0.02.
        e.fixedTime += e.fixedDeltaTime;
        ++e.fixedStepCount;
        e.inFixedStep = true;
        // During a fixed step deltaTime holds the fixed delta; the frame's own value is put back
        // after the loop, before Update.
        e.deltaTime = e.fixedDeltaTime;
        e.fixedUpdates.Walk("FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
        RunSystems(EnginePhase::FixedStep);
        EngineAccess::RunRoutines(WaitKind::FixedStep);
        e.inFixedStep = false;
    }
    e.deltaTime = e.frameDeltaTime;

    // Components enabled during the fixed steps.
    EngineAccess::RunPendingStarts();

    e.updates.Walk("Update", [](Behaviour* b) { b->Update(); });

    EngineAccess::RunRoutines(WaitKind::NextFrame);
    EngineAccess::RunInvokes();
    RunSystems(EnginePhase::AfterUpdate);
    RunSystems(EnginePhase::MainThreadCalls);
    RunSystems(EnginePhase::WebAnswers);
    RunSystems(EnginePhase::Tweens);
    RunSystems(EnginePhase::Audio);

    e.lateUpdates.Walk("LateUpdate", [](Behaviour* b) { b->LateUpdate(); });

    // Before layout and rendering, so a scene activated here is laid out and drawn in the same
    // frame.
    EngineAccess::RunSceneActivation();
    RunSystems(EnginePhase::UILayout);
    RunSystems(EnginePhase::Render);
    EngineAccess::RunRoutines(WaitKind::EndOfFrame);

    // Follows the end-of-frame routines, so destruction they queue for now still happens in this
    // frame.
    RunDeferredDestruction();
    EngineAccess::FlushDead();
    e.inFrame = false;
    RunSystems(EnginePhase::FrameEnd);
}

void Engine::Advance(double seconds, double dt) {
    if (dt <= 0) return;
    // Rounded, not truncated: 0.3 / 0.1 comes out just below 3 in floating point and would lose a
    // frame. A span that is no multiple of dt is approximated, so 0.05 at 0.02 gives 3 frames.
    long frames = static_cast<long>(std::llround(seconds / dt));
    for (long i = 0; i < frames; ++i) Step(dt);
}

int Engine::AddSystem(EnginePhase phase, std::function<void()> fn) {
    auto& p = P();
    // Systems and init hooks draw ids from one counter, which lets RemoveSystem take either kind.
    int id = p.nextSystemId++;
    p.systems[static_cast<int>(phase)].push_back({id, std::move(fn)});
    return id;
}

void Engine::RemoveSystem(int id) {
    auto& p = P();
    // Cleared in place (a phase may be running); gone at the next Init.
    for (auto& list : p.systems)
        for (auto& s : list)
            if (s.id == id) s.fn = nullptr;
    for (auto& h : p.initHooks)
        if (h.id == id) h.fn = nullptr;
}

int Engine::AddInitHook(std::function<void()> fn) {
    auto& p = P();
    int id = p.nextSystemId++;
    p.initHooks.push_back({id, std::move(fn)});
    return id;
}

namespace {
struct OriginShiftListener {
    int id;
    std::function<void(const Vector3&)> fn;
};
// Kept outside EngineState, so listeners stay registered across Init and Shutdown.
std::vector<OriginShiftListener>& OriginShiftListeners() {
    static std::vector<OriginShiftListener> listeners;
    return listeners;
}
int nextOriginShiftListenerId = 1;
}  // namespace

// Moving the roots is enough, as children are placed relative to them. Listeners are told after
// every scene has moved.
void Engine::ShiftOrigin(const Vector3& offset) {
    for (auto& scene : E().scenes)
        for (GameObject* root : scene.roots) {
            Transform* t = root->transform();
            t->SetLocalPosition(t->localPosition() + offset);
        }
    // A copy, so a listener may add or remove listeners; one removed during the calls still hears
    // this shift.
    auto copy = OriginShiftListeners();
    for (auto& l : copy) Guarded("origin shift listener", nullptr, [&] { l.fn(offset); });
}

int Engine::AddOriginShiftListener(std::function<void(const Vector3&)> fn) {
    int id = nextOriginShiftListenerId++;
    OriginShiftListeners().push_back({id, std::move(fn)});
    return id;
}

void Engine::RemoveOriginShiftListener(int id) {
    auto& l = OriginShiftListeners();
    l.erase(std::remove_if(l.begin(), l.end(), [&](const OriginShiftListener& x) { return x.id == id; }), l.end());
}

// A snapshot: empty slots and dead objects are left out, and later creation or destruction does
// not change the returned list.
std::vector<GameObject*> Engine::AllGameObjects() {
    std::vector<GameObject*> out;
    for (auto& go : E().objects)
        if (go && go->alive()) out.push_back(go.get());
    return out;
}

size_t Engine::LiveBehaviourCount() { return E().behaviours.count(); }

}  // namespace Platform
