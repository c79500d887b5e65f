#pragma once
// A fresh engine and data folder per test, and a stand-in channel adapter
// that records what the facades ask of it. Registering the stand-in for the
// build's channel replaces the channel folder's adapter until the test ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "publisher/bw_id_manager.h"
#include "publisher/channel_adapter.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace StartupTest {

class RecordingAdapter : public ChannelAdapter {
public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    static int Count(const std::string& call) {
        int n = 0;
        for (auto& c : Calls()) n += c == call;
        return n;
    }

    void Awake() override { RegisterAsCurrent(); }
    void Login() override { Calls().push_back("Login"); }
    void Certification() override { Calls().push_back("Certification"); }
    void Jump() override { Calls().push_back("Jump"); }
    void ExitGame() override { Calls().push_back("ExitGame"); }
    void ShowSplash() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitialImage() override {}
    void ShowInterstitialVideo() override {}
    void ShowReward() override {}
    bool IsRewardReady() const override { return false; }
};

class StartupTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::PlayerPrefs::Reload();
        Platform::Debug::ClearHistory();
        RecordingAdapter::Calls().clear();
    }
    void TearDown() override {
        if (replaced) ChannelAdapter::RegisterChannel(BWIDManager::channelType, built);
        EngineTest::TearDown();
    }

    // The stand-in becomes the build channel's adapter, on an object named
    // "TestSdkMgr".
    void UseRecordingAdapter() {
        if (!replaced) built = ChannelAdapter::TemplatesFor(BWIDManager::channelType);
        replaced = true;
        ChannelAdapter::Templates templates;
        templates.adapter.name = "TestSdkMgr";
        templates.adapter.build = [](Platform::Transform* parent) {
            Platform::GameObject* go = Platform::GameObject::Create("Adapter", parent);
            go->AddComponent<RecordingAdapter>();
            return go;
        };
        ChannelAdapter::RegisterChannel(BWIDManager::channelType, templates);
    }

    TestSupport::TempDir dir;

private:
    bool replaced = false;
    ChannelAdapter::Templates built;
};

}  // namespace StartupTest
