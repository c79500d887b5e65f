// Every store channel's build from consent to the menu: its adapter's
// start-up, login, advert loads, the banner, a rewarded video completed and
// one closed early (reward only for the first), the exit; and no secret in
// any timeline or log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace channel_startup_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The secrets of the build: the settings file's and the Oppo app secret.
std::vector<std::string> Secrets() {
    const fs::path data = kHere.parent_path().parent_path() / "data";
    nlohmann::json settings = ReadJson(data / "settings" / "channel_secrets.json");
    std::vector<std::string> out = {
        settings["wechat"]["appSecret"], settings["cipher"]["key"], settings["cipher"]["iv"],
        settings["gameBox"]["defaultPassword"], settings["realName"]["gameKey"],
        ReadJson(data / "Android" / "Oppo.json")["Oppo"]["AppSecret"],
    };
    return out;
}

// The timeline without the game box SDK's debug switch, which only a debug
// build turns on.
std::string WithoutDebugSwitch(const std::string& out) {
    std::string kept;
    for (const std::string& line : Lines(out))
        if (line.find("UnionFcmSDK.setDebug(") == std::string::npos) kept += line + "\n";
    return kept;
}

class ChannelStartUp : public ::testing::TestWithParam<const char*> {};

TEST_P(ChannelStartUp, FromConsentToTheMenuWithAdvertsAndTheExit) {
    const std::string channel = GetParam();
    TestSupport::TempDir scratch("tg-channel-");
    std::string script = (kHere / "channels" / (channel + ".script")).string();
    GameResult run = RunGame({"--channel", channel, "--data-dir", scratch.File("savedata"), "--script", script}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "channels/" + channel, WithoutDebugSwitch(run.out));

    GameResult logged =
        RunGame({"--channel", channel, "--data-dir", scratch.File("again"), "--script", script, "--log"}, scratch);
    ASSERT_EQ(logged.status, 0) << logged.err;
    for (const std::string& secret : Secrets()) {
        EXPECT_EQ(logged.out.find(secret), std::string::npos) << "a secret in the timeline or the log";
        EXPECT_EQ(logged.err.find(secret), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelStartUp,
                         ::testing::Values("vivo", "oppo", "xiaomi", "huawei", "4399", "jiuyou", "momoyu", "gamebox"));

TEST(ChannelStartUpOppo, ARefusedLoginKeepsTheLoginPopupUntilALoginSucceeds) {
    TestSupport::TempDir scratch("tg-channel-");
    GameResult run = RunGame({"--channel", "oppo", "--data-dir", scratch.File("savedata"), "--script",
                          (kHere / "channels" / "oppo_login.script").string()},
                         scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(CountContaining(run.out, "doLogin("), 3) << "the start's login and the popup's two";
}

TEST(ChannelStartUpOption, AnUnknownChannelIsRefused) {
    TestSupport::TempDir scratch("tg-channel-");
    GameResult run = RunGame({"--channel", "nokia", "--data-dir", scratch.File("savedata")}, scratch);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--channel"), std::string::npos);
}

}  // namespace channel_startup_e2e_test
