/*
 * Looks up one identifier in the JSON object that SdkPosConfig supplies on each call and returns
 * it as text.
 */
#include "publisher/bw_id_config.h"

#include "platform/core/debug.h"
#include "publisher/sdk_pos_config.h"

std::string BWIDConfig::GetData(const std::string& key) {
    nlohmann::json data = SdkPosConfig::GetJsonData();
    auto it = data.find(key);
    // JSON that is not an object has no members to find, so it ends here as well.
    if (it == data.end()) {
        Platform::Debug::LogError("BWIDConfig: identifier file " + SdkPosConfig::FilePath() + " has no key \"" +
                                  key + "\"");
        return "";
    }
    if (it->is_string()) return it->get<std::string>();
    // A number or other value where a text belongs: its JSON text.
    Platform::Debug::LogWarning("BWIDConfig: key \"" + key + "\" is not a text");
    return it->dump();
}
