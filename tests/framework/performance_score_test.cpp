#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/quality/performance_score_controller.h"
#include "framework/quality/quality_level_object.h"
#include "framework/quality/quality_setting_controller.h"
#include "framework/settings/setting_units.h"
#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/mesh.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using namespace Platform;

namespace performance_score_test {

// A device whose every batch of draws takes a fixed number of milliseconds.
class FixedCostDevice : public BenchmarkDevice {
public:
    explicit FixedCostDevice(double msPerBatch) : msPerBatch_(msPerBatch) {}
    void DrawMeshNow(const Asset*, const Vector3& position, const Quaternion&, int count) override {
        now_ += msPerBatch_;
        draws += count;
        lastPosition = position;
    }
    double NowMilliseconds() override { return now_; }
    long long draws = 0;
    Vector3 lastPosition;

private:
    double msPerBatch_;
    double now_ = 0.0;
};

TEST(BenchmarkFrame, CumulativeStopwatchEndsTheFrameAfterTheBatchThatPasses16Ms) {
    struct Case {
        double msPerBatch;
        int batches;
        int64_t frameSum;
    };
    // 10 ms: 10, then 10 + 20 = 30 > 16. 1 ms: 1+2+3+4+5+6 = 21 > 16.
    // 16 ms: 16 is not above 16, the second batch adds 32.
    for (Case c : {Case{10.0, 2, 30}, Case{1.0, 6, 21}, Case{16.0, 2, 48}, Case{0.0, 1000, 0}}) {
        auto device = std::make_shared<FixedCostDevice>(c.msPerBatch);
        BenchmarkDevice::Install(device);
        BenchmarkFrame frame = MeasureBenchmarkFrame(nullptr, nullptr, 10000);
        EXPECT_EQ(frame.batches, c.batches) << c.msPerBatch << " ms a batch";
        EXPECT_EQ(frame.milliseconds, c.frameSum) << c.msPerBatch << " ms a batch";
        EXPECT_EQ(device->draws, 10000LL * c.batches);
        if (c.batches > 0) {
            EXPECT_EQ(device->lastPosition, Vector3(0.0f, 0.0f, -10000.0f));
        }
    }
    BenchmarkDevice::Install(nullptr);
}

TEST(BenchmarkScore, ThresholdsPickLevelShadowsAndViewDistance) {
    struct Case {
        float score;
        int level;
        bool shadows;
        int stage;
    };
    for (Case c : {Case{5000.0f, 2, true, 2}, Case{1000.0f, 2, true, 2}, Case{999.9f, 1, true, 2},
                   Case{600.0f, 1, true, 2}, Case{599.9f, 0, false, 1}, Case{0.0f, 0, false, 1}}) {
        auto choice = PerformanceScoreController::ChoiceFor(c.score);
        EXPECT_EQ(choice.qualityLevel, c.level) << c.score;
        EXPECT_EQ(choice.shadowOpen, c.shadows) << c.score;
        EXPECT_EQ(choice.distenceStage, c.stage) << c.score;
    }
}

TEST(BenchmarkScore, NoMeasuredTimeCountsAsOneMillisecondInsteadOfDividingByZero) {
    EXPECT_FLOAT_EQ(PerformanceScoreController::ScoreOf(20000, 30), 20000.0f / 30.0f);
    float none = PerformanceScoreController::ScoreOf(210000000, 0);
    EXPECT_TRUE(std::isfinite(none));
    EXPECT_FLOAT_EQ(none, 210000000.0f);
}

class Benchmark : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Reload();
        SaveStore::Reload();
    }
    void TearDown() override {
        BenchmarkDevice::Install(nullptr);
        EngineTest::TearDown();
    }
    PerformanceScoreController* MakeBenchmark() {
        return GameObject::Create("Benchmark")->AddComponent<PerformanceScoreController>();
    }
    // Frames until the finish action ran; -1 when it did not within the limit.
    int FramesUntilFinished(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (finished) return i;
            Frame();
        }
        return finished ? limit : -1;
    }
    TestSupport::TempDir dir;
    int finished = 0;
};

TEST_F(Benchmark, FirstStartMeasuresStoresTheScoreAndAppliesIt) {
    BenchmarkDevice::Install(std::make_shared<FixedCostDevice>(10.0));  // 20000 draws in 30 ms a frame
    MakeBenchmark();
    // A sun and a camera of the loading scene, with their setting controllers.
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    sun->AddComponent<LightShadowController>()->lightShadows = LightShadows::Hard;
    GameObject* cam = GameObject::Create("Cam");
    auto* camera = cam->AddComponent<Camera>();
    cam->AddComponent<CameraDistenceController>();
    double start = Time::time();
    PerformanceScoreController::Performance([this] { ++finished; });
    ASSERT_TRUE(PerformanceScoreController::Instance()->measuring());
    EXPECT_EQ(QualitySettingController::QualityLevel(), 0) << "the measurement runs at the lowest level";

    int frames = FramesUntilFinished();
    ASSERT_GT(frames, 0);
    EXPECT_EQ(finished, 1);
    // Two waits of 0.5 s and 22 measured frames.
    EXPECT_NEAR(Time::time() - start, 1.0 + 22.0 / 60.0, 2.5 / 60.0);

    PerformanceScoreController* bench = PerformanceScoreController::Instance();
    EXPECT_EQ(bench->totalDraws(), 21 * 20000);
    EXPECT_EQ(bench->totalMilliseconds(), 21 * 30);
    EXPECT_FLOAT_EQ(PerformanceScoreController::Score(), 20000.0f / 30.0f);
    EXPECT_EQ(QualitySettingController::QualityLevel(), 1);
    EXPECT_EQ(QualitySettingController::RecommendQualityLevel(), 1);
    EXPECT_TRUE(SaveStore::Load<bool>("ShadowLightOpen", false));
    EXPECT_EQ(SaveStore::Load<int>("CameraDistence", 0), 2);
    EXPECT_EQ(light->shadows, LightShadows::Hard) << "live lights follow at once";
    EXPECT_FLOAT_EQ(camera->farClipPlane, 800.0f);
}

