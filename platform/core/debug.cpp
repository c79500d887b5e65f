#include "platform/core/debug.h"

#include <cstdio>
#include <map>

namespace Platform {
namespace {
struct LogState {
    std::map<int, Debug::Sink> sinks;
    int nextId = 1;
    std::vector<std::string> history;
    bool echo = false;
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
    s.history.push_back(line);
    if (s.history.size() > 100000) s.history.erase(s.history.begin(), s.history.begin() + 50000);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    // Copy so a sink may remove itself.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, line);
}

int Debug::AddSink(Sink sink) {
    auto& s = State();
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Debug::RemoveSink(int id) { State().sinks.erase(id); }
const std::vector<std::string>& Debug::History() { return State().history; }
void Debug::ClearHistory() { State().history.clear(); }
bool Debug::HistoryContains(std::string_view text) {
    for (auto& l : State().history)
        if (l.find(text) != std::string::npos) return true;
    return false;
}
void Debug::SetEcho(bool echo) { State().echo = echo; }

}  // namespace Platform
