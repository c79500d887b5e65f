#pragma once
// Runs the built truckgame binary and compares its timeline with a
// committed trace.
//
// A trace is the expected timeline, one event a line. A line whose time is
// written "[*]" matches the event at any time (the channel SDK's timings are
// settings of the simulation, not of the game); every other line must match
// exactly, in order. A failing run writes what it printed beside the trace
// as NAME.trace.actual.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/intro_seen.h"
#include "support/temp_dir.h"

namespace TestSupport {

namespace fs = std::filesystem;

struct GameResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the game with the arguments, in the time zone the traces are written
// in (China's, one offset all year).
// The binary is the built one unless another path is given. The runs of
// the scripts that start as a new player without the intro get a data folder
// whose intro was already seen (StoreIntroSeen); RunFirstStart plays it.
inline GameResult RunGameAsIs(const std::vector<std::string>& args, const TestSupport::TempDir& scratch,
                              const std::string& binary = TG_TRUCKGAME_PATH);

inline GameResult RunGame(const std::vector<std::string>& args, const TestSupport::TempDir& scratch,
                          const std::string& binary = TG_TRUCKGAME_PATH) {
    StoreIntroSeenFor(args);
    return RunGameAsIs(args, scratch, binary);
}

// A new player's first start as it is, intro included.
inline GameResult RunFirstStart(const std::vector<std::string>& args, const TestSupport::TempDir& scratch,
                                const std::string& binary = TG_TRUCKGAME_PATH) {
    return RunGameAsIs(args, scratch, binary);
}

inline GameResult RunGameAsIs(const std::vector<std::string>& args, const TestSupport::TempDir& scratch,
                              const std::string& binary) {
    std::string command = "TZ=Asia/Shanghai " + Quote(binary);
    for (const std::string& a : args) command += " " + Quote(a);
    std::string errFile = scratch.File("stderr.txt");
    command += " 2>" + Quote(errFile);
    GameResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    r.err = text.str();
    return r;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// "[12.345] rest" -> {"12.345", "rest"}; no time: {"", line}.
inline std::pair<std::string, std::string> SplitTime(const std::string& line) {
    if (line.size() > 2 && line[0] == '[') {
        size_t close = line.find("] ");
        if (close != std::string::npos) return {line.substr(1, close - 1), line.substr(close + 2)};
    }
    return {"", line};
}

inline bool Matches(const std::string& expected, const std::string& actual) {
    auto [et, ev] = SplitTime(expected);
    auto [at, av] = SplitTime(actual);
    return ev == av && (et == "*" || et == at);
}

// Compares the run's timeline with the trace; on a difference writes the
// actual timeline beside the trace and reports the first differing line.
inline void ExpectTrace(const fs::path& here, const std::string& name, const std::string& actualText) {
    fs::path tracePath = here / (name + ".trace");
    std::ifstream file(tracePath);
    ASSERT_TRUE(file) << "missing trace " << tracePath;
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> expected = Lines(text.str());
    std::vector<std::string> actual = Lines(actualText);

    size_t i = 0;
    while (i < expected.size() && i < actual.size() && Matches(expected[i], actual[i])) ++i;
    if (i == expected.size() && i == actual.size()) {
        fs::remove(here / (name + ".trace.actual"));
        return;
    }
    std::ofstream(here / (name + ".trace.actual")) << actualText;
    ADD_FAILURE() << name << ".trace differs at line " << i + 1 << "\n  expected: "
                  << (i < expected.size() ? expected[i] : "(end)") << "\n  actual:   "
                  << (i < actual.size() ? actual[i] : "(end)") << "\nthe whole timeline is in " << name
                  << ".trace.actual";
}

inline int CountContaining(const std::string& text, const std::string& what) {
    int count = 0;
    for (const std::string& line : Lines(text))
        if (line.find(what) != std::string::npos) ++count;
    return count;
}

// Runs the game by the shell with environment settings before it ("A=1 B=2"),
// its error output kept in errFile; a killed run's status is 128 + the
// signal.
inline GameResult RunWith(const std::string& env, const std::vector<std::string>& args, const std::string& errFile) {
    StoreIntroSeenFor(args);
    std::string command = env + " TZ=Asia/Shanghai " + Quote(TG_TRUCKGAME_PATH);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " 2>" + Quote(errFile);
    GameResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) r.out.append(buf, n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
    if (FILE* f = std::fopen(errFile.c_str(), "rb")) {
        for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) r.err.append(buf, n);
        std::fclose(f);
    }
    return r;
}

}  // namespace TestSupport
