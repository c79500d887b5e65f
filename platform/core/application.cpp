/*
 * Keeps the app's folder paths, its playing and quitting flags and its quit hooks in one shared
 * record. Each path getter fills an empty path on first use, from an environment variable or else
 * a fallback, and returns a reference to the stored string, so a later setter call shows through
 * it. Quit works once until ResetForRun clears its flag.
 */
#include "platform/core/application.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/debug.h"

namespace Platform {
namespace {
struct AppState {
    std::string persistent;
    bool persistentReady = false;  // the folder was made (or its failure logged) for this path
    std::string data;
    bool playing = false;
    bool quitting = false;
    std::map<int, std::function<void()>> quitHooks;
    int nextHook = 1;
};
AppState& State() {
    static AppState s;
    return s;
}
}  // namespace

int Application::targetFrameRate = -1;

const std::string& Application::persistentDataPath() {
    auto& s = State();
    if (s.persistent.empty()) {
        // A variable that is set but empty counts as unset, so the path never stays empty.
        const char* env = std::getenv("TG_DATA_DIR");
        s.persistent = env && *env ? env : "savedata";
    }
    if (!s.persistentReady) {
        // Set before the attempt, so a failure is logged once and not retried until a path is set
        // again.
        s.persistentReady = true;
        std::error_code ec;
        std::filesystem::create_directories(s.persistent, ec);
        if (ec) Debug::LogError("cannot create data folder " + s.persistent + ": " + ec.message());
    }
    return s.persistent;
}

void Application::SetPersistentDataPath(const std::string& path) {
    auto& s = State();
    s.persistent = path;
    s.persistentReady = false;
}

const std::string& Application::dataPath() {
    auto& s = State();
    if (s.data.empty()) {
        // TG_ASSET_DIR, else the data folder beside the program (the build
        // folder links it to the tree's data; an installed copy carries its own).
        const char* env = std::getenv("TG_ASSET_DIR");
        if (env && *env) {
            s.data = env;
        } else {
            std::error_code ec;
            // On Linux this link names the running program: /opt/game/run gives /opt/game/data. If
            // it cannot be read, the path is relative to the working directory.
            const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
            s.data = ec ? std::string("data") : (exe.parent_path() / "data").string();
        }
    }
    return s.data;
}

void Application::SetDataPath(const std::string& path) { State().data = path; }
bool Application::isPlaying() { return State().playing; }
void Application::SetPlaying(bool playing) { State().playing = playing; }

void Application::Quit() {
    auto& s = State();
    if (s.quitting) return;
    s.quitting = true;
    // A copy, because a hook may add or remove hooks, which could invalidate the iterator of a
    // loop over the live map.
    auto hooks = s.quitHooks;
    for (auto& [id, hook] : hooks) hook();
}

void Application::ResetForRun() { State().quitting = false; }
bool Application::isQuitting() { return State().quitting; }
int Application::AddQuitHook(std::function<void()> hook) {
    auto& s = State();
    // Ids rise from 1 and the map is ordered by id, so hooks run in the order they were added.
    int id = s.nextHook++;
    s.quitHooks[id] = std::move(hook);
    return id;
}
void Application::RemoveQuitHook(int id) { State().quitHooks.erase(id); }

}  // namespace Platform
