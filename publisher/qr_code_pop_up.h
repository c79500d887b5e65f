#pragma once
// Small pieces of the publisher layer: the QR-code popup (its image from the
// online parameter "QRCodeURL", cached for the run), the SDK demo canvas,
// and two components without behaviour.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Plenor {

class QRCodePopUp : public Platform::Behaviour {
public:
    static inline std::string imageTexture;  // the downloaded image, kept for the run
    std::string qrCode;                      // what the popup's image shows
    Platform::Ref<Platform::GameObject> showPane;

    void Start() override { StartCoroutine(Download()); }
    void ToShow();
    void ToHide();
    static void Show() {}
    static void Hide() {}

private:
    Platform::Coroutine Download();
};

}  // namespace Plenor

class BWSDKDemo : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> channelText;
    void Start() override;
    void Login();
    void Certification();
    void Jump();
    void Privacy() {}
    void ShowBanner();
    void HideBanner();
    void ShowSpashAD();
    void ShowInterstitialAD();
    void ShowRewardAD();
};

class JuheMgr : public Platform::Behaviour {};
class BWLocalNotificationCenter : public Platform::Behaviour {};
