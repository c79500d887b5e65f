// Every fuzz target replays its seed corpus (every input that once crashed
// or hung among them): a regression fails here, in the ordinary suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "support/temp_dir.h"

namespace Fuzz {
// Test names and messages show the target by name.
inline void PrintTo(const NamedTarget& target, std::ostream* os) { *os << target.name; }
}  // namespace Fuzz

namespace {

namespace fs = std::filesystem;

const fs::path kCorpora = (fs::path(TG_TESTS_DIR) / "fuzz") / "corpus";

class CorpusReplay : public ::testing::TestWithParam<Fuzz::NamedTarget> {};

TEST_P(CorpusReplay, EverySeedRunsThrough) {
    TestSupport::TempDir dir("tg-fuzz-");
    const fs::path folder = kCorpora / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << "no corpus " << folder;
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        SCOPED_TRACE(entry.path().filename().string());
        GetParam().run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << "an empty corpus replays nothing";
    Platform::Engine::Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(Fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
