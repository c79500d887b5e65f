#pragma once
// GameSettings: the build's secrets and fixed keys, read from one settings
// file, the text asset "settings/channel_secrets" (data/settings/
// channel_secrets.json): the WeChat app id and secret, the text cipher's key
// and vector, the real-name servers and the game's key there, the game
// box's id and default password, the Momoyu reward texts, the analytics
// endpoint and the store app id.
//
//   std::string secret = GameSettings::Text("wechat.appSecret");
//
// Values are never written to the log: a missing or malformed entry logs
// its name only and reads as the empty text (or the given default).
#include <string>
#include <vector>

class GameSettings {
public:
    static inline const char* const AssetPath = "settings/channel_secrets";

    // The text at a dotted path ("wechat.appSecret").
    static std::string Text(const std::string& path, const std::string& fallback = "");
    static long long Number(const std::string& path, long long fallback = 0);
    static std::vector<std::string> Texts(const std::string& path);

    // The paths of the secrets among the settings; a trace or a log line
    // that would show one shows "***" instead (Mask).
    static const std::vector<std::string>& SecretPaths();
    // Their values.
    static std::vector<std::string> SecretValues();
    // The text with every one of the secrets replaced by "***".
    static std::string Mask(std::string text, const std::vector<std::string>& secrets);
};
