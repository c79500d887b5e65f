/*
 * Loads the channel's identifiers from a text resource named after the channel id. Each failure
 * checked here is logged and gives an empty object, so callers always receive an object.
 */
#include "publisher/sdk_pos_config.h"

#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "publisher/bw_id_manager.h"

std::string SdkPosConfig::FilePath() { return "Android/" + BWIDManager::ChannelID(); }

nlohmann::json SdkPosConfig::GetJsonData() {
    const std::string path = FilePath();
    const std::string channel = BWIDManager::ChannelID();
    auto asset = Platform::Resources::LoadText(path);
    if (!asset) {
        Platform::Debug::LogError("SdkPosConfig: identifier file " + path + " is missing");
        return nlohmann::json::object();
    }
    // The last argument makes a syntax error return a discarded value instead of throwing; the
    // next test catches it.
    nlohmann::json root = nlohmann::json::parse(asset->text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Platform::Debug::LogError("SdkPosConfig: identifier file " + path + " is not a JSON object");
        return nlohmann::json::object();
    }
    // The data sits under the channel id inside the file, so for a channel "x" the file Android/x
    // holds an object "x", and that inner object is returned.
    auto it = root.find(channel);
    if (it == root.end() || !it->is_object()) {
        Platform::Debug::LogError("SdkPosConfig: identifier file " + path + " has no object \"" + channel + "\"");
        return nlohmann::json::object();
    }
    return *it;
}
