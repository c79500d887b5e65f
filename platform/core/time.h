#pragma once
// The clocks: scaled game time and unscaled real time, both stepped by the
// engine from an injected frame delta.
namespace Platform {

class Time {
public:
    static float deltaTime();            // scaled; the fixed step inside fixed updates
    static float unscaledDeltaTime();
    static double time();                // scaled seconds since start
    static double unscaledTime();        // real seconds since start
    static double realtimeSinceStartup();
    static double fixedTime();
    static float fixedDeltaTime();       // 0.02
    static void SetFixedDeltaTime(float step);
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();     // scaled frames are cut to this
    static void SetMaximumDeltaTime(float value);
    static long frameCount();
    static bool inFixedTimeStep();
};

}  // namespace Platform
