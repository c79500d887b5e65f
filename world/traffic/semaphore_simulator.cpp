/*
 * Runs a junction's right of way by countdowns. SemaphoreSimulator picks the flow from
 * blockForward, counts its green down and then has its light heads blink. The blinking runs in
 * TLGraphicsControl::Update, where a head with a yellow lamp hands control back through
 * SetYellowOn. Yellow, the all-red break and the next flow follow from the simulator's own timers.
 * Permissions live in the SemaphorePeople zones, and the pedestrian heads are set from them at the
 * end of each Update.
 */
#include "world/traffic/semaphore_simulator.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"

using namespace Platform;

namespace {
// A box collider on the zone overrides the zone's own fields; both are in the zone's local space.
void ZoneBox(const SemaphorePeople* z, Vector3& center, Vector3& size) {
    center = z->zoneCenter;
    size = z->zoneSize;
    if (auto* box = z->GetComponent<BoxCollider>()) {
        center = box->center();
        size = box->size();
    }
}
}  // namespace

bool SemaphorePeople::Contains(const Vector3& world) const {
    Vector3 c, s;
    ZoneBox(this, c, s);
    const Vector3 p = transform()->InverseTransformPoint(world) - c;
    return std::abs(p.x) <= s.x / 2.0f && std::abs(p.y) <= s.y / 2.0f && std::abs(p.z) <= s.z / 2.0f;
}

// Clamping in local space respects the zone's rotation, and a point already inside comes back as
// itself. Sizes must not be negative, as std::clamp needs its low bound below the high one.
Vector3 SemaphorePeople::ClosestPoint(const Vector3& world) const {
    Vector3 c, s;
    ZoneBox(this, c, s);
    const Vector3 p = transform()->InverseTransformPoint(world) - c;
    const Vector3 q(std::clamp(p.x, -s.x / 2.0f, s.x / 2.0f), std::clamp(p.y, -s.y / 2.0f, s.y / 2.0f),
                    std::clamp(p.z, -s.z / 2.0f, s.z / 2.0f));
    return transform()->TransformPoint(q + c);
}

// The lamp must already be green for the blink to show, but the count runs either way and ends in
// yellow or red.
void TLGraphicsControl::FlickerGreen(float time, float rate) {
    flickerTime = time;
    flickerRate = flickerCurrent = rate;
    flickerGreen = true;
    flickerGreenCurrent = true;
}

void TLGraphicsControl::Show(MeshRenderer* lamp, const std::shared_ptr<Material>& look) {
    if (lamp && look) lamp->SetSharedMaterial(kGlassSlot, look);
}

// Unchanged states return early, so callers may repeat a state every frame, and enabling a green
// that is already on does not disturb its blink.
void TLGraphicsControl::SetLamp(bool& state, bool on, const Ref<MeshRenderer>& lamp,
                                const std::shared_ptr<Material>& unlit, const std::shared_ptr<Material>& lit) {
    if (state == on) return;
    state = on;
    Show(lamp.get(), on ? lit : unlit);
}

char TLGraphicsControl::Shown() const {
    if (greenOn) return flickerGreen && !flickerGreenCurrent ? 'g' : 'G';
    if (yellowOn) return 'Y';
    if (redOn) return 'R';
    return '-';
}

void TLGraphicsControl::Update() {
    if (!flickerGreen) return;
    const float dt = Time::deltaTime();
    flickerTime -= dt;
    if (flickerTime < 0.0f) {
        flickerGreen = false;
        DisableGreen();
        if (!hasYellow) {
            EnableRed();
        } else {
            EnableYellow();
            // Here the green phase passes to yellow, so the flow needs a head with a yellow lamp
            // and SS set. The yellowOn test stops the flow's other heads from starting it again.
            if (SS && !SS->yellowOn && (SS->stage == 0 || SS->stage == 1)) SS->SetYellowOn(true);
        }
        return;
    }
    flickerCurrent -= dt;
    if (flickerCurrent < 0.0f) {
        flickerCurrent = flickerRate;
        flickerGreenCurrent = !flickerGreenCurrent;
        if (greenOn) Show(mshG.get(), flickerGreenCurrent ? greenG : green);
    }
}

void SemaphoreSimulator::Awake() {
    // The phase lengths are fixed, whatever the layout holds.
    greenTime = 10.0f;
    yellowTime = 5.0f;
    redTime = 2.0f;
    greenTimer = 10.0f;
    yellowTimer = 5.0f;
    redTimer = 2.0f;
    peopleTimer = peopleTime;
}

void SemaphoreSimulator::Start() {
    for (auto* heads : {&FWDpeopleLight, &LRpeopleLight})
        for (auto& h : *heads)
            if (h) {
                h->DisableGreen();
                h->EnableRed();
            }
    SanityCheck();
    SetFlow();
}

// A junction with heads for one flow alone settles on that flow. This has to run before SetFlow,
// which acts on blockForward.
void SemaphoreSimulator::SanityCheck() {
    if (blockForward && LRlights.empty()) blockForward = false;
    else if (!blockForward && FWDlights.empty()) blockForward = true;
}

