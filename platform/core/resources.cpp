/*
 * Finds assets by path, first among registered records and then as text files under the data
 * folder. The registry and the load counter live in one shared state that both the single and the
 * folder loads use. Files are read anew on each request and are not added to the registry, so two
 * loads of one file give two separate assets. Paths that are absolute or climb with ".." are
 * refused before the disk is touched.
 */
#include "platform/core/resources.h"

#include "platform/core/resource_folders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/core/application.h"
#include "platform/core/debug.h"

namespace Platform {
namespace {
struct ResState {
    std::unordered_map<std::string, std::shared_ptr<Asset>> registry;
    int loads = 0;
};
ResState& State() {
    static ResState s;
    return s;
}

// Judges path parts, not characters: "a..b" passes, while "a/../b" is refused even though it would
// stay inside the folder.
bool SafeRelative(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
    auto& s = State();
    // Counted before the lookup, so a load that finds nothing counts too.
    ++s.loads;
    auto it = s.registry.find(path);
    if (it != s.registry.end()) return it->second;
    return LoadText(path);
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    auto& s = State();
    auto it = s.registry.find(path);
    // A record of another asset type gives null here; the disk is not tried in its place.
    if (it != s.registry.end()) return std::dynamic_pointer_cast<TextAsset>(it->second);
    if (path.empty() || !SafeRelative(path)) {
        Debug::LogWarning("asset path refused: " + path);
        return nullptr;
    }
    const std::filesystem::path root(Application::dataPath());
    // The first readable match wins: "cars/list" tries that exact file, then "cars/list.txt", and
    // so on.
    for (const char* ext : {"", ".txt", ".csv", ".json", ".bytes"}) {
        std::filesystem::path file = root / (path + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream buf;
        buf << in.rdbuf();
        auto asset = std::make_shared<TextAsset>();
        // The name comes from the requested path, so "cars/list" is named "list" even when
        // "list.txt" was the file read.
        asset->name = std::filesystem::path(path).filename().string();
        asset->text = buf.str();
        return asset;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> ResourceFolders::LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<Asset>> found;
    if (folder.empty() || !SafeRelative(folder)) {
        Debug::LogWarning("asset folder refused: " + folder);
        return found;
    }
    auto& s = State();
    // The slash keeps the folder "cars" from also matching "carsold/x".
    const std::string prefix = folder + "/";
    std::vector<std::string> records;
    for (const auto& entry : s.registry)
        if (entry.first.compare(0, prefix.size(), prefix) == 0) records.push_back(entry.first);
    // The registry is unordered, so the keys are sorted to give a stable order.
    std::sort(records.begin(), records.end());
    for (const std::string& path : records) {
        ++s.loads;
        found.push_back(s.registry[path]);
    }
    const std::filesystem::path root(Application::dataPath());
    std::error_code ec;
    if (!std::filesystem::is_directory(root / folder, ec)) return found;
    std::vector<std::string> files;
    // The error code stops the walk instead of throwing, and the files gathered so far are still
    // loaded. Paths are made relative with forward slashes so they can be compared with registry
    // keys.
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(std::filesystem::relative(it->path(), root, ec).generic_string());
    std::sort(files.begin(), files.end());
    for (const std::string& path : files) {
        // A record under this exact path was already added above, so the file is skipped to avoid
        // a duplicate.
        if (s.registry.count(path)) continue;
        if (auto text = Resources::LoadText(path)) {
            found.push_back(text);
        }
    }
    return found;
}

void Resources::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    State().registry[path] = std::move(asset);
}
void Resources::Unregister(const std::string& path) { State().registry.erase(path); }
void Resources::ClearRegistry() { State().registry.clear(); }
int Resources::LoadCount() { return State().loads; }

}  // namespace Platform
