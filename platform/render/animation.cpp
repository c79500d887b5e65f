/*
 * Advances the playing clip's state each frame and samples the clip at the new time. States are
 * made on first use by name, and Play leaves at most one of them running.
 */
#include "platform/render/animation.h"

#include <algorithm>

#include "platform/core/time.h"

namespace Platform {

const AnimationClip* Animation::Find(const std::string& name) const {
    if (name.empty() || (clip && clip->name == name)) return clip.get();
    for (auto& c : clips)
        if (c && c->name == name) return c.get();
    return nullptr;
}

AnimationState& Animation::operator[](const std::string& name) {
    const AnimationClip* c = Find(name);
    if (!c) return detached_ = AnimationState{};
    for (auto& s : states_)
        if (s.name == c->name) return s;
    // Growing the list can move the states, so a reference returned earlier must not be kept.
    states_.push_back({c->name, 0.0f, 1.0f, c->length, false});
    return states_.back();
}

bool Animation::Play(const std::string& name) {
    if (!Find(name)) return false;
    AnimationState& s = (*this)[name];
    for (auto& other : states_) other.playing = false;
    s.playing = true;
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) s.playing = false;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.playing; });
}

void Animation::Update() {
    for (auto& s : states_) {
        if (!s.playing) continue;
        s.time += Time::deltaTime() * s.speed;
        // At length 1, time 0.95 plus a 0.1 step gives 1.05, clamped to 1; the end pose is still
        // sampled below.
        if (s.time >= s.length || s.time <= 0.0f) {
            s.time = std::clamp(s.time, 0.0f, s.length);
            s.playing = false;
        }
        if (const AnimationClip* c = Find(s.name); c && c->sample) c->sample(gameObject(), s.time);
    }
}

}  // namespace Platform
