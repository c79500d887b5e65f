/*
 * Runs the login as a chain of coroutines: WXLogSuccess starts Login, which trades the code for a
 * token, fetches the profile, writes it to PlayerPrefs and starts DownloadAvatar. A failed step
 * logs and ends the chain, so later steps do not run. The static getters read the stored profile
 * and work without an instance, while the image bytes live in the instance.
 */
#include "publisher/wechat_manager.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/http/http_client.h"
#include "platform/storage/player_prefs.h"
#include "publisher/brookway_interface.h"
#include "publisher/game_settings.h"
#include "publisher/interface_manager.h"

namespace {

using Platform::PlayerPrefs;

std::string Host() { return "https://" + GameSettings::Text("wechat.host"); }

// The cast to unsigned char is needed because std::isxdigit is undefined for negative values other
// than EOF, which a plain char can hold.
bool LooksLikeSecret(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A missing key and a value that is not a text both read as "", so a reply of an unexpected shape
// does not throw here.
std::string Field(const nlohmann::json& j, const char* key) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
}

}  // namespace

void WechatManager::Start() {
    appid = GameSettings::Text("wechat.appId");
    sercret_ = GameSettings::Text("wechat.appSecret");
    // The avatar's bytes are not stored between runs, just its address, so a player who logged in
    // earlier gets the image downloaded again.
    if (!HeadURL().empty()) StartCoroutine(DownloadAvatar());
}

void WechatManager::OnApplicationFocus(bool focus) {
    if (focus) (void)IsUseWX();
}

void WechatManager::WXSendAppID(const std::string& appID) {
    if (!appID.empty()) appid = appID;
}

void WechatManager::WXSendSercret(const std::string& sercret) {
    if (!LooksLikeSecret(sercret)) {
        Platform::Debug::LogWarning("WechatManager: the app secret sent by the Java side is not one; ignored");
        return;
    }
    sercret_ = sercret;
}

void WechatManager::WXLogSuccess(const std::string& authCode) {
    code = authCode;
    StartCoroutine(Login(authCode));
}

void WechatManager::WXShareResult(const std::string& result) {
    Platform::Debug::Log("Share+" + result);
    // The number itself is not used. The conversion serves as a test, and both of its exceptions,
    // for no digits and for out of range, derive from std::exception.
    try {
        (void)std::stoi(result);
    } catch (const std::exception&) {
        Platform::Debug::LogWarning("WechatManager: share result is not a number");
    }
}

void WechatManager::SetWXRoomID(const std::string& roomID) { Platform::Debug::Log(roomID); }

void WechatManager::ToLogSuccess() { StartCoroutine(DownloadAvatar()); }

Platform::Coroutine WechatManager::Login(std::string authCode) {
    auto tokenOp = Platform::Http::Get(Host() + "/sns/oauth2/access_token", {{"appid", appid},
                                                                             {"secret", sercret_},
                                                                             {"code", authCode},
                                                                             {"grant_type", "authorization_code"}},
                                       15.0);
    co_await tokenOp;
    if (!tokenOp->succeeded()) {
        Platform::Debug::Log("www error = " + tokenOp->error());
        co_return;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches together with a reply that is no object or has no token.
    nlohmann::json token = nlohmann::json::parse(tokenOp->text(), nullptr, false);
    if (token.is_discarded() || !token.is_object() || Field(token, "access_token").empty()) {
        Platform::Debug::Log("ex = the access-token reply cannot be read");
        co_return;
    }
    wxToken = {Field(token, "access_token"), Field(token, "openid"), Field(token, "unionid")};
    auto infoOp = Platform::Http::Get(Host() + "/sns/userinfo",
                                      {{"access_token", wxToken.access_token}, {"openid", wxToken.openid}}, 15.0);
    co_await infoOp;
    if (!infoOp->succeeded()) {
        Platform::Debug::Log("www error = " + infoOp->error());
        co_return;
    }
    nlohmann::json info = nlohmann::json::parse(infoOp->text(), nullptr, false);
    // This test comes before the first write to PlayerPrefs, so an unreadable reply leaves the
    // earlier profile as it was.
    if (info.is_discarded() || !info.is_object() || !info.contains("sex") || !info["sex"].is_number_integer()) {
        Platform::Debug::Log("ex = the user-info reply cannot be read");
        co_return;
    }
    WXUserInfo user{Field(info, "nickname"), Field(info, "headimgurl"), info["sex"].get<int>()};
    Platform::Debug::Log("****++++++++++:" + user.nickname);
    Platform::Debug::Log("****++++++++++:" + user.headimgurl);
    PlayerPrefs::SetString("WXUserName", user.nickname);
    PlayerPrefs::SetString("WXHeadURL", user.headimgurl);
    // A received 2 is stored as 0 and other values stay as they are. UserSex reads 1 when nothing
    // has been stored.
    PlayerPrefs::SetInt("WXUserSex", user.sex == 2 ? 0 : user.sex);
    // DownloadAvatar takes no address but reads HeadURL, so it has to start after WXHeadURL is
    // written.
    StartCoroutine(DownloadAvatar());
}

Platform::Coroutine WechatManager::DownloadAvatar() {
    std::string url = HeadURL();
    if (!AvatarAllowed(url)) {
        Platform::Debug::LogWarning("WechatManager: the avatar address is not an allowed https address; not loaded");
        co_return;
    }
    auto op = Platform::Http::Get(url, {}, 15.0);
    co_await op;
    if (!op->succeeded()) {
        Platform::Debug::Log(op->error());
        co_return;
    }
    // The limit falls back to 2097152 bytes, which is 2 MiB. An image of exactly the limit is
    // kept.
    if (static_cast<long long>(op->text().size()) > GameSettings::Number("wechat.avatarMaxBytes", 2097152)) {
        Platform::Debug::LogWarning("WechatManager: the avatar is larger than allowed; dropped");
        co_return;
    }
    headTexture = op->text();
}

bool WechatManager::AvatarAllowed(const std::string& url) {
    const std::string scheme = "https://";
    if (url.rfind(scheme, 0) != 0) return false;
    // The host ends at the first slash, colon, question mark or hash sign, so a port is not part
    // of the comparison. The match is exact: a subdomain of a listed host needs its own entry. An
    // address with an "@" is refused, since text before that sign may not be the host.
    size_t end = url.find_first_of("/:?#", scheme.size());
    std::string host = url.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size());
    if (host.empty() || url.find('@') != std::string::npos) return false;
    for (const std::string& allowed : GameSettings::Texts("wechat.avatarHosts"))
        if (host == allowed) return true;
    return false;
}

std::string WechatManager::UserName() { return PlayerPrefs::GetString("WXUserName", ""); }
int WechatManager::UserSex() { return PlayerPrefs::GetInt("WXUserSex", 1); }
std::string WechatManager::HeadURL() { return PlayerPrefs::GetString("WXHeadURL", ""); }
// Judged by the avatar address alone, so a stored profile without one counts as not fetched.
bool WechatManager::HaveGetUserInfo() { return !HeadURL().empty(); }

std::string WechatManager::GetHeadTexture() {
    if (!Instance || HeadURL().empty()) return "";
    return Instance->headTexture;
}

bool WechatManager::IsUseWX() {
    InterfaceManager* m = InterfaceManager::Instance();
    if (!m) return false;
    const BrookwayInterface& r = m->bwInterface();
    return r.market_reviwed_status == 1 && r.ctrl_internal_02 == 0 && r.weixin_pay == 1;
}
