/*
 * Turns the channel number into its name and answers the id requests through the Android getters
 * of BWIDConfig. The ids are not kept here, so each request is a new lookup.
 */
#include "publisher/bw_id_manager.h"

#include <array>

#include "publisher/bw_id_config.h"

namespace {

// Indexed by the value of ChannelType, so the order must match the enumeration: 8 gives "Vivo". A
// channel added to one must be added at the same place in the other, and the spelling matters
// because the name also picks the identifier file.
constexpr std::array<const char*, 21> kChannelNames = {
    "AppleStore",   "TapTap",         "MuoMuoYu",    "KuKuPao",      "_7723",       "YingYongHui",
    "HaoYouKuaiBao", "Oppo",          "Vivo",        "Xiaomi",       "Huawei",      "_4399",
    "JiuYou",       "Brookway",       "Taptap_Juhe", "Momoyu_Juhe",  "Kukupao_Juhe", "_7723_Juhe",
    "Yingyonghui_Juhe", "Haoyou_Juhe", "Ios_Juhe",
};

}  // namespace

std::string BWIDManager::NameOf(int type) {
    // With 21 names the valid range is 0 to 20; -1 gives "-1" and 21 gives "21" instead of reading
    // past the table.
    if (type < 0 || type >= static_cast<int>(kChannelNames.size())) return std::to_string(type);
    return kChannelNames[static_cast<size_t>(type)];
}

std::string BWIDManager::UmengID() { return BWIDConfig::UmengIDAndroid(); }
std::string BWIDManager::PangleAppID() { return BWIDConfig::pangleAppID_Android(); }
std::string BWIDManager::PangleBannerID() { return BWIDConfig::pangleBannerID_Android(); }
std::string BWIDManager::PangleSpashID() { return BWIDConfig::pangleSpashID_Android(); }
std::string BWIDManager::PangleIntersititialID() { return BWIDConfig::pangleIntersititialID_Android(); }
std::string BWIDManager::PangleRewardID() { return BWIDConfig::pangleRewardID_Android(); }
std::string BWIDManager::UnionAppID() { return BWIDConfig::unionAppID_Android(); }
std::string BWIDManager::UnionBannerID() { return BWIDConfig::unionBannerID_Android(); }
std::string BWIDManager::UnionSpashID() { return BWIDConfig::unionSpashID_Android(); }
std::string BWIDManager::UnionIntersititialID() { return BWIDConfig::unionIntersititialID_Android(); }
std::string BWIDManager::UnionIntersititialVideoID() { return BWIDConfig::unionIntersititialVideoID_Android(); }
std::string BWIDManager::UnionRewardID() { return BWIDConfig::unionRewardID_Android(); }
