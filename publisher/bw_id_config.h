#pragma once
// BWIDConfig: the fixed links of the publisher's privacy and user-agreement
// pages, the iOS ids (not read on this platform) and the getters of the
// channel's identifier file.
#include <string>

class BWIDConfig {
public:
    // The publisher's privacy page and the user agreement (the same page
    // with another game key), and the page on the technology used. The host
    // and the game keys are settings.
    static inline const std::string PrivacyURL =
        "http://privacy.example.com:8080/index/privacy?game_key=00000000000000000000000000000000";
    static inline const std::string UserURL =
        "http://privacy.example.com:8080/index/privacy?game_key=11111111111111111111111111111111";
    static inline const std::string TechnologyURL = "http://t.example.com/tech";

    // iOS ids (settings; nothing reads them on this platform).
    static inline const std::string UmengIDIOS = "000000000000000000000000";
    static inline const std::string pangleAppID_IOS = "0000000";
    static inline const std::string pangleBannerID_IOS = "000000000";
    static inline const std::string pangleSpashID_IOS = "000000000";
    static inline const std::string pangleIntersititialID_IOS = "000000000";
    static inline const std::string pangleRewardID_IOS = "000000000";
    static inline const std::string unionAppID_IOS = "0000000000";
    static inline const std::string unionBannerID_IOS = "0000000000000000";
    static inline const std::string unionSpashID_IOS = "0000000000000000";
    static inline const std::string unionIntersititialID_IOS = "0000000000000000";
    static inline const std::string unionIntersititialVideoID_IOS = "0000000000000000";
    static inline const std::string unionRewardID_IOS = "0000000000000000";

    // The text of member key of the channel's object in the identifier file.
    // A missing key (or file) is logged and reads "".
    static std::string GetData(const std::string& key);

    static std::string UmengIDAndroid() { return GetData("UmengID"); }
    static std::string pangleAppID_Android() { return GetData("c_AppID"); }
    static std::string pangleBannerID_Android() { return GetData("c_Banner"); }
    static std::string pangleSpashID_Android() { return GetData("c_Splash"); }
    static std::string pangleIntersititialID_Android() { return GetData("c_Inter"); }
    static std::string pangleRewardID_Android() { return GetData("c_Reward"); }
    static std::string unionAppID_Android() { return GetData("u_AppID"); }
    static std::string unionBannerID_Android() { return GetData("u_Banner"); }
    static std::string unionSpashID_Android() { return GetData("u_Splash"); }
    static std::string unionIntersititialID_Android() { return GetData("u_Inter"); }
    static std::string unionIntersititialVideoID_Android() { return GetData("u_Inter_Video"); }
    static std::string unionRewardID_Android() { return GetData("u_Reward"); }
};
