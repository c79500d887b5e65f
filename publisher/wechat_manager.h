#pragma once
// WechatManager: completes a WeChat login that the app's Java side starts.
// The Java side hands over an authorization code (WXLogSuccess); the manager
// exchanges it for an access token at the WeChat open interface, fetches
// the nickname, avatar address and sex, stores them and downloads the
// avatar.
//
// The app id and app secret come from the settings file. A secret the Java
// side sends (WXSendSercret) replaces it only when it looks like one (32
// hexadecimal characters). An avatar address is used only over https from a
// host the settings list, and an avatar larger than the settings' limit is
// dropped. The secret, the token and the request addresses that carry them
// are never written to the log.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

struct WXAccessToken {
    std::string access_token, openid, unionid;
};
struct WXUserInfo {
    std::string nickname, headimgurl;
    int sex = 0;
};

class WechatManager : public Platform::Behaviour {
public:
    static inline Platform::Ref<WechatManager> Instance;

    std::string appid;
    std::string code;
    WXAccessToken wxToken;
    // The downloaded avatar image's bytes (empty until one is loaded).
    std::string headTexture;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnApplicationFocus(bool focus);

    // ---- messages from the Java side ----
    void WXSendAppID(const std::string& appID);
    void WXSendSercret(const std::string& sercret);
    void WXLogSuccess(const std::string& code);
    void WXLogFail(const std::string&) {}
    void WXShareResult(const std::string& code);
    void SetWXRoomID(const std::string& roomID);
    void ToLogSuccess();

    static std::string UserName();
    static int UserSex();
    static std::string HeadURL();
    static bool HaveGetUserInfo();
    static std::string GetHeadTexture();
    static bool IsUseWX();

    // An avatar address the manager may download.
    static bool AvatarAllowed(const std::string& url);
    bool hasSecret() const { return !sercret_.empty(); }

private:
    Platform::Coroutine Login(std::string code);
    Platform::Coroutine DownloadAvatar();
    std::string sercret_;
};
