#pragma once
// File functions of the authoring work: the project folder, the files of a
// kind under a data folder, and opening a folder in the desktop's own
// folder viewer.
#include <string>
#include <vector>

namespace FileUtils {
// The app's data folder with "Assets" removed.
std::string GetProjectPath();
// Every file under the data folder joined with directory, in all subfolders,
// whose name ends in "." + extension, sorted.
std::vector<std::string> GetAllFiles(const std::string& directory, const std::string& extension);
}  // namespace FileUtils

namespace OpenFolder {
// The program that opens a folder on this desktop.
inline constexpr const char* kOpener = "xdg-open";
// Nothing for an empty path; "No Directory: " + path logged when the folder
// does not exist; otherwise the desktop's opener is started on a worker
// thread with the path as its one argument (never through a shell), and
// waited for there. True when the opener was started.
bool OpenDirectory(const std::string& path);
}  // namespace OpenFolder
