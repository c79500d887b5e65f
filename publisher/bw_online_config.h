#pragma once
// BWOnlineConfig: the online parameter store, named texts the publisher
// could change without a new build. It starts empty and nothing fills it in
// this game, so every read through BWAnalyst answers the caller's default.
// The fetch routine is kept whole; nothing starts it.
#include <map>
#include <string>

#include "platform/core/coroutine.h"

class BWOnlineConfig {
public:
    // Key-value store key of the last fetched parameter text.
    static inline const std::string CacheKey = "BW_OnlineConfig";
    // The publisher's online-configuration endpoint (a setting).
    static inline const std::string hostUrl = "http://api.example.com/ao2/online_config.php";

    // The parameters; empty at every engine start.
    static inline std::map<std::string, std::string> dict;
    static inline bool logEnabled = true;

    // The stored text, or "" when the key is not there.
    static std::string GetConfigParam(const std::string& key);
    static const std::map<std::string, std::string>& GetConfigParams() { return dict; }
    static void SetLogEnabled(bool enabled) { logEnabled = enabled; }
    static void UpdateOnlineConfig() {}

    // Fetches the parameters (a routine for any component to run): the reply
    // fills the store and is cached; on an error the cached text is used.
    static Platform::Coroutine requestData();
    // Fills the store from a JSON object of texts; anything else is logged
    // and leaves the store empty.
    static void ParseInto(const std::string& text);
};
