/*
 * Times batches of mesh draws and turns the rate into a stored score and a set of graphics
 * choices. Performance leads to ToPerformance, which starts Measure unless a score is already
 * there. Measure adds up the frames that MeasureBenchmarkFrame returns, saves the score, applies
 * it through FinishSetting and only then calls finishAction. Drawing and timing both go through
 * BenchmarkDevice::Current, so an installed device replaces them together. PerformanceTest reuses
 * the frame measurement and ScoreOf but stores nothing.
 */
#include "framework/quality/performance_score_controller.h"

#include <cmath>
#include <utility>

#include "framework/quality/device_info_manager.h"
#include "framework/quality/quality_setting_controller.h"
#include "framework/settings/setting_units.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/core/material.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/scene_manager.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"

namespace {

constexpr int kDrawsPerBatch = 10000;
constexpr int kBenchDrawsPerBatch = 100;
constexpr int64_t kFrameBudgetMs = 16;
// Ends a frame whose clock shows no progress, which the 16 ms test alone would never do. At 10000
// draws a batch, 21 such frames make 210,000,000 draws, which still fits the int32_t total.
constexpr int kMaxBatches = 1000;
const Platform::Vector3 kDrawPosition{0.0f, 0.0f, -10000.0f};

std::shared_ptr<BenchmarkDevice>& InstalledDevice() {
    static std::shared_ptr<BenchmarkDevice> device;
    return device;
}

}  // namespace

// ---- device and stopwatch ----

BenchmarkDevice& BenchmarkDevice::Current() {
    static BenchmarkDevice builtIn;
    auto& installed = InstalledDevice();
    return installed ? *installed : builtIn;
}

void BenchmarkDevice::Install(std::shared_ptr<BenchmarkDevice> device) { InstalledDevice() = std::move(device); }

void BenchmarkStopwatch::Start() {
    // A second Start while running is ignored, so it does not move startedAt_ and lose the span
    // under way.
    if (running_) return;
    startedAt_ = BenchmarkDevice::Current().NowMilliseconds();
    running_ = true;
}

void BenchmarkStopwatch::Stop() {
    if (!running_) return;
    elapsed_ += BenchmarkDevice::Current().NowMilliseconds() - startedAt_;
    running_ = false;
}

int64_t BenchmarkStopwatch::ElapsedMilliseconds() const {
    // The sum keeps its fractions and is floored only when read: two spans of 0.6 ms give 1 ms,
    // not 0.
    double total = elapsed_;
    if (running_) total += BenchmarkDevice::Current().NowMilliseconds() - startedAt_;
    // A clock that went backwards reads as no time.
    return total > 0.0 ? static_cast<int64_t>(std::floor(total)) : 0;
}

BenchmarkFrame MeasureBenchmarkFrame(const Platform::Asset* mesh, const Platform::Material* material,
                                     int drawsPerBatch) {
    BenchmarkDevice& device = BenchmarkDevice::Current();
    device.SetPass(material, 0);
    BenchmarkStopwatch watch;
    BenchmarkFrame frame;
    // With batches of 5 ms the stopwatch reads 5, 10 and 15, so the sum goes 5, 15, 30 and the
    // frame ends after three batches with 30 ms, although 15 have passed.
    while (frame.batches < kMaxBatches) {
        watch.Start();
        device.DrawMeshNow(mesh, kDrawPosition, Platform::Quaternion::identity, drawsPerBatch);
        watch.Stop();
        // Not reset between batches: each batch adds the running total.
        frame.milliseconds += watch.ElapsedMilliseconds();
        ++frame.batches;
        if (frame.milliseconds > kFrameBudgetMs) break;
    }
    return frame;
}

// ---- the benchmark ----

void PerformanceScoreController::Awake() { instance_ = this; }

void PerformanceScoreController::OnDestroy() {
    // Only the registered controller clears the slot, so destroying an older one leaves a newer
    // one in place.
    if (instance_.get() == this) instance_.reset();
}

float PerformanceScoreController::Score() { return Platform::PlayerPrefs::GetFloat(kScoreKey, 0.0f); }

void PerformanceScoreController::SetScore(float score) {
    Platform::PlayerPrefs::SetFloat(kScoreKey, score);
    Platform::PlayerPrefs::Save();
}

void PerformanceScoreController::Performance(std::function<void()> finishAction) {
    if (PerformanceScoreController* self = Instance())
        self->ToPerformance(std::move(finishAction));
    else if (finishAction)
        finishAction();
}

void PerformanceScoreController::ToPerformance(std::function<void()> finishAction) {
    // A score of exactly 1 or less counts as not measured, which covers the default 0.
    if (Score() > 1.0f) {
        if (finishAction) finishAction();
        return;
    }
    if (!gameObject()->activeInHierarchy()) {
        // A routine cannot run on an inactive object; go on without a score.
        Platform::Debug::LogWarning("PerformanceScoreController: the benchmark object is inactive; skipping it");
        if (finishAction) finishAction();
        return;
    }
    StartCoroutine(Measure(std::move(finishAction)));
}

