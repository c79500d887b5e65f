// The clocks.
#include "platform/core/engine_state.h"

namespace Platform {

using namespace detail;

float Time::deltaTime() { return E().deltaTime; }
float Time::unscaledDeltaTime() { return E().unscaledDeltaTime; }
double Time::time() { return E().time; }
double Time::unscaledTime() { return E().unscaledTime; }
// The same stepped clock as unscaledTime, so it doesn't advance while code runs within a frame.
double Time::realtimeSinceStartup() { return E().unscaledTime; }
double Time::fixedTime() { return E().fixedTime; }
float Time::fixedDeltaTime() { return E().fixedDeltaTime; }
// A step of zero or less, or NaN, is ignored without a log line.
void Time::SetFixedDeltaTime(float step) {
    if (step > 0.0f) E().fixedDeltaTime = step;
}
// The real time one fixed step covers: a step of 0.02 at scale 0.5 gives 0.04. At scale 0 the
// plain step is returned to avoid dividing by zero.
float Time::fixedUnscaledDeltaTime() {
    auto& e = E();
    return e.timeScale > 0.0f ? e.fixedDeltaTime / e.timeScale : e.fixedDeltaTime;
}
float Time::timeScale() { return E().timeScale; }
void Time::SetTimeScale(float scale) {
    // Negated so that NaN is refused too; zero is accepted.
    if (!(scale >= 0.0f)) {
        Debug::LogWarning("time scale must be zero or more");
        return;
    }
    E().timeScale = scale;
}
float Time::maximumDeltaTime() { return E().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float value) {
    if (value > 0.0f) E().maximumDeltaTime = value;
}
long Time::frameCount() { return E().frameCount; }
bool Time::inFixedTimeStep() { return E().inFixedStep; }

}  // namespace Platform
