#pragma once
// The bus's announcements: the departure naming the next stop, the arrival
// near a stop and the welcome with the line number and its terminal. Each is
// a sequence of short clips played one after another on the bus speaker;
// a new sequence cuts the one playing off.
//
// The clips: fixed phrases under "Sounds/Game/公交/", one clip per stop id
// under "Sounds/Game/站名/" and one per digit (and the word ten, "10") under
// "Sounds/Game/路号/". A line number is typed by the player: only its digits
// that the clip table holds are spoken; anything else is refused and never
// becomes part of a path.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"

namespace Platform {
class AudioSource;
class AudioClip;
}  // namespace Platform

struct ContinuousSoundUnit {
    std::string clipPath;  // empty: silence only
    float finishDelay = 0.0f;
};

class BusSoundManager : public Platform::Behaviour {
public:
    static BusSoundManager* Instance();
    Platform::AudioSource* audioSource = nullptr;
    std::vector<ContinuousSoundUnit> busRunStart, busRunEnd, busArraveEnd, busWelcomeStart, busWelcomeMiddle,
        busWelcomeEnd, busWelcomeRandom;

    // The shipped phrase lists.
    void UseShippedPhrases();
    void PlayBusRunSound(const std::string& stationID);
    void PlayBusArraveSound(const std::string& stationID);
    void PlayWelcomeSound(const std::string& number, const std::string& stationID);
    // The number clips of a line number; empty when it holds anything but
    // the digits of the clip table.
    static std::vector<ContinuousSoundUnit> GetNumberSoundList(const std::string& number);
    // The stop clip of a stop id, or none when the id is not a stop clip.
    static std::string StationClip(const std::string& stationID);
    void PlayContinuousSound(std::vector<ContinuousSoundUnit> list);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Coroutine Play(std::vector<ContinuousSoundUnit> list);
    Platform::CoroutineHandle playing_;
};

// The callers' short forms; nothing without a bus sound manager.
namespace BusSounds {
void PlayArrive(const std::string& stationID);
void PlayRun(const std::string& stationID);
void PlayWelcome(const std::string& number, const std::string& stationID);
}  // namespace BusSounds
