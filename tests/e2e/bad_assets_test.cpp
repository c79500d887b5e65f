// A missing or broken asset is an error the player and the developer see:
// a popup naming the file (in the trip, with a way back to the menu), a line
// on standard error, a failing status, and a save that holds nothing wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"
#include "support/intro_seen.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(TG_TESTS_DIR) / "e2e";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The delivery script up to the game scene, then the popup and its button.
std::string IntoTheTrip() {
    std::string script;
    std::istringstream lines(ReadAll(kHere / "trip_delivery.script"));
    for (std::string line; std::getline(lines, line);) {
        script += line + "\n";
        if (line.rfind("wait-scene BSGameScene", 0) == 0) break;
    }
    return script + "wait 1\nexpect-text 游戏资源文件缺失或损坏\ntap 返回菜单\nwait-scene BSMenuScene 10\n";
}

TEST(BadAssets, EachIsShownNamedOnStandardErrorAndFailsTheRunWithTheSaveIntact) {
    TempDir scratch("tg-bad-assets-");
    const fs::path shipped = fs::canonical(Platform::Application::dataPath());
    struct Case {
        std::string name;
        std::function<void(const fs::path& data)> breakIt;
        std::string script;
        std::string message;  // on standard error and in the popup
        // The font in place of Debian's, and a drawing surface to draw with it.
        std::string font = "";
    };
    const std::string trip = IntoTheTrip();
    // The loading screen's picture: told once the menu's shared canvas is up.
    const std::string atStart =
        "wait 0.5\ntap 同意\nwait-scene BSMenuScene 30\nwait 1\nexpect-text 游戏资源文件缺失或损坏\ntap 确定\n";
    auto write = [](const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
    // A font folder without the font, with an empty file and with one that is not a font.
    const std::string fonts = scratch.File("fonts");
    fs::create_directories(fonts);
    write(fs::path(fonts) / "empty.ttc", "");
    write(fs::path(fonts) / "broken.ttc", ReadAll(kHere / "trip_delivery.script"));
    const std::vector<Case> cases = {
        {"deleted map", [](const fs::path& d) { fs::remove(d / "world/maps/default.json"); }, trip,
         "world/maps/default is missing (a road-network map)"},
        {"truncated map",
         [&](const fs::path& d) {
             const std::string text = ReadAll(d / "world/maps/default.json");
             write(d / "world/maps/default.json", text.substr(0, text.size() / 2));
         },
         trip, "world/maps/default is not a readable road-network map"},
        {"empty map", [&](const fs::path& d) { write(d / "world/maps/default.json", ""); }, trip,
         "world/maps/default is empty (a road-network map)"},
        {"NaN in the map",
         [&](const fs::path& d) {
             std::string text = ReadAll(d / "world/maps/default.json");
             const size_t at = text.find("\"position\"");
             text.replace(text.find('[', at) + 1, 1, "NaN,");
             write(d / "world/maps/default.json", text);
         },
         trip, "world/maps/default is not a readable road-network map"},
        {"missing chunk template", [](const fs::path& d) { fs::remove(d / "world/Chunks/Road.json"); }, trip,
         "world/Chunks/Road is missing (a template)"},
        {"a texture that is not a PNG", [&](const fs::path& d) { write(d / "UI/loading_truck.png", "not a png"); },
         atStart, "UI/loading_truck.png is not a readable PNG"},
        // The font is looked for where the game looks for it; without it no
        // button may be drawn blank in a run that passes.
        {"missing font", [](const fs::path&) {}, atStart,
         fonts + "/NotoSansCJK-Regular.ttc is missing (the font, Debian's fonts-noto-cjk); no text can be drawn",
         fonts + "/NotoSansCJK-Regular.ttc"},
        {"empty font", [](const fs::path&) {}, atStart,
         fonts + "/empty.ttc cannot be opened as a font (Debian's fonts-noto-cjk); no text can be drawn",
         fonts + "/empty.ttc"},
        {"a font that is not a font", [](const fs::path&) {}, atStart,
         fonts + "/broken.ttc cannot be opened as a font (Debian's fonts-noto-cjk); no text can be drawn",
         fonts + "/broken.ttc"},
    };

    auto play = [&](const Case& c) -> std::string {
        const fs::path root = scratch.File(std::to_string(&c - cases.data()));
        fs::create_directories(root);
        fs::copy(shipped, root / "data", fs::copy_options::recursive);
        c.breakIt(root / "data");
        write(root / "case.script", c.script);
        const std::string save = (root / "save").string();
        TestSupport::StoreIntroSeen(save);
        const std::string font = c.font.empty() ? "" : "TG_FONT_FILE=" + Quote(c.font) + " ";
        const std::string surface = c.font.empty() ? "" : " --size 640x360";
        const std::string command = font + "TG_ASSET_DIR=" + Quote((root / "data").string()) + " TZ=Asia/Shanghai " +
                                    Quote(TG_TRUCKGAME_PATH) + surface + " --data-dir " + Quote(save) +
                                    " --seed 7 --date '2026-03-05 10:20' --script " + Quote((root / "case.script").string());
        const int raw = std::system((command + " >" + Quote((root / "out").string()) + " 2>" +
                                     Quote((root / "err").string()))
                                        .c_str());
        const std::string out = ReadAll(root / "out"), err = ReadAll(root / "err");
        std::string failure;
        if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 1) failure += "status " + std::to_string(raw) + "\n";
        if (CountContaining(err, "truckgame: asset ") == 0 || err.find(c.message) == std::string::npos)
            failure += "no line \"" + c.message + "\" on standard error\n";
        if (err.find("the run met a missing or broken asset") == std::string::npos)
            failure += "no failing end on standard error\n";
        if (err.find(": line ") != std::string::npos) failure += "a script line failed\n";
        if (CountContaining(out, "] popup 游戏资源文件缺失或损坏") != 1 || out.find(c.message) == std::string::npos)
            failure += "no popup naming the file\n";
        // The save holds no number that is not one, and the money is the new company's.
        const std::string store =
            ReadAll(fs::path(save) / "prefs.db").empty() ? "" : RunGame({"--data-dir", save, "--dump-store"}, scratch).out;
        for (const char* bad : {"NaN", "nan", "inf"})
            if (store.find(bad) != std::string::npos) failure += std::string("the save holds ") + bad + "\n";
        if (store.find("PlayerMoney") != std::string::npos && store.find("PlayerMoney = 5000") == std::string::npos)
            failure += "the money changed\n";
        return failure.empty() ? "" : failure + "stderr:\n" + err;
    };
    std::vector<std::future<std::string>> runs;
    for (const Case& c : cases) runs.push_back(std::async(std::launch::async, play, std::cref(c)));
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(runs[i].get(), "") << cases[i].name;
}

}  // namespace
