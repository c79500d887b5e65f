// The developer tools' rules: the test-level choices and best times, the
// result texts, the frame-time overlay, the folder opener's refusals and
// the spreadsheet converter on workbooks written here.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "apps/xlsx2json/excel_json_converter.h"
#include "devtools/debug_panes.h"
#include "devtools/file_utils.h"
#include "devtools/test_level.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "vehicle/truck_data.h"

namespace devtools_test {

namespace fs = std::filesystem;
using Platform::PlayerPrefs;

// Adds nothing of its own; it gives the tests that create game objects a running engine and their
// own suite name.
class TestLevelRules : public TestSupport::EngineTest {};

TEST_F(TestLevelRules, StoredChoicesAreClampedToTheListsAndAnEmptyTruckIsTheFirst) {
    auto* levels = Platform::GameObject::Create("Levels")->AddComponent<TestLevelListManager>();
    auto* trucks = Platform::GameObject::Create("Trucks")->AddComponent<TestLevelTruckManager>();
    levels->levelNameList = {"A", "B"};
    auto first = std::make_shared<TruckData>();
    first->title = "first";
    auto second = std::make_shared<TruckData>();
    second->title = "second";
    // The null in the middle stands for an empty slot, so stored choice 1 has to fall back to the
    // first truck and not to the next one.
    trucks->truckList = {first, nullptr, second};

    EXPECT_EQ(levels->CurrentLevelName(), "A");  // first use: index 0
    EXPECT_EQ(trucks->CurrentSelectTruck(), first);
    struct Case {
        int stored;
        const char* level;
        const char* truck;
    };
    // The same number goes to two lists of different length. 2 is past the end of the two levels
    // and gives the last, B, but is a valid truck; 7 gives the last of both, and -3 the first of
    // both.
    for (const Case& c : {Case{1, "B", "first"}, Case{2, "B", "second"}, Case{7, "B", "second"},
                          Case{-3, "A", "first"}}) {
        TestLevelListManager::SetSelectID(c.stored);
        TestLevelTruckManager::SetSelectID(c.stored);
        EXPECT_EQ(levels->CurrentLevelName(), c.level) << c.stored;
        EXPECT_EQ(trucks->CurrentSelectTruck()->title, c.truck) << c.stored;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("TestLevelSelectID"), -3);  // the stored value itself is left as it was
}

TEST_F(TestLevelRules, TheBestTimeStartsHighAndItsResetIsTenTimesHigher) {
    // With nothing stored the best time reads 100000, while the reset stores 1000000, so "no
    // record yet" has two different values.
    EXPECT_FLOAT_EQ(TestLevelOverPane::BestTime(), 100000.0f);
    auto* pane = Platform::GameObject::Create("Over")->AddComponent<TestLevelOverPane>();
    pane->ResetBestTime();
    EXPECT_FLOAT_EQ(TestLevelOverPane::BestTime(), 1000000.0f);
}

TEST(TestLevelTexts, TheDamageIsShownAsItsSumAndItsSplit) {
    EXPECT_EQ(TestLevel::DamageText(12.5f, 2.5f), "货损：15.0%");
    // The total is the sum of both parts, 12.5 + 2.5, and every figure keeps one decimal.
    EXPECT_EQ(TestLevel::DamageSplitText(12.5f, 2.5f), "货损：15.0%(碰撞12.5%,颠簸2.5%)");
}

TEST(DebugScreenOverlay, ItSettlesOnTheFrameTimeAndSpansTheTopOfTheScreen) {
    DebugScreen screen;
    screen.Step(0.02f);
    // Each step closes a tenth of the gap to the new frame time: 0 + (0.02 - 0) x 0.1 = 0.002.
    EXPECT_NEAR(screen.deltaTime, 0.002f, 1e-6f);  // still near 0 right after start
    // After 300 steps the remaining gap is 0.9 to the power 300, far below what the label shows,
    // so it reads 20.0 ms and 1 / 0.02 = 50 fps.
    for (int i = 0; i < 300; ++i) screen.Step(0.02f);
    EXPECT_EQ(DebugScreen::LabelText(screen.deltaTime), "20.0 ms (50 fps)");
    EXPECT_EQ(DebugScreen::LabelHeight(1080), 72);
    // The height is a fifteenth of the screen, rounded down: 768 / 15 = 51.2 gives 51.
    EXPECT_EQ(DebugScreen::LabelHeight(768), 51);
}

TEST(OpenFolderRefusals, AnEmptyPathDoesNothingAndAMissingFolderIsLogged) {
    // Cleared first, so that a match below can come only from this test.
    Platform::Debug::ClearHistory();
    EXPECT_FALSE(OpenFolder::OpenDirectory(""));
    // The whole text is one path, semicolon included. No such folder exists, so the call ends with
    // the log line and opens nothing.
    EXPECT_FALSE(OpenFolder::OpenDirectory("/no/such/folder; rm -rf /"));
    EXPECT_TRUE(Platform::Debug::HistoryContains("No Directory: /no/such/folder; rm -rf /"));
}

// ---- the converter, on workbooks written here ----

struct Sheet {
    // The converter names its output file and the JSON key after this, not after the workbook
    // file.
    std::string name;
    std::vector<std::vector<std::string>> rows;  // every cell an inline string
};

// Works one character at a time, so an ampersand it has just written is not escaped again. The
// quote matters because the sheet name goes into an attribute.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

void AddMember(zip_t* z, const std::string& name, const std::string& text) {
    // The archive keeps the text until it is closed.
    static std::vector<std::unique_ptr<std::string>> keep;
    // libzip does not copy the buffer and reads it only in zip_close. Each string sits behind its
    // own pointer because a growing vector would move the strings, and a short string keeps its
    // characters inside the object.
    keep.push_back(std::make_unique<std::string>(text));
    zip_source_t* src = zip_source_buffer(z, keep.back()->data(), keep.back()->size(), 0);
    // A failed ASSERT leaves only this helper; the calling function carries on.
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
}

// A workbook of one sheet (none when sheet is null); the first sheet's rows
// as inline strings, the header's second cell as a shared string.
void WriteWorkbook(const fs::path& path, const Sheet* sheet) {
    int err = 0;
    // ZIP_TRUNCATE starts from an empty archive even when the file already exists.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    AddMember(z, "[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>");
    std::string sheets = sheet ? "<sheet name=\"" + Escaped(sheet->name) + "\" sheetId=\"1\" r:id=\"rId1\"/>" : "";
    AddMember(z, "xl/workbook.xml",
              "<?xml version=\"1.0\"?><workbook xmlns:r=\"r\"><sheets>" + sheets + "</sheets></workbook>");
    // The target is relative to the xl folder, and the name data.xml is not the usual sheet1.xml,
    // so the converter has to follow the relationship to find the sheet.
    AddMember(z, "xl/_rels/workbook.xml.rels",
              "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" Target=\"worksheets/data.xml\"/>"
              "</Relationships>");
    if (sheet) {
        std::string shared = "<?xml version=\"1.0\"?><sst>";
        std::string data = "<?xml version=\"1.0\"?><worksheet><sheetData>";
        int sharedCount = 0;
        for (size_t r = 0; r < sheet->rows.size(); ++r) {
            data += "<row r=\"" + std::to_string(r + 1) + "\">";
            for (size_t c = 0; c < sheet->rows[r].size(); ++c) {
                // Row numbers start at 1, so r 0, c 1 is B1. A single letter is enough for 26
                // columns.
                const std::string ref = std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 1);
                const std::string& text = sheet->rows[r][c];
                // The cell is left out, not written empty, so a reader must place cells by their
                // reference and fill the gap itself. The city table relies on this for its blank
                // note.
                if (text.empty()) continue;  // a missing cell
                if (r == 0 && c == 1) {
                    // The text is split into two runs, "n" and "ame" for "name", so the converter
                    // has to join them. The cut is after one byte, so the first character must be
                    // ASCII.
                    shared += "<si><r><t>" + Escaped(text.substr(0, 1)) + "</t></r><r><t>" + Escaped(text.substr(1)) +
                              "</t></r></si>";
                    data += "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(sharedCount++) + "</v></c>";
                } else {
                    data += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + Escaped(text) + "</t></is></c>";
                }
            }
            data += "</row>";
        }
        AddMember(z, "xl/sharedStrings.xml", shared + "</sst>");
        AddMember(z, "xl/worksheets/data.xml", data + "</sheetData></worksheet>");
    }
    // The archive is written only here, which is why the texts had to be kept until now.
    ASSERT_EQ(zip_close(z), 0);
}

