/*
 * Forwards each button of the test panel to the matching operation of the live Vivo adapter. The
 * adapter is looked up at every press, and without one the press does nothing more. The login,
 * real-name and forum buttons log before that lookup, so their log line alone doesn't prove that
 * the Java side was called.
 */
#include "channels/vivo_ui.h"

#include "channels/vivo_sdk_mgr.h"
#include "platform/core/debug.h"

namespace {
VivoSdkMgr* Adapter() { return VivoSdkMgr::ins.get(); }
}  // namespace

void VivoUI::LoginBtn() {
    Platform::Debug::Log("尝试调用java登录");
    if (VivoSdkMgr* a = Adapter()) a->Login();
}

void VivoUI::ConfBtn() {
    Platform::Debug::Log("尝试调用java实名认证");
    if (VivoSdkMgr* a = Adapter()) a->Conf();
}

void VivoUI::Jump() {
    Platform::Debug::Log("尝试调用hava跳到论坛");
    if (VivoSdkMgr* a = Adapter()) a->Jump();
}

// The advert buttons do what the adapter's own operations do, retries
// included.
void VivoUI::SplashBtn() {
    if (VivoSdkMgr* a = Adapter()) a->ShowSplash();
}

void VivoUI::BannerBtn() {
    if (VivoSdkMgr* a = Adapter()) a->ShowBanner();
}

void VivoUI::I_ImageBtn() {
    if (VivoSdkMgr* a = Adapter()) a->I_Image();
}

void VivoUI::I_VideoBtn() {
    if (VivoSdkMgr* a = Adapter()) a->I_Video();
}

void VivoUI::CloseBannerBtn() {
    if (VivoSdkMgr* a = Adapter()) a->HideBanner();
}

void VivoUI::RewardBtn() {
    if (VivoSdkMgr* a = Adapter()) a->Reward();
}
