#include "platform/core/resources.h"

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
    ++s.loads;
    auto it = s.registry.find(path);
    if (it != s.registry.end()) return it->second;
    return LoadText(path);
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    auto& s = State();
    auto it = s.registry.find(path);
    if (it != s.registry.end()) return std::dynamic_pointer_cast<TextAsset>(it->second);
    if (path.empty() || !SafeRelative(path)) {
        Debug::LogWarning("asset path refused: " + path);
        return nullptr;
    }
    const std::filesystem::path root(Application::dataPath());
    for (const char* ext : {"", ".txt", ".csv", ".json", ".bytes"}) {
        std::filesystem::path file = root / (path + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream buf;
        buf << in.rdbuf();
        auto asset = std::make_shared<TextAsset>();
        asset->name = std::filesystem::path(path).filename().string();
        asset->text = buf.str();
        return asset;
    }
    return nullptr;
}

void Resources::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    State().registry[path] = std::move(asset);
}
void Resources::Unregister(const std::string& path) { State().registry.erase(path); }
void Resources::ClearRegistry() { State().registry.clear(); }
int Resources::LoadCount() { return State().loads; }

}  // namespace Platform