nlohmann::ordered_json ReadJson(const fs::path& path) {
    // ordered_json keeps the keys as they stand in the file; the plain type would sort them and
    // hide the column order.
    std::ifstream in(path);
    return nlohmann::ordered_json::parse(in);
}

TEST(ExcelJsonConverter, TextsWithQuotesCommasAndChineseBecomeValidJsonInColumnOrder) {
    TestSupport::TempDir dir("tg-xlsx-");
    const fs::path in = dir.File("excel"), out = dir.File("json");
    // Only the input folder is made; the converter has to create the output folder itself.
    fs::create_directories(in);
    Sheet cities{"CityTable",
                 {{"id", "name", "note"},
                  {"1", "北京", "说 \"你好\", 再见"},
                  {"2", "天津", ""},
                  {"3", "石家庄", "a\\b"}}};
    WriteWorkbook(in / "cities.xlsx", &cities);
    { std::ofstream(in / "notes.txt") << "not a workbook"; }
    ASSERT_TRUE(ExcelJsonConverter::Excel2Json(in.string(), out.string()));
    const auto json = ReadJson(out / "CityTable.json");
    // Four rows went in, but the first is the header and supplies the keys.
    ASSERT_EQ(json["CityTable"].size(), 3u);
    EXPECT_EQ(json["CityTable"][0]["name"], "北京");
    EXPECT_EQ(json["CityTable"][0]["note"], "说 \"你好\", 再见");
    EXPECT_EQ(json["CityTable"][1]["note"], "");
    EXPECT_EQ(json["CityTable"][2]["note"], "a\\b");
    std::vector<std::string> keys;
    for (const auto& [k, v] : json["CityTable"][0].items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "note"}));
    // The text file was passed over by its name and did not make the conversion fail.
    EXPECT_FALSE(fs::exists(out / "notes.json"));
}

