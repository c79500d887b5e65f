#pragma once
// Easing curves of the tweening library: the standard Penner formulas over a
// normalised time 0..1. Every curve starts at exactly 0 and ends at exactly 1
// (the back and elastic curves overshoot in between).
#include <cstdint>
#include <functional>

namespace Platform {

// An ease is named like an enumerator (Ease::OutBack) and also carries the
// evaluation function: Ease::Evaluate(Ease::OutBack, 0.5f).
class Ease {
public:
    enum Id : uint8_t {
        Unset,  // the library default (OutQuad)
        Linear,
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InExpo,
        OutExpo,
        InOutExpo,
        InCirc,
        OutCirc,
        InOutCirc,
        InElastic,
        OutElastic,
        InOutElastic,
        InBack,
        OutBack,
        InOutBack,
        InBounce,
        OutBounce,
        InOutBounce,
    };

    // The overshoot of the back curves, also the amplitude of the elastic ones.
    static constexpr float kDefaultOvershoot = 1.70158f;
    // The ease a tween gets when none is set.
    static constexpr Id kDefault = OutQuad;

    constexpr Ease(Id id = Unset) : id_(id) {}
    constexpr operator Id() const { return id_; }
    constexpr Id id() const { return id_; }

    // The eased value of t (clamped to 0..1). overshoot: the back curves'
    // overshoot or the elastic curves' amplitude; period: the elastic
    // curves' period (0 picks the usual 0.3, 0.45 for in-out).
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

    // The curve's name as written in code ("OutBack"); "Unknown" for a bad id.
    static const char* Name(Ease ease);

private:
    Id id_;
};

// A custom curve: normalised time 0..1 in, eased value out (an authored
// animation curve, for example).
using EaseFunction = std::function<float(float)>;

}  // namespace Platform
