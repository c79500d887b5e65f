#pragma once
// PerformanceScoreController: the one-time drawing benchmark of the loading
// scene. On the first start of the app it measures how many draws of a test
// mesh the device manages per millisecond over 21 frames, stores the score
// ("PerformanceScore") and picks the quality level, the shadow switch and
// the view distance stage from it; later starts find a score above 1 and
// skip it.
//
//   PerformanceScoreController::Performance([] { SceneConfig::EnterMenuScene(); });
//
// The measurement runs on a BenchmarkDevice: the engine's immediate drawing
// and a millisecond clock. This engine has no renderer, so the built-in
// device draws in no time at all and every frame reads 0 ms. A score is
// draws per millisecond, so a run that measured no time at all counts its
// draws against 1 ms (a lower bound of the true rate) and says so in the
// log instead of dividing by zero.
//
// PerformanceTest: the developer bench, the same measurement on a key press
// (T; R reloads the scene) with its result shown in a label.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace Platform {
class Material;
class Text;
}

// What the benchmark draws on and times with.
class BenchmarkDevice {
public:
    virtual ~BenchmarkDevice() = default;
    // Makes a pass of the material the active drawing state.
    virtual void SetPass(const Platform::Material* material, int pass) {}
    // Draws the mesh count times at once at the position with the rotation.
    virtual void DrawMeshNow(const Platform::Asset* mesh, const Platform::Vector3& position,
                             const Platform::Quaternion& rotation, int count) {}
    // A steady clock, in milliseconds.
    virtual double NowMilliseconds() { return 0.0; }

    // The device in use (the built-in one unless one was installed);
    // installing null puts the built-in one back.
    static BenchmarkDevice& Current();
    static void Install(std::shared_ptr<BenchmarkDevice> device);
};

// A stopwatch on the device's clock that can be stopped and resumed: the
// elapsed time is the sum of its running spans.
class BenchmarkStopwatch {
public:
    void Start();
    void Stop();
    // Whole milliseconds elapsed so far (also while running).
    int64_t ElapsedMilliseconds() const;

private:
    double elapsed_ = 0.0;
    double startedAt_ = 0.0;
    bool running_ = false;
};

// One frame of measurement: batches of drawsPerBatch draws on one stopwatch,
// each batch adding the stopwatch's running total to the frame sum, until
// the sum passes 16 ms or 1000 batches have run.
struct BenchmarkFrame {
    int batches = 0;
    int64_t milliseconds = 0;  // the frame sum
};
BenchmarkFrame MeasureBenchmarkFrame(const Platform::Asset* mesh, const Platform::Material* material,
                                     int drawsPerBatch);

class PerformanceScoreController : public Platform::Behaviour {
public:
    static inline const char* const kScoreKey = "PerformanceScore";

    // Set in the scene.
    std::shared_ptr<Platform::Asset> mesh;
    std::shared_ptr<Platform::Material> mat;

    // The live benchmark object (set on wake), or null.
    static PerformanceScoreController* Instance() { return instance_.get(); }

    // The stored score: key-value float "PerformanceScore", default 0;
    // writing saves at once.
    static float Score();
    static void SetScore(float score);

    // Runs the benchmark when one exists and no score above 1 is stored,
    // then finishAction; otherwise finishAction at once.
    static void Performance(std::function<void()> finishAction);
    void ToPerformance(std::function<void()> finishAction);
    // Applies the stored score: quality level, shadows, view distance stage,
    // and remembers the level as the recommended one.
    void FinishSetting();
    // The fixed scores of devices that cannot run the measurement.
    void IOSPerformance(std::function<void()> finishAction);

    // While the measurement routine runs.
    bool measuring() const { return measuring_; }
    float testScore() const { return testScore_; }
    int32_t totalDraws() const { return totalDraws_; }
    int64_t totalMilliseconds() const { return totalMilliseconds_; }

    void Awake() override;
    void OnDestroy() override;

    // Draws per millisecond; a total of 0 ms counts as 1 ms.
    static float ScoreOf(int32_t draws, int64_t milliseconds);

    // The settings a score gives.
    struct Choice {
        int qualityLevel;
        bool shadowOpen;
        int distenceStage;
    };
    static Choice ChoiceFor(float score);

private:
    Platform::Coroutine Measure(std::function<void()> finishAction);

    float testScore_ = 0.0f;
    int32_t totalDraws_ = 0;
    int64_t totalMilliseconds_ = 0;
    int stage_ = 0;
    int frameCount_ = 0;
    bool measuring_ = false;

    static inline Platform::Ref<PerformanceScoreController> instance_;
};

// The developer bench.
class PerformanceTest : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::Asset> mesh;
    std::shared_ptr<Platform::Material> mat;
    Platform::Ref<Platform::Text> showText;

    void Update() override;
    // Bound to a button.
    void ToTest();

private:
    Platform::Coroutine Test();
    Platform::CoroutineHandle running_;
};
