/*
 * Computes easing curves: Evaluate settles the end points first, then a switch picks a formula
 * that may assume t strictly between 0 and 1. The bounce curves are all built from BounceOut by
 * mirroring and halving, and the elastic ones share ElasticShift for their phase. Nothing is
 * remembered between calls.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace Platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas that meet at 1; since 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75. Each later arc is centred on its own minimum: t = 0.5 becomes about -0.0455, and the
// result is 0.0156 + 0.75 = 0.7656.
float BounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }

// The phase shift of the elastic curves for an amplitude and a period.
float ElasticShift(float& amplitude, float period) {
    // asin is undefined above 1, so a smaller amplitude is raised to 1, also for the caller
    // through the reference. The shift makes amplitude * sin(-shift * kTwoPi / period) equal -1,
    // which is what brings OutElastic to 0 at t = 0.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float Ease::Evaluate(Ease ease, float t, float overshoot, float period) {
    if (!(t > 0.0f)) return 0.0f;  // NaN reads as the start
    // The exact end points come from these two returns: the InExpo formula alone would give 2^-10,
    // about 0.001, at t = 0.
    if (t >= 1.0f) return 1.0f;
    const float s = overshoot;
    switch (ease.id()) {
        case Linear:
            return t;
        case InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case OutSine:
            return std::sin(t * kHalfPi);
        case InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case InQuad:
            return t * t;
        case Unset:
        case OutQuad:
            return -t * (t - 2.0f);
        case InOutQuad:
            // The in-out curves give each half of the time its own formula, and here the halves
            // meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case InCubic:
            return t * t * t;
        case OutCubic:
            t -= 1.0f;
            return t * t * t + 1.0f;
        case InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case InQuart:
            return t * t * t * t;
        case OutQuart:
            // t is now negative and the fourth power loses that sign, so the result is negated
            // here, where OutCubic and OutQuint simply add 1.
            t -= 1.0f;
            return -(t * t * t * t - 1.0f);
        case InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case InQuint:
            return t * t * t * t * t;
        case OutQuint:
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        case InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case InOutExpo:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        case InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case OutCirc:
            t -= 1.0f;
            return std::sqrt(1.0f - t * t);
        case InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case InElastic: {
            float a = overshoot;
            float p = period > 0.0f ? period : 0.3f;
            float shift = ElasticShift(a, p);
            t -= 1.0f;
            return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / p));
        }
        case OutElastic: {
            float a = overshoot;
            float p = period > 0.0f ? period : 0.3f;
            float shift = ElasticShift(a, p);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / p) + 1.0f;
        }
        case InOutElastic: {
            float a = overshoot;
            float p = period > 0.0f ? period : 0.3f * 1.5f;
            float shift = ElasticShift(a, p);
            // Time now runs from -1 to 1; both branches approach 0.5 in the middle, where t is 0.
            t = t * 2.0f - 1.0f;
            if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / p));
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / p) * 0.5f + 1.0f;
        }
        case InBack:
            // Negative until t reaches s / (s + 1), about 0.63 for the default overshoot; t = 0.5
            // gives about -0.088.
            return t * t * ((s + 1.0f) * t - s);
        case OutBack:
            t -= 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case InOutBack: {
            // Halving the curve halves its dip as well, and the larger overshoot makes up for it:
            // with the default value, InBack and InOutBack both dip to about -0.1.
            float s2 = s * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s2 + 1.0f) * t - s2));
            t -= 2.0f;
            return 0.5f * (t * t * ((s2 + 1.0f) * t + s2) + 2.0f);
        }
        case InBounce:
            return BounceIn(t);
        case OutBounce:
            return BounceOut(t);
        case InOutBounce:
            if (t < 0.5f) return BounceIn(t * 2.0f) * 0.5f;
            return BounceOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    return -t * (t - 2.0f);  // an id outside the list: the default curve
}

const char* Ease::Name(Ease ease) {
    // Indexed by id, so the order must match Ease::Id; a new enumerator needs its name at the same
    // position.
    static const char* const kNames[] = {
        "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",    "OutQuad",
        "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart",
        "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo", "InCirc",
        "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack", "OutBack",
        "InOutBack", "InBounce",   "OutBounce",    "InOutBounce",
    };
    unsigned i = ease.id();
    return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "Unknown";
}

}  // namespace Platform