TEST(ExcelJsonConverter, AnEmptyFolderSucceedsAndABrokenWorkbookFails) {
    TestSupport::TempDir dir("tg-xlsx-");
    const fs::path in = dir.File("excel"), out = dir.File("json");
    fs::create_directories(in);
    EXPECT_TRUE(ExcelJsonConverter::Excel2Json(in.string(), out.string()));

    struct Case {
        const char* what;
        bool hasSheet;
        Sheet sheet;
    };
    const Case cases[] = {
        {"no sheet", false, {}},
        {"a sheet without rows", true, {"Empty", {}}},
        {"a sheet name that leaves the folder", true, {"../escape", {{"id"}, {"1"}}}},
    };
    for (const Case& c : cases) {
        // The folder is emptied for each case, so the result depends on that case's workbook
        // alone.
        fs::remove_all(in);
        fs::create_directories(in);
        WriteWorkbook(in / "book.xlsx", c.hasSheet ? &c.sheet : nullptr);
        EXPECT_FALSE(ExcelJsonConverter::Excel2Json(in.string(), out.string())) << c.what;
    }
    EXPECT_FALSE(fs::exists(dir.File("escape.json")));
    fs::remove_all(in);
    fs::create_directories(in);
    { std::ofstream(in / "fake.xlsx") << "plain text"; }
    // Unlike notes.txt, this file has the workbook extension, so it is opened, and not being a zip
    // archive makes the run fail.
    EXPECT_FALSE(ExcelJsonConverter::Excel2Json(in.string(), out.string()));
}

}  // namespace devtools_test
