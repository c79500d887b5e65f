// Golden screenshots of the company's screens at two screen shapes, 16:9
// (1280 x 720) and 4:3 (1024 x 768): the talent market, the driver page on
// the task map with the driver's marker, and the company panel in
// registration mode. Compared as in golden_screens_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace company_golden_screens_test {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

const fs::path kE2E = fs::path(__FILE__).parent_path().parent_path() / "e2e";

std::string ScriptText(const char* name) {
    std::ifstream in(kE2E / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CompanyScreens : public testing::TestWithParam<const char*> {};

TEST_P(CompanyScreens, TalentMarketDriverPageAndCompanyPanelLookAsCommitted) {
    const std::string size = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    auto shot = [&](const std::string& name) { return "screenshot " + (out / (name + ".png")).string() + "\n"; };
    // The talent market, then a driver sent out (its script), then the
    // company panel of a fresh folder.
    const std::string market = "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 人才中心\nwait 1.5\n" + shot("market");
    ScreensRun run = RunScreensScript(out, "market", market, size);
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    fs::remove_all(out / "save");
    run = RunScreensScript(out, "driver", ScriptText("company_send_out.script") + "wait 1\n" + shot("driver"), size);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    fs::remove_all(out / "save");
    const std::string company =
        "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 任务地图\nwait 1\ntap 区域拓展\nwait 1\ntap 华北\nwait 1\n"
        "tap 设立总部\nwait 1\ntap 确定\nwait 1.5\n" +
        shot("company");
    run = RunScreensScript(out, "company", company, size);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const char* name : {"market", "driver", "company"}) {
        const std::string golden = std::string("company_") + name + "_" + size;
        std::string why;
        fs::rename(out / (std::string(name) + ".png"), out / (golden + ".png"));
        EXPECT_TRUE(MatchesGolden(golden, out / (golden + ".png"), why)) << golden << ": " << why;
    }
}

// The staff list on the task map with the driver just hired, and the
// skills screen of a fresh career.
TEST_P(CompanyScreens, StaffListAndSkillsScreenLookAsCommitted) {
    const std::string size = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    auto shot = [&](const std::string& name) { return "screenshot " + (out / (name + ".png")).string() + "\n"; };
    ScreensRun run = RunScreensScript(out, "staff", ScriptText("company_hire.script") + "tap 返回\nwait 1\ntap 员工管理\nwait 1.5\n" + shot("staff"),
                                      size);
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    fs::remove_all(out / "save");
    const std::string skills = "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 部门\nwait 1\ntap 技能中心\nwait 1.5\n" + shot("skills");
    run = RunScreensScript(out, "skills", skills, size);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const char* name : {"staff", "skills"}) {
        const std::string golden = std::string("company_") + name + "_" + size;
        std::string why;
        fs::rename(out / (std::string(name) + ".png"), out / (golden + ".png"));
        EXPECT_TRUE(MatchesGolden(golden, out / (golden + ".png"), why)) << golden << ": " << why;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CompanyScreens, testing::Values("1280x720", "1024x768"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "1280x720" ? "Wide" : "Tablet";
                         });

}  // namespace company_golden_screens_test
