#pragma once
// BWIDManager: the store channel the build is made for, and the ids of the
// analytics service and the advert networks read from that channel's
// identifier file ("Android/" + channel name, see BWIDConfig).
#include <string>

class BWIDManager {
public:
    enum class ChannelType : int {
        AppleStore = 0,
        TapTap = 1,
        MuoMuoYu = 2,
        KuKuPao = 3,
        _7723 = 4,
        YingYongHui = 5,
        HaoYouKuaiBao = 6,
        Oppo = 7,
        Vivo = 8,
        Xiaomi = 9,
        Huawei = 10,
        _4399 = 11,
        JiuYou = 12,
        Brookway = 13,
        Taptap_Juhe = 14,
        Momoyu_Juhe = 15,
        Kukupao_Juhe = 16,
        _7723_Juhe = 17,
        Yingyonghui_Juhe = 18,
        Haoyou_Juhe = 19,
        Ios_Juhe = 20,
    };

    // The build's channel: Vivo, unless the app is started as another
    // channel's build (the runner's --channel) before the engine starts.
    static inline int channelType = static_cast<int>(ChannelType::Vivo);

    // The enumeration name of a channel type ("Vivo"); the number as text for
    // a value outside the enumeration.
    static std::string NameOf(int type);
    // The name of the build's channel: the analytics channel id and the
    // identifier file's name.
    static std::string ChannelID() { return NameOf(channelType); }

    // The identifier file's "UmengID".
    static std::string UmengID();
    // The BU network ids ("c_" keys); nothing reads them.
    static std::string PangleAppID();
    static std::string PangleBannerID();
    static std::string PangleSpashID();
    static std::string PangleIntersititialID();
    static std::string PangleRewardID();
    // The GDT union network ids ("u_" keys).
    static std::string UnionAppID();
    static std::string UnionBannerID();
    static std::string UnionSpashID();
    static std::string UnionIntersititialID();
    static std::string UnionIntersititialVideoID();
    static std::string UnionRewardID();
};