void SemaphoreSimulator::SetFlow() {
    if (blockForward) AllowLR();
    else AllowFwd();
    ShowPeopleHeads();
}

namespace {
void Go(std::vector<Ref<TLGraphicsControl>>& heads) {
    for (auto& h : heads)
        if (h) {
            h->EnableGreen();
            h->DisableRed();
            h->DisableYellow();
        }
}
void Halt(std::vector<Ref<TLGraphicsControl>>& heads) {
    for (auto& h : heads)
        if (h) {
            h->DisableGreen();
            h->DisableYellow();
            h->EnableRed();
        }
}
}  // namespace

// Cars get the forward zones while people get the zones of the halted flow. This only grants:
// StartFlickerGreen takes peopleCan back and YellowTime takes carCan back, both before the flow
// changes.
void SemaphoreSimulator::AllowFwd() {
    Go(FWDlights);
    Halt(LRlights);
    for (auto& z : FWDpeopleZebra)
        if (z) z->carCan = true;
    for (auto& z : LRpeopleZebra)
        if (z) z->peopleCan = true;
}

void SemaphoreSimulator::AllowLR() {
    Go(LRlights);
    Halt(FWDlights);
    for (auto& z : LRpeopleZebra)
        if (z) z->carCan = true;
    for (auto& z : FWDpeopleZebra)
        if (z) z->peopleCan = true;
}

// People lose the halted flow's crossings now, 4 + 5 + 2 + 0.1 = 11.1 s before its cars get green.
// Cars of the blinking flow keep carCan until yellow.
void SemaphoreSimulator::StartFlickerGreen() {
    for (auto& h : blockForward ? LRlights : FWDlights)
        if (h) h->FlickerGreen(4.0f, 0.5f);
    for (auto& z : blockForward ? FWDpeopleZebra : LRpeopleZebra)
        if (z) z->peopleCan = false;
    ShowPeopleHeads();
}

void SemaphoreSimulator::YellowTime() {
    for (auto& z : blockForward ? LRpeopleZebra : FWDpeopleZebra)
        if (z) z->carCan = false;
}

void SemaphoreSimulator::TimeBreak() {
    redTimer -= Time::deltaTime();
    if (redTimer > 0.0f) return;
    const bool otherHasHeads = blockForward ? !FWDlights.empty() : !LRlights.empty();
    if (otherHasHeads) blockForward = !blockForward;
    redTimer = redTime;
    // timeBreak stays set through this extra 0.1 s of yellowOn. That is how Update knows to start
    // the next flow when it runs out, instead of halting a flow again.
    yellowOn = true;
    YellowTime();
    yellowTimer = 0.1f;
}

void SemaphoreSimulator::TimePeople() {
    peopleTimer -= Time::deltaTime();
    if (peopleTimer > 0.0f) return;
    timePeople = false;
    for (auto* heads : {&FWDpeopleLight, &LRpeopleLight})
        for (auto& h : *heads)
            if (h) h->FlickerGreen(4.0f, 0.5f);
    for (auto* zones : {&FWDpeopleZebra, &LRpeopleZebra})
        for (auto& z : *zones)
            if (z) z->peopleCan = false;
}

void SemaphoreSimulator::ShowPeopleHeads() {
    // A pedestrian head shows green exactly while its crossing lets people go.
    auto show = [](std::vector<Ref<TLGraphicsControl>>& heads, std::vector<Ref<SemaphorePeople>>& zones) {
        // Heads and zones are paired by index, so both lists must be in the same order; a head
        // without a zone shows red.
        for (size_t i = 0; i < heads.size(); ++i) {
            if (!heads[i]) continue;
            const bool go = i < zones.size() && zones[i] && zones[i]->peopleCan;
            if (go) {
                heads[i]->EnableGreen();
                heads[i]->DisableRed();
            } else {
                heads[i]->DisableGreen();
                heads[i]->EnableRed();
            }
        }
    };
    show(FWDpeopleLight, FWDpeopleZebra);
    show(LRpeopleLight, LRpeopleZebra);
}

void SemaphoreSimulator::Update() {
    const float dt = Time::deltaTime();
    if (yellowOn) {
        yellowTimer -= dt;
        if (yellowTimer <= 0.0f) {
            yellowOn = false;
            // Restores the full length, since TimeBreak shortens this timer to 0.1 s.
            yellowTimer = yellowTime;
            if (timeBreak) {
                stage = 0;
                timeBreak = false;
                SetFlow();
                greenTimer = greenTime;
            } else {
                Halt(blockForward ? LRlights : FWDlights);
                if (stage == 0) timeBreak = true;
                else {
                    timePeople = true;
                    peopleTimer = peopleTime;
                }
            }
        }
    } else if (timeBreak) {
        TimeBreak();
    } else if (greenTimer > 0.0f) {
        greenTimer -= dt;
        // Fires once per green: with greenTimer at or below zero no branch here runs until a head
        // sets yellowOn.
        if (greenTimer <= 0.0f) StartFlickerGreen();
    }
    if (timePeople) TimePeople();
    ShowPeopleHeads();
}
