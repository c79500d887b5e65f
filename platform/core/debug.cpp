#include "platform/core/debug.h"

#include <cstdio>
#include <iterator>
#include <map>

namespace Platform {
namespace {
struct LogState {
    struct Entry {
        Debug::Sink sink;
        bool removed = false;
    };
    std::map<int, Entry> sinks;
    int nextId = 1;
    std::deque<std::string> history;
    bool echo = false;
    // Lines being handed to the sinks (a sink may log); a sink removed
    // meanwhile, even by itself, is marked and erased once the outermost
    // line is through.
    int writing = 0;
    bool removed = false;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::string line(message);
    if (s.history.size() >= kHistoryLines) s.history.pop_front();
    s.history.push_back(line);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.sinks.empty()) return;
    // Map iterators stay valid through inserts; a sink added by a sink hears
    // the next line.
    const int last = s.nextId;
    ++s.writing;
    for (auto& [id, entry] : s.sinks) {
        if (id >= last) break;
        if (!entry.removed) entry.sink(level, line);
    }
    if (--s.writing == 0 && s.removed) {
        s.removed = false;
        for (auto it = s.sinks.begin(); it != s.sinks.end();) it = it->second.removed ? s.sinks.erase(it) : std::next(it);
    }
}

int Debug::AddSink(Sink sink) {
    auto& s = State();
    int id = s.nextId++;
    s.sinks[id].sink = std::move(sink);
    return id;
}

void Debug::RemoveSink(int id) {
    auto& s = State();
    if (!s.writing) {
        s.sinks.erase(id);
        return;
    }
    if (auto it = s.sinks.find(id); it != s.sinks.end()) {
        it->second.removed = true;
        s.removed = true;
    }
}
const std::deque<std::string>& Debug::History() { return State().history; }
void Debug::ClearHistory() { State().history.clear(); }
bool Debug::HistoryContains(std::string_view text) {
    for (auto& l : State().history)
        if (l.find(text) != std::string::npos) return true;
    return false;
}
void Debug::SetEcho(bool echo) { State().echo = echo; }

}  // namespace Platform
