/*
 * Checks option values, paths and script times before the game starts. ParseSeed serves
 * ParseOptions, while Main calls CheckOptions before it opens the script and the other two once
 * the script is parsed. Apart from BoundScriptTimes, which quietly shortens long waits, a failed
 * check returns false.
 */
#include "apps/truckgame/option_checks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace TruckGame {

bool ParseSeed(const std::string& text, uint32_t& seed) {
    // Ten digits are enough for 4294967295 and keep the 64-bit sum from wrapping. 4294967296 has
    // ten digits too and is refused by the range test below.
    if (text.empty() || text.size() > 10) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFull) return false;
    seed = static_cast<uint32_t>(value);
    return true;
}

bool CheckOptions(const Options& options, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (options.dataDir.empty()) {
        error = "--data-dir needs a folder, not an empty text";
        return false;
    }
    const fs::file_status data = fs::status(options.dataDir, ec);
    // A path that does not exist yet passes.
    if (fs::exists(data) && !fs::is_directory(data)) {
        error = "--data-dir " + options.dataDir + " is a file, not a folder";
        return false;
    }
    // "-" means standard input and a store dump reads no script, so neither has a file to check.
    if (!options.script.empty() && options.script != "-" && !options.dumpStore) {
        const fs::file_status script = fs::status(options.script, ec);
        if (fs::is_directory(script)) {
            error = "the script " + options.script + " is a folder, not a file";
            return false;
        }
        if (!fs::exists(script) || !std::ifstream(options.script)) {
            error = "cannot read the script " + options.script;
            return false;
        }
    }
    return true;
}

bool CheckScreenshotPath(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty()) {
        error = "screenshot needs a file name";
        return false;
    }
    const fs::path parent = fs::path(path).parent_path();
    // A bare name such as shot.png has an empty parent and skips this test.
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        error = "screenshot " + path + ": the folder " + parent.string() + " does not exist";
        return false;
    }
    if (fs::is_directory(path, ec)) {
        error = "screenshot " + path + " is a folder, not a file";
        return false;
    }
    return true;
}

void BoundScriptTimes(const Options& options, std::vector<ScriptLine>& script) {
    // One second past the end is enough for the run to reach its limit; the
    // cap keeps a frame count made from the seconds within range.
    constexpr double kLongestRun = 1e12;
    // With --max-time 60 a wait of 5000 s becomes 61 s. A time of -1, which stands for no
    // time-out, stays as it is.
    const double bound = std::min(options.maxTime + 1.0, kLongestRun);
    for (ScriptLine& line : script) line.seconds = std::min(line.seconds, bound);
}

}  // namespace TruckGame
