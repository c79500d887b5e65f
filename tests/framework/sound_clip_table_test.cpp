// The clip table against the code and the data: every row's file is under
// data/ and decodes; every clip the code names (a literal passed to the
// sound calls, a clip path constant, the dashboard's voices, the cities'
// name voices) is a row of the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "framework/sound/game_sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/application.h"
#include "support/engine_fixture.h"
#include "vehicle/cab/truck_dashboard.h"

namespace {

namespace fs = std::filesystem;

class ClipTableTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::Application::SetDataPath(TG_SOURCE_DATA_DIR);
        for (const auto& row : GameSoundManager::ClipTable()) listed.insert(row.path);
    }
    std::set<std::string> listed;
};

TEST_F(ClipTableTest, EveryListedClipIsAFileThatDecodesAndHasAKindAndARecipe) {
    ASSERT_GT(listed.size(), 20u);
    for (const auto& row : GameSoundManager::ClipTable()) {
        SCOPED_TRACE(row.path);
        EXPECT_TRUE(row.kind == "navigation" || row.kind == "vehicle" || row.kind == "environment" || row.kind == "ui");
        EXPECT_TRUE(row.how.rfind("say:", 0) == 0 || row.how.rfind("tone:", 0) == 0) << row.how;
        std::string file = Platform::AudioClip::FileFor(row.path);
        ASSERT_FALSE(file.empty()) << "no file under data/ (run tools/make_sounds.sh)";
        EXPECT_LT(fs::file_size(file), 200u * 1024u) << "keep clips small";
        auto clip = Platform::AudioClip::Load(row.path);
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->data, nullptr);
        EXPECT_GT(clip->length, 0.02f);
        EXPECT_LT(clip->length, 10.0f);
    }
}

TEST_F(ClipTableTest, EveryClipTheCodeNamesIsListed) {
    const fs::path root = fs::path(TG_SOURCE_DATA_DIR).parent_path();
    // "Sounds/Game/" + the literal name of a sound call; a clip path given whole.
    const std::regex byName(R"re((?:TripSound|GameSoundManager)::(?:PlayOneShot|PlayClip)\("([^"]+)"\))re");
    const std::regex byPath(R"re(AudioClip::(?:Load|Find)\("([^"]+)"\)|Clip(?:\[\])? = "(Sounds/[^"]+)")re");
    std::set<std::string> named;
    int files = 0;
    for (const char* dir : {"framework", "vehicle", "world", "trip", "menus", "scenes", "career", "publisher"}) {
        if (!fs::exists(root / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            ++files;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), byName), end; it != end; ++it)
                named.insert("Sounds/Game/" + (*it)[1].str());
            for (std::sregex_iterator it(source.begin(), source.end(), byPath), end; it != end; ++it)
                named.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
        }
    }
    ASSERT_GT(files, 50);
    // The dashboard's gauge voices, and the cities' name voices of the
    // arrival announcement ("物流中心/" + the older city table's names).
    using Unit = TruckDashboardUnit;
    for (auto type : {Unit::ValueType::Fuel, Unit::ValueType::Health, Unit::ValueType::GoodsHealth,
                      Unit::ValueType::PlayerEnergy})
        for (int tenth : {0, 1, 4})
            if (const char* voice = Unit::Voice(type, tenth)) named.insert("Sounds/Game/" + std::string(voice));
    std::ifstream cities(fs::path(TG_SOURCE_DATA_DIR) / "trip/city_data.txt");
    for (std::string line; std::getline(cities, line);)
        if (!line.empty()) named.insert("Sounds/Game/物流中心/" + line.substr(0, line.find(';')));

    for (const char* must : {"Sounds/Game/收费站", "Sounds/Game/气刹", "Sounds/Vehicle/engine", "Sounds/Vehicle/horn",
                             "Sounds/UI/click", "Sounds/Game/物流中心/北京"})
        EXPECT_TRUE(named.count(must)) << must << " is no longer found in the code: the scan is broken";
    for (const std::string& path : named) EXPECT_TRUE(listed.count(path)) << path << " is played but not listed";
}

}  // namespace
