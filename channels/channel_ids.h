#pragma once
// The channel adapters' ids: the text members of the channel's position
// record (SdkPosConfig::GetJsonData). A missing or non-text key is logged
// once with the adapter's name and reads "".
#include <nlohmann/json.hpp>
#include <string>

namespace Channels {

class ChannelIds {
public:
    explicit ChannelIds(std::string owner);
    std::string Get(const std::string& key) const;
    bool Has(const std::string& key) const;

private:
    std::string owner_;
    nlohmann::json record_;
};

}  // namespace Channels
