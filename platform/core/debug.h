#pragma once
// The debug log: plain lines, with sinks that the runner and tests attach.
#include <functional>
#include <string>
#include <deque>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Sinks receive every line; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The last kHistoryLines lines written in this run (kept for tests and
    // --log): a line beyond them drops the oldest one, never a block at once.
    static constexpr size_t kHistoryLines = 100000;
    static const std::deque<std::string>& History();
    static void ClearHistory();
    // True when some line of the history contains the text.
    static bool HistoryContains(std::string_view text);
    // Whether lines are also echoed to standard error (off by default).
    static void SetEcho(bool echo);
};

}  // namespace Platform