float PerformanceScoreController::ScoreOf(int32_t draws, int64_t milliseconds) {
    return static_cast<float>(draws) / static_cast<float>(milliseconds > 0 ? milliseconds : 1);
}

Platform::Coroutine PerformanceScoreController::Measure(std::function<void()> finishAction) {
    measuring_ = true;
    // Sets the level without refreshing the QualityLevelObjects; they are checked when
    // FinishSetting sets the chosen level.
    QualitySettingController::SetEngineQualityLevel(0, true);
    testScore_ = 0.0f;
    totalDraws_ = 0;
    totalMilliseconds_ = 0;
    stage_ = 0;
    frameCount_ = 0;
    co_await Platform::WaitForSeconds(0.5);

    stage_ = 1;
    co_await Platform::WaitForEndOfFrame();

    bool reportedNoTime = false;
    while (stage_ == 1) {
        BenchmarkFrame frame = MeasureBenchmarkFrame(mesh.get(), mat.get(), kDrawsPerBatch);
        totalDraws_ += kDrawsPerBatch * frame.batches;
        totalMilliseconds_ += frame.milliseconds;
        if (totalMilliseconds_ <= 0 && !reportedNoTime) {
            Platform::Debug::LogWarning(
                "PerformanceScoreController: the draws took no measurable time; counting them against 1 ms");
            reportedNoTime = true;
        }
        // Recomputed from the running totals, not averaged over the frames' own scores, so longer
        // frames weigh more.
        testScore_ = ScoreOf(totalDraws_, totalMilliseconds_);
        Platform::Debug::Log(Platform::Format("PerformanceScore {0}", testScore_));
        ++frameCount_;
        // The count is raised before this test, so the 21st frame is the last one measured.
        if (frameCount_ > 20) stage_ = 2;
        co_await Platform::WaitForEndOfFrame();
    }

    // FinishSetting reads the stored score back, so the score has to be saved first.
    SetScore(testScore_);
    FinishSetting();
    co_await Platform::WaitForSeconds(0.5);
    measuring_ = false;
    if (finishAction) finishAction();
}

PerformanceScoreController::Choice PerformanceScoreController::ChoiceFor(float score) {
    // The bounds are inclusive: 30000 draws in 30 ms score 1000 and get level 2 with shadows and
    // stage 2, while 599 gets level 0 without shadows and stage 1.
    if (score >= 1000.0f) return {2, true, 2};
    if (score >= 600.0f) return {1, true, 2};
    return {0, false, 1};
}

void PerformanceScoreController::FinishSetting() {
    Choice choice = ChoiceFor(Score());
    QualitySettingController::SetQualityLevel(choice.qualityLevel);
    // Through the settings' own setters, so that live lights and cameras follow.
    LightShadowController::SetShadowOpen(choice.shadowOpen);
    CameraDistenceController::SetDistenceStage(choice.distenceStage);
    // Reads the level back instead of reusing the choice, so the recommendation is the level in
    // force after any clamping.
    QualitySettingController::SetRecommendQualityLevel(QualitySettingController::QualityLevel());
}

void PerformanceScoreController::IOSPerformance(std::function<void()> finishAction) {
    if (Score() <= 1.0f) {
        // IsLowDevice returns true for every device, so 500 is stored, which ChoiceFor maps to
        // level 0 without shadows.
        SetScore(DeviceInfoManager::IsLowDevice() ? 500.0f : 800.0f);
        FinishSetting();
    }
    if (finishAction) finishAction();
}

// ---- the developer bench ----

void PerformanceTest::Update() {
    if (Platform::Input::GetKeyDown(Platform::KeyCode::T)) ToTest();
    if (Platform::Input::GetKeyDown(Platform::KeyCode::R))
        Platform::SceneManager::LoadScene(Platform::SceneManager::GetActiveScene().name());
}

void PerformanceTest::ToTest() {
    // A key press or button touch during a run does nothing until that run has ended.
    if (running_.running()) return;
    running_ = StartCoroutine(Test());
}

Platform::Coroutine PerformanceTest::Test() {
    if (showText) showText->SetText("测试中....");
    int32_t totalDraws = 0;
    int64_t totalMilliseconds = 0;
    float score = 0.0f;
    int frames = 0;
    co_await Platform::WaitForEndOfFrame();
    while (frames <= 10) {
        BenchmarkFrame frame = MeasureBenchmarkFrame(mesh.get(), mat.get(), kBenchDrawsPerBatch);
        totalDraws += kBenchDrawsPerBatch * frame.batches;
        totalMilliseconds += frame.milliseconds;
        score = PerformanceScoreController::ScoreOf(totalDraws, totalMilliseconds);
        Platform::Debug::Log(Platform::Format("PerformanceTest {0}", score));
        ++frames;
        co_await Platform::WaitForEndOfFrame();
    }
    if (showText)
        showText->SetText(Platform::Format(
            "Performance\u00A0test\u00A0draw\u00A0mesh\u00A0time(MS):\u00A0{0},\u00A0draw\u00A0times:\u00A0{1},"
            "\u00A0score:\u00A0{2}",
            totalMilliseconds / 10, totalDraws / 10, score));
}
