/*
 * Derives paths from the application's data folder, lists files beneath it by name ending, and
 * runs the desktop's opener as a child process; a folder that does not exist gives an empty list
 * or false.
 */
#include "devtools/file_utils.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "platform/core/application.h"
#include "platform/core/debug.h"

extern char** environ;

namespace fs = std::filesystem;

namespace FileUtils {

std::string GetProjectPath() {
    std::string path = Platform::Application::dataPath();
    const std::string assets = "Assets";
    // Only the last "Assets" goes: "/Assets/game/Assets" becomes "/Assets/game/", slash kept.
    if (const size_t at = path.rfind(assets); at != std::string::npos) path.erase(at, assets.size());
    return path;
}

std::vector<std::string> GetAllFiles(const std::string& directory, const std::string& extension) {
    std::vector<std::string> files;
    std::error_code ec;
    const fs::path root = fs::path(Platform::Application::dataPath()) / directory;
    if (!fs::is_directory(root, ec)) return files;
    // The dot is added here, so pass "json", not ".json". The size test below must precede
    // compare, whose start would wrap round for shorter names.
    const std::string suffix = "." + extension;
    // A failed step ends the walk; files found before it are still returned.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file() && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(it->path().string());
    }
    // Directory iteration order is unspecified.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace FileUtils

namespace OpenFolder {

bool OpenDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        Platform::Debug::LogError("No Directory: " + path);
        return false;
    }
    // argv is the opener and the path: the path is never read by a shell.
    pid_t pid = 0;
    // argv needs writable char pointers, hence the copies.
    std::string opener = kOpener, argument = path;
    char* argv[] = {opener.data(), argument.data(), nullptr};
    if (posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ) != 0) {
        Platform::Debug::LogError("OpenFolder: cannot start " + std::string(kOpener));
        return false;
    }
    // Waiting reaps the child, which would otherwise stay a zombie; detaching keeps the caller
    // from blocking.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace OpenFolder
