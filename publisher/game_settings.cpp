/*
 * Looks up settings by dotted path in a JSON text asset, and hides secret values in texts. The
 * getters go through Find, which reparses the whole asset on each call and returns a pointer into
 * a per-thread tree. A getter therefore copies its value out before another look-up replaces that
 * tree.
 */
#include "publisher/game_settings.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/debug.h"
#include "platform/core/resources.h"

namespace {

// The entry at a dotted path, or null (the name logged, never the value).
const nlohmann::json* Find(const std::string& path) {
    auto asset = Platform::Resources::LoadText(GameSettings::AssetPath);
    // Each call overwrites root, so a pointer from an earlier call on the same thread is no longer
    // valid; thread_local keeps threads from replacing each other's tree.
    static thread_local nlohmann::json root;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test catches.
    root = asset ? nlohmann::json::parse(asset->text, nullptr, false) : nlohmann::json();
    if (!asset || root.is_discarded() || !root.is_object()) {
        Platform::Debug::LogError(std::string("GameSettings: the settings file ") + GameSettings::AssetPath +
                                  " is missing or not a JSON object");
        return nullptr;
    }
    const nlohmann::json* node = &root;
    std::istringstream parts(path);
    // "publisher.storeAppId" steps from the root into "publisher", then to "storeAppId". An empty
    // path has no parts and yields the root object itself.
    for (std::string part; std::getline(parts, part, '.');) {
        if (!node->is_object() || !node->contains(part)) {
            Platform::Debug::LogError("GameSettings: no setting \"" + path + "\"");
            return nullptr;
        }
        node = &(*node)[part];
    }
    return node;
}

}  // namespace

std::string GameSettings::Text(const std::string& path, const std::string& fallback) {
    const nlohmann::json* v = Find(path);
    if (!v) return fallback;
    if (!v->is_string()) {
        Platform::Debug::LogError("GameSettings: setting \"" + path + "\" is not a text");
        return fallback;
    }
    return v->get<std::string>();
}

long long GameSettings::Number(const std::string& path, long long fallback) {
    const nlohmann::json* v = Find(path);
    if (!v) return fallback;
    // A value written as 3.0 is a floating-point number in JSON and gets the fallback too.
    if (!v->is_number_integer()) {
        Platform::Debug::LogError("GameSettings: setting \"" + path + "\" is not a whole number");
        return fallback;
    }
    return v->get<long long>();
}

std::vector<std::string> GameSettings::Texts(const std::string& path) {
    std::vector<std::string> out;
    const nlohmann::json* v = Find(path);
    // An entry that is not an array gives an empty list without a log line, and elements that are
    // not strings are skipped.
    if (!v || !v->is_array()) return out;
    for (auto& e : *v)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

const std::vector<std::string>& GameSettings::SecretPaths() {
    static const std::vector<std::string> paths = {"wechat.appSecret", "cipher.key", "cipher.iv",
                                                   "gameBox.defaultPassword", "realName.gameKey"};
    return paths;
}

std::vector<std::string> GameSettings::SecretValues() {
    std::vector<std::string> values;
    for (const std::string& path : SecretPaths()) values.push_back(Text(path));
    return values;
}

std::string GameSettings::Mask(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        // This also skips the empty text of an absent setting, which find would match at every
        // position without end.
        if (secret.size() < 4) continue;  // too short to tell from other text
        // The search resumes after the inserted stars: masking "abcd" in "xabcdy" at 1 gives
        // "x***y" and goes on from 4.
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    }
    return text;
}
