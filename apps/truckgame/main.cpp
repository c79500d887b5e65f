// The headless game: runs the build list from its first scene on a
// fast-forward clock at 60 frames per simulated second and prints a
// timeline, one event a line as "[SECONDS] KIND DETAIL".
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/player_prefs.h"
#include "platform/save_store.h"
#include "scenes/build_list.h"

using namespace Platform;

namespace {

struct Options {
    std::string dataDir = "./savedata";
    std::string script;
    double maxTime = 60.0;
    bool log = false;
    bool dumpStore = false;
    bool seeded = false;
    unsigned seed = 0;
};

void Timeline(const std::string& kind, const std::string& detail) {
    std::printf("[%.3f] %s %s\n", Time::unscaledTime(), kind.c_str(), detail.c_str());
    std::fflush(stdout);
}

int Usage(const char* why) {
    std::fprintf(stderr, "truckgame: %s\n", why);
    std::fprintf(stderr,
                 "usage: truckgame [--data-dir DIR] [--script FILE|-] [--max-time SECONDS] [--seed N] [--log] "
                 "[--dump-store]\n");
    return 2;
}

bool ReadScript(const std::string& path, std::vector<std::string>& lines) {
    std::istream* in = &std::cin;
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) return false;
        in = &file;
    }
    std::string line;
    while (std::getline(*in, line)) {
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        lines.push_back(line.substr(start));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        if (a == "--data-dir") {
            const char* v = next("dir");
            if (!v) return Usage("--data-dir needs a folder");
            opt.dataDir = v;
        } else if (a == "--script") {
            const char* v = next("file");
            if (!v) return Usage("--script needs a file");
            opt.script = v;
        } else if (a == "--max-time") {
            const char* v = next("seconds");
            if (!v) return Usage("--max-time needs seconds");
            opt.maxTime = std::atof(v);
        } else if (a == "--seed") {
            const char* v = next("n");
            if (!v) return Usage("--seed needs a number");
            opt.seeded = true;
            opt.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (a == "--log") {
            opt.log = true;
        } else if (a == "--dump-store") {
            opt.dumpStore = true;
        } else {
            return Usage(("unknown option " + a).c_str());
        }
    }

    Application::SetPersistentDataPath(opt.dataDir);
    if (opt.dumpStore) {
        for (auto& [k, v] : PlayerPrefs::Dump()) std::printf("%s = %s\n", k.c_str(), v.c_str());
        for (auto& [k, v] : SaveStore::Dump()) std::printf("%s = %s\n", k.c_str(), v.c_str());
        return 0;
    }

    std::vector<std::string> script;
    if (!opt.script.empty() && !ReadScript(opt.script, script)) return Usage("cannot read the script");

    Random::InitState(opt.seeded ? opt.seed : 0u);
    if (opt.log) Debug::AddSink([](LogLevel, const std::string& line) { Timeline("log", line); });
    Engine::Init();
    Scenes::RegisterBuildList();
    SceneManager::activeSceneChanged().Add([](Scene, Scene next) { Timeline("scene", next.name()); });
    if (SceneManager::sceneCountInBuildSettings() > 0) SceneManager::LoadScene(0);

    const double frame = 1.0 / 60.0;
    for (const std::string& line : script) {
        std::istringstream words(line);
        std::string cmd;
        words >> cmd;
        if (cmd == "wait") {
            double s = 0;
            words >> s;
            Engine::Advance(s, frame);
        } else if (cmd == "quit") {
            break;
        } else {
            std::fprintf(stderr, "truckgame: unknown script line: %s\n", line.c_str());
            Engine::Shutdown();
            return 2;
        }
        if (Time::unscaledTime() > opt.maxTime) {
            std::fprintf(stderr, "truckgame: time ran out\n");
            Engine::Shutdown();
            return 1;
        }
    }
    Engine::Shutdown();
    return 0;
}
