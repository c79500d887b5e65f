#pragma once
// A fresh engine with a temporary data folder, the wall clock pinned, and
// the publisher's servers answering through their test double.
#include <memory>
#include <string>

#include "platform/core/wall_clock.h"
#include "platform/http/http_client.h"
#include "platform/http/publisher_server.h"
#include "platform/storage/player_prefs.h"
#include "publisher/game_settings.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace TestSupport {

class RealNameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::PlayerPrefs::Reload();
        server = std::make_shared<Platform::PublisherServer>(Platform::PublisherServer::Bases{
            GameSettings::Text("realName.certificationServer"), GameSettings::Text("realName.holidayService"),
            GameSettings::Text("realName.recordServer"), GameSettings::Text("publisher.analyticsEndpoint"), ""});
        Platform::Http::SetClient(server);
    }
    // A new run of the app on the same data folder, the servers kept.
    void Restart() {
        Platform::Engine::Init();
        Platform::Http::SetClient(server);
    }
    void TearDown() override {
        Platform::Http::SetClient(nullptr);
        Platform::WallClock::UseSystem();
        EngineTest::TearDown();
    }
    // Pins the local wall clock.
    static void At(int year, int month, int day, int hour, int minute) {
        Platform::WallClock::SetFixed(Platform::WallClock::FromLocal(year, month, day, hour, minute));
    }
    // Runs the game for whole seconds of real time, the wall clock with it.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Seconds(1.0);
            Platform::WallClock::Advance(1);
        }
    }

    TempDir dir{"tg-realname-"};
    std::shared_ptr<Platform::PublisherServer> server;
};

}  // namespace TestSupport
