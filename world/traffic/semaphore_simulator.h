#pragma once
// Traffic lights of a junction: the controller alternates right of way
// between the forward flow and the crossing flow (green 10 s, blinking green
// 4 s, yellow 5 s, all red 2 s, 0.1 s more before the other flow's green:
// about 21.1 s a flow), switching its light heads and the permissions of its
// crossing zones, which NPC cars and the auto-drive read to stop.
#include <memory>
#include <vector>

#include "framework/templates/listed_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/material.h"
#include "platform/core/object.h"
#include "world/player_ai_controller_v2.h"

namespace Platform {
class MeshRenderer;
}
class SemaphoreSimulator;

// One crossing zone across an approach; cars meet its box with their rays.
// A zone for the pedestrians only has no collider: it spans the whole road,
// and only the pedestrians read it, by its box.
class SemaphorePeople : public Tarn::Template::ListedComponent<SemaphorePeople>, public AutoDriveCrossing {
public:
    int howManyInMe = 0;
    bool carCan = false;
    bool peopleCan = false;
    bool flicker = false;
    Platform::Ref<SemaphoreSimulator> semaphoreSimulator;
    bool peopleOnly = false;
    // The box in the zone's own space (a zone with a box collider uses the
    // collider's).
    Platform::Vector3 zoneCenter, zoneSize;
    bool Contains(const Platform::Vector3& world) const;
    // The point of the box nearest to a world point, in world space.
    Platform::Vector3 ClosestPoint(const Platform::Vector3& world) const;
    bool CarCan() const override { return carCan; }
    int HowMany() const override { return howManyInMe; }
    bool Flicker() const override { return flicker; }
};

// One light head: its lamps.
class TLGraphicsControl : public Platform::Behaviour {
public:
    bool greenOn = false, yellowOn = false, redOn = false;
    bool flickerGreen = false, flickerGreenCurrent = false;
    float flickerTime = 0.0f, flickerRate = 0.0f, flickerCurrent = 0.0f;
    bool hasYellow = true;  // a head without a yellow lamp is a pedestrian head
    Platform::Ref<SemaphoreSimulator> SS;
    // The lamps' renderers (slot 1 is the lamp's glass) and their unlit and
    // lit materials; a head without renderers keeps its states only.
    Platform::Ref<Platform::MeshRenderer> mshG, mshY, mshR;
    std::shared_ptr<Platform::Material> green, yellow, red, greenG, yellowG, redG;
    bool IsRed() const { return redOn; }
    void EnableGreen(bool = false) { SetLamp(greenOn, true, mshG, green, greenG); }
    void DisableGreen(bool = false) { SetLamp(greenOn, false, mshG, green, greenG); }
    void EnableYellow() { SetLamp(yellowOn, true, mshY, yellow, yellowG); }
    void DisableYellow() { SetLamp(yellowOn, false, mshY, yellow, yellowG); }
    void EnableRed() { SetLamp(redOn, true, mshR, red, redG); }
    void DisableRed() { SetLamp(redOn, false, mshR, red, redG); }
    // The material slot 1 of a lamp's renderer holds.
    static constexpr int kGlassSlot = 1;
    void FlickerGreen(float time, float rate);
    // The lamp that shows: 'G', 'g' (blinking green, dark phase), 'Y', 'R' or '-'.
    char Shown() const;
    void Update() override;

private:
    static void Show(Platform::MeshRenderer* lamp, const std::shared_ptr<Platform::Material>& look);
    void SetLamp(bool& state, bool on, const Platform::Ref<Platform::MeshRenderer>& lamp,
                 const std::shared_ptr<Platform::Material>& unlit, const std::shared_ptr<Platform::Material>& lit);
};

class SemaphoreSimulator : public Platform::Behaviour {
public:
    float greenTimer = 10.0f, yellowTimer = 5.0f, redTimer = 2.0f, peopleTimer = 0.0f;
    int stage = 0;
    bool yellowOn = false;
    bool timeBreak = false;
    bool timePeople = false;
    bool blockForward = false;
    std::vector<Platform::Ref<TLGraphicsControl>> FWDlights, LRlights, FWDpeopleLight, LRpeopleLight;
    std::vector<Platform::Ref<SemaphorePeople>> FWDpeopleZebra, LRpeopleZebra;
    float greenTime = 10.0f, yellowTime = 5.0f, redTime = 2.0f, peopleTime = 0.0f;

    void SetFlow();
    void AllowFwd();
    void AllowLR();
    void StartFlickerGreen();
    void YellowTime();
    void TimeBreak();
    void TimePeople();
    void SanityCheck();
    void SetYellowOn(bool on) {
        yellowOn = on;
        if (on) YellowTime();
    }
    // The lamps of the flow's first head ("FWD G", ...).
    char FwdShown() const { return FWDlights.empty() || !FWDlights[0] ? '-' : FWDlights[0]->Shown(); }
    char LrShown() const { return LRlights.empty() || !LRlights[0] ? '-' : LRlights[0]->Shown(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The pedestrian heads show green while their zone lets people cross.
    void ShowPeopleHeads();
};
