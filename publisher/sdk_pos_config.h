#pragma once
// SdkPosConfig: the channel's identifier file, the text asset "Android/" +
// channel name: a JSON object with one member named by the channel whose
// value is an object of texts (the analytics key, the advert networks' ids
// and the channel adapter's own ids).
#include <nlohmann/json.hpp>

class SdkPosConfig {
public:
    // The channel's object, loaded and parsed anew on every call. A missing
    // or broken file, or one without the channel's object, is logged and
    // reads as an empty object.
    static nlohmann::json GetJsonData();
    // The asset path of the identifier file ("Android/Vivo").
    static std::string FilePath();
};
