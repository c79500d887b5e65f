/*
 * Builds one shell command from separately quoted arguments, reads the child's standard output
 * through a pipe and its standard error through a file in the caller's scratch folder, and returns
 * both once the child has ended. The line helpers then split or search the collected text.
 */
#pragma once
// Runs the built truckgame binary with arguments and collects its status,
// standard output and standard error.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace TestSupport {

struct GameResult {
    // Stays -1 too when the pipe can't be opened.
    int status = -1;  // the exit status; -1 when killed by a signal
    std::string out;
    std::string err;
};

// Within single quotes the shell expands nothing, so just the quote itself needs care: it's
// becomes 'it'\''s'.
inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// scratch holds the captured standard error.
inline GameResult RunGame(const std::vector<std::string>& args, const TempDir& scratch) {
    std::string command = ShellQuote(TG_TRUCKGAME_PATH);
    for (const std::string& a : args) command += " " + ShellQuote(a);
    const std::string errFile = scratch.File("stderr.txt");
    // popen carries one stream, so standard error goes to a file that is read after pclose, when
    // it is complete.
    command += " 2>" + ShellQuote(errFile);
    GameResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    const int raw = pclose(pipe);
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

// Counts lines, not occurrences: two hits in one line add 1.
inline int CountContaining(const std::string& text, const std::string& what) {
    int count = 0;
    for (const std::string& line : Lines(text))
        if (line.find(what) != std::string::npos) ++count;
    return count;
}

}  // namespace TestSupport