TEST_F(Benchmark, DrawsThatTakeNoTimeGiveAFiniteHighScoreAndAWarning) {
    MakeBenchmark();  // the built-in device: nothing drawn, no time measured
    PerformanceScoreController::Performance([this] { ++finished; });
    ASSERT_GT(FramesUntilFinished(), 0);
    float score = PerformanceScoreController::Score();
    EXPECT_TRUE(std::isfinite(score));
    EXPECT_FLOAT_EQ(score, 21.0f * 1000 * 10000);
    EXPECT_GT(score, 1.0f) << "so later starts skip the benchmark";
    EXPECT_EQ(QualitySettingController::QualityLevel(), 2);
    EXPECT_TRUE(Debug::HistoryContains("no measurable time"));
}

TEST_F(Benchmark, StoredScoreAboveOneSkipsAndOneRunsAgain) {
    MakeBenchmark();
    PerformanceScoreController::SetScore(1.5f);
    PerformanceScoreController::Performance([this] { ++finished; });
    EXPECT_EQ(finished, 1) << "finished at once";
    EXPECT_FALSE(PerformanceScoreController::Instance()->measuring());
    EXPECT_EQ(QualitySettingController::QualityLevel(), QualitySettingController::kStartLevel)
        << "a later start applies no level";

    finished = 0;
    PerformanceScoreController::SetScore(1.0f);
    PerformanceScoreController::Performance([this] { ++finished; });
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(PerformanceScoreController::Instance()->measuring());
    EXPECT_GT(FramesUntilFinished(), 0);
}

TEST_F(Benchmark, WithoutABenchmarkObjectTheActionRunsAtOnceAndNothingChanges) {
    PerformanceScoreController::Performance([this] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("PerformanceScore"));
    EXPECT_FALSE(SaveStore::KeyExists("ShadowLightOpen"));
    PerformanceScoreController::Performance(nullptr);  // no action: nothing to run
}

TEST_F(Benchmark, DeveloperBenchShowsItsResultAndChangesNoSetting) {
    BenchmarkDevice::Install(std::make_shared<FixedCostDevice>(10.0));
    GameObject* go = GameObject::Create("Bench");
    auto* text = go->AddComponent<Text>();
    auto* bench = go->AddComponent<PerformanceTest>();
    bench->showText = text;
    bench->ToTest();
    EXPECT_EQ(text->text(), "测试中....");
    Frame(15);
    // 11 frames of 2 batches of 100 draws and 30 ms.
    EXPECT_EQ(text->text(),
              "Performance\u00A0test\u00A0draw\u00A0mesh\u00A0time(MS):\u00A033,\u00A0draw\u00A0times:\u00A0220,"
              "\u00A0score:\u00A06.666667");
    EXPECT_FALSE(PlayerPrefs::HasKey("PerformanceScore"));
}

class QualityLevels : public TestSupport::EngineTest {};

TEST_F(QualityLevels, ObjectsFollowTheLevelAtOnce) {
    using Type = QualityLevelObject::LevelType;
    struct Row {
        Type type;
        bool at0, at1, at2;
    };
    for (Row r : {Row{Type::Low, false, true, true}, Row{Type::VeryLow, false, true, true},
                  Row{Type::Middle, false, false, true}, Row{Type::AlwaysShow, true, true, true}}) {
        EXPECT_EQ(QualityLevelObject::ShowsAt(r.type, 0), r.at0);
        EXPECT_EQ(QualityLevelObject::ShowsAt(r.type, 1), r.at1);
        EXPECT_EQ(QualityLevelObject::ShowsAt(r.type, 2), r.at2);
    }

    GameObject* middle = GameObject::Create("Middle");
    middle->AddComponent<QualityLevelObject>()->hideLevel = Type::Middle;
    GameObject* low = GameObject::Create("Low");
    low->AddComponent<QualityLevelObject>()->hideLevel = Type::Low;
    QualitySettingController::SetQualityLevel(1);
    EXPECT_FALSE(middle->activeSelf()) << "refreshed by the setter, before any frame";
    EXPECT_TRUE(low->activeSelf());
    QualitySettingController::SetQualityLevel(0);
    EXPECT_FALSE(low->activeSelf());
    QualitySettingController::SetQualityLevel(2);
    EXPECT_TRUE(middle->activeSelf());
    EXPECT_TRUE(low->activeSelf());

    QualitySettingController::SetQualityLevel(7);
    EXPECT_EQ(QualitySettingController::QualityLevel(), 2);
    EXPECT_TRUE(Debug::HistoryContains("quality level 7 does not exist"));
}

TEST_F(QualityLevels, ResolutionShrinksAtLevelZero) {
    Screen::SetResolution(1920, 1080);
    QualitySettingController::SetQualityLevel(0);
    QualitySettingController::ReflashResolution();
    EXPECT_EQ(Screen::width(), 1152);
    EXPECT_EQ(Screen::height(), 648);
    QualitySettingController::SetQualityLevel(1);
    QualitySettingController::ReflashResolution();
    EXPECT_EQ(Screen::width(), 1920) << "the size remembered on the first call";
}

}  // namespace performance_score_test
