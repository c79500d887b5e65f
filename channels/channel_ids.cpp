/*
 * Looks up an adapter's ids in its own copy of the position record, taken at construction.
 */
#include "channels/channel_ids.h"

#include "platform/core/debug.h"
#include "publisher/sdk_pos_config.h"

namespace Channels {

ChannelIds::ChannelIds(std::string owner) : owner_(std::move(owner)), record_(SdkPosConfig::GetJsonData()) {}

bool ChannelIds::Has(const std::string& key) const {
    auto it = record_.find(key);
    // A number such as 123 counts as missing, because get<std::string>() would throw on it.
    return it != record_.end() && it->is_string();
}

std::string ChannelIds::Get(const std::string& key) const {
    if (!Has(key)) {
        Platform::Debug::LogError(owner_ + ": the channel's position record has no text \"" + key + "\"");
        return "";
    }
    return record_.at(key).get<std::string>();
}

}  // namespace Channels
