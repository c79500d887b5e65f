/*
 * Collects distinct asset error lines under one mutex and passes each new one to the log and the
 * listeners. All copies the kept lines and leaves them in place, while TakePlayerText moves a
 * cursor past those it returns.
 */
#include "platform/core/asset_errors.h"

#include <map>
#include <mutex>
#include <set>

#include "platform/core/debug.h"

namespace Platform {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::set<std::string> seen;
    size_t taken = 0;
    std::map<int, std::function<void(const std::string&)>> listeners;
    int nextId = 1;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void AssetErrors::Report(const std::string& file, const std::string& problem) {
    const std::string line = file + " " + problem;
    std::map<int, std::function<void(const std::string&)>> listeners;
    {
        std::lock_guard lock(S().mutex);
        if (!S().seen.insert(line).second) return;
        S().lines.push_back(line);
        // Copied here and called after the lock is released: the mutex is not recursive, so a
        // listener that calls back into this class must not run under it.
        listeners = S().listeners;
    }
    Debug::LogError("asset " + line);
    for (auto& [id, listener] : listeners) listener(line);
}

std::vector<std::string> AssetErrors::All() {
    std::lock_guard lock(S().mutex);
    return S().lines;
}

std::string AssetErrors::TakePlayerText() {
    std::lock_guard lock(S().mutex);
    std::string text;
    // With three lines and taken at 1, this joins the second and third and leaves taken at 3.
    for (; S().taken < S().lines.size(); ++S().taken) text += (text.empty() ? "" : "\n") + S().lines[S().taken];
    return text;
}

int AssetErrors::Subscribe(std::function<void(const std::string&)> listener) {
    std::lock_guard lock(S().mutex);
    const int id = S().nextId++;
    S().listeners[id] = std::move(listener);
    return id;
}

void AssetErrors::Unsubscribe(int id) {
    std::lock_guard lock(S().mutex);
    S().listeners.erase(id);
}

void AssetErrors::Clear() {
    std::lock_guard lock(S().mutex);
    S().lines.clear();
    S().seen.clear();
    // Must go back with the lines, or the next ones reported would be skipped as taken. Listeners
    // stay subscribed.
    S().taken = 0;
}

}  // namespace Platform
