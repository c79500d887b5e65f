/*
 * Keeps the player behind a login popup until the Oppo game centre reports a successful login.
 * Start launches CheckLogin, which asks for the popup frame after frame while hasLogin is false;
 * the popup's button calls DoLogin, and the "login" callback sets hasLogin. That one static flag
 * then ends the loop and makes the popup destroy itself. Awake must come before Start, since Init
 * hands over the secret that Awake reads.
 */
#include "channels/oppo_bridge_manager.h"

#include "channels/channel_ids.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/ui/ui.h"
#include "publisher/bw_sdk_canvas.h"
#include "publisher/bw_utils.h"

namespace {

using Platform::JavaArgs;
using Platform::JavaClass;
using Platform::JavaObject;

// A static outlives the scene objects, so without this reset a login from an earlier run in the
// same process would skip the popup.
const int kResetHook = Platform::Engine::AddInitHook([] { OppoBridgeManager::hasLogin = false; });

const char* const kGameCenter = "com.nearme.game.sdk.GameCenterSDK";

}  // namespace

void OppoBridgeManager::Awake() {
    Instance = this;
    // Only an object without a parent is marked to survive scene loads.
    if (!transform()->parent()) Object::DontDestroyOnLoad(gameObject());
    appSecret = Channels::ChannelIds("OppoBridgeManager").Get("AppSecret");
}

void OppoBridgeManager::Start() {
    // CheckLogin begins with a one-second wait, so Init on the next line has run before the popup
    // can ask for a login.
    StartCoroutine(CheckLogin());
    Init();
}

JavaObject OppoBridgeManager::gameCenterSDK() { return JavaClass(kGameCenter).CallStatic("getInstance").AsObject(); }

void OppoBridgeManager::Init() { JavaClass(kGameCenter).CallStatic("init", appSecret, BWUtils::GetActivity()); }

void OppoBridgeManager::DoLogin() {
    // A failed login is only logged; hasLogin stays false, so the popup stays and the player can
    // press again.
    gameCenterSDK().Call("doLogin", BWUtils::GetActivity(), std::make_shared<OppoApiCallback>("login"));
}

void OppoBridgeManager::GetVerifiedInfo() {
    gameCenterSDK().Call("doGetVerifiedInfo", std::make_shared<OppoApiCallback>("verified"));
}

void OppoBridgeManager::JumpLeisureSubject() { gameCenterSDK().Call("jumpLeisureSubject"); }

void OppoBridgeManager::DoExit() {
    gameCenterSDK().Call("onExit", BWUtils::GetActivity(), std::make_shared<OppoExitCallback>());
}

Platform::Coroutine OppoBridgeManager::CheckLogin() {
    co_await Platform::WaitForSeconds(1.0);
    while (!hasLogin) {
        // Create returns at once while a popup is open, so calling it once a frame is cheap and
        // brings the popup back if something else destroyed it.
        OppoLoginPopUp::Create();
        co_await Platform::WaitForEndOfFrame();
    }
}

// ---------------------------------------------------------------- popup

void OppoLoginPopUp::Create() {
    if (Instance) return;
    BWSDKCanvas* canvas = BWSDKCanvas::Instance();
    if (!canvas) Platform::Debug::LogWarning("OppoLoginPopUp: no SDK canvas; the popup stands alone");
    Platform::GameObject* popup =
        Platform::Prefabs::Instantiate(TemplatePath, canvas ? canvas->transform() : nullptr);
    if (!popup) {
        Platform::Debug::LogError("OppoLoginPopUp: no template \"" + std::string(TemplatePath) + "\"");
        return;
    }
    popup->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    popup->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Zero offsets put the rect's corners on its anchors; a plain transform has no offsets to set.
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(popup->transform())) {
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
}

void OppoLoginPopUp::Awake() { Instance = this; }

void OppoLoginPopUp::Update() {
    if (OppoBridgeManager::hasLogin) Destroy(gameObject());
}

void OppoLoginPopUp::LoginButton() {
    if (auto* bridge = OppoBridgeManager::Instance.get()) bridge->DoLogin();
}

void OppoLoginPopUp::QuitGame() { Platform::Application::Quit(); }

// ---------------------------------------------------------------- callbacks

OppoApiCallback::OppoApiCallback(std::string kind)
    : Channels::ChannelListenerProxy("com.nearme.game.sdk.callback.ApiCallback", {"onFailure"}), kind(std::move(kind)) {
    // The arguments of the answer are left out of the log. The member needs "this->" because the
    // constructor's parameter has the same name and has been moved from.
    Handle("onSuccess", [this](const JavaArgs&) {
        LogCall("onSuccess", {});
        if (this->kind == "login") OppoBridgeManager::hasLogin = true;
    });
}

OppoExitCallback::OppoExitCallback() : Channels::ChannelListenerProxy("com.nearme.game.sdk.callback.GameExitCallback", {}) {
    Handle("exitGame", [](const JavaArgs&) { Platform::Application::Quit(); });
}
