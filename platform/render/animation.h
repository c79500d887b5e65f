#pragma once
// Clip playback of the legacy kind: a component that plays named clips by
// time and speed (a negative speed plays backwards), sampling each clip into
// its object every frame. A clip is a length and a function of time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

namespace Platform {

class AnimationClip : public Asset {
public:
    float length = 1.0f;
    // Writes the pose at a time (0..length) into the animated object.
    std::function<void(GameObject*, float)> sample;
};

struct AnimationState {
    std::string name;
    float time = 0.0f;
    float speed = 1.0f;
    float length = 0.0f;
    bool playing = false;
};

class Animation : public Behaviour {
public:
    // The clip played by Play() without a name.
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;

    // The state of a clip by name (the default clip's for ""); a name with
    // no clip gives a detached state.
    AnimationState& operator[](const std::string& name);
    // Plays a clip from where its state stands; false without such a clip.
    bool Play(const std::string& name = "");
    void Stop();
    bool isPlaying() const;

    void Update() override;

private:
    const AnimationClip* Find(const std::string& name) const;
    std::vector<AnimationState> states_;
    AnimationState detached_;
};

}  // namespace Platform
