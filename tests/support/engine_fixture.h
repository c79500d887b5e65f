#pragma once
// A fresh engine per test, stepped at 60 frames per second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/asset_errors.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"

namespace TestSupport {

class EngineTest : public ::testing::Test {
protected:
    // No scene list of an earlier test is left: a test that loads scenes sets
    // its own after this.
    void SetUp() override {
        // Every test starts from a fresh process's seed, whatever seed an
        // earlier test of the same process set.
        Platform::Random::InitState(0);
        Platform::Engine::Init();
        Platform::SceneManager::SetBuildList({});
        Platform::AssetErrors::Clear();  // an earlier test's broken asset is not this one's
    }
    void TearDown() override { Platform::Engine::Shutdown(); }

    static constexpr double kFrame = 1.0 / 60.0;
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) Platform::Engine::Step(kFrame);
    }
    void Seconds(double s) { Platform::Engine::Advance(s, kFrame); }
};

// A shared record of hook calls, as "name:Hook".
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Platform::Behaviour {
public:
    std::string label;
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        ++updates;
        if (logUpdates) Record("Update");
    }
    void LateUpdate() override {
        if (logUpdates) Record("LateUpdate");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    int updates = 0;
    int fixedUpdates = 0;
    bool logUpdates = false;

private:
    void Record(const char* hook) { HookLog().push_back((label.empty() ? name() : label) + ":" + hook); }
};

}  // namespace TestSupport
