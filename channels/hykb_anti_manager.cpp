/*
 * Connects the game box's Java anti-addiction SDK to one behaviour created from a template.
 * CreateSDK instantiates it, Awake publishes the instance and reads the game id, and Start builds
 * the SDK parameters and hands over a listener. Reports from the SDK come back through that
 * listener to onFcm, which logs them and acts on two codes.
 */
#include "channels/hykb_anti_manager.h"

#include <memory>

#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "publisher/bw_utils.h"
#include "publisher/channel_adapter.h"
#include "publisher/game_settings.h"

namespace {

using Platform::JavaArgs;
using Platform::JavaClass;
using Platform::JavaObject;

const char* const kSdk = "com.m3839.union.fcm.UnionFcmSDK";
const char* const kLaunch = "com.m3839.fcm.sdk.LaunchActivity";

// Reports go to whichever manager Instance holds at that moment and are dropped when there is
// none. Missing arguments become 0 and an empty text; 0 matches neither code that onFcm acts on,
// so such a report is only logged.
class FcmListener : public Channels::ChannelListenerProxy {
public:
    FcmListener() : Channels::ChannelListenerProxy("com.m3839.union.fcm.UnionFcmListener", {}) {
        Handle("onFcm", [](const JavaArgs& a) {
            if (HykbAntiManager* m = HykbAntiManager::Instance.get())
                m->onFcm(a.empty() ? 0 : a[0].AsInt(), a.size() > 1 ? a[1].AsString() : "");
        });
    }
};

}  // namespace

HykbAntiManager* HykbAntiManager::CreateSDK(Platform::Transform* parent) {
    ChannelAdapter::TemplatesFor(-1);  // the channel folder's templates are registered
    Platform::GameObject* go = Platform::Prefabs::Instantiate(TemplatePath, parent);
    if (!go) {
        Platform::Debug::LogError("HykbAntiManager: no template \"" + std::string(TemplatePath) + "\"");
        return nullptr;
    }
    return go->GetComponent<HykbAntiManager>();
}

void HykbAntiManager::Awake() {
    Instance = this;
    GameID = GameSettings::Text("gameBox.gameId");
}

void HykbAntiManager::Start() {
    hykbContext = BWUtils::GetActivity();
    JavaObject builder = JavaObject::New("com.m3839.union.fcm.UnionFcmParam$Builder");
    builder.Call("setGameId", GameID);
    builder.Call("setDefaultPassword", GameSettings::Text("gameBox.defaultPassword"));
    builder.Call("setContact", GameSettings::Text("gameBox.contact"));
    // A 1080 by 1920 screen gives 1, a 1920 by 1080 screen gives 0, and a square one counts as
    // portrait.
    builder.Call("setOrientation", Platform::Screen::height() >= Platform::Screen::width() ? 1 : 0);
    JavaObject params = builder.Call("build").AsObject();
    JavaClass(kSdk).CallStatic("initSDK", hykbContext, params, std::make_shared<FcmListener>());
    if (debugBuild) JavaClass(kSdk).CallStatic("setDebug", true);
}

void HykbAntiManager::Update() {
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Escape)) {
        ExitThroughLaunchActivity();
        Platform::Application::Quit();
    }
}

void HykbAntiManager::OnDestroy() {
    // The flag keeps releaseSDK to one call per manager, even if OnDestroy is entered again.
    if (released_) return;
    released_ = true;
    JavaClass(kSdk).CallStatic("releaseSDK");
    Platform::Debug::Log("destroy : 游戏对象被销毁了");
}

void HykbAntiManager::ExitThroughLaunchActivity() {
    BWUtils::GetActivity().Call("finish");
    JavaClass(kLaunch).CallStatic("exit");
}

void HykbAntiManager::onFcm(int code, const std::string& msg) {
    Platform::Debug::Log("code = " + std::to_string(code) + ",msg = " + msg);
    if (code == 2005) {
        // Read before the exit call below, so the test sees the launch activity as it was before
        // closing began. Only a non-null one leads to Quit here.
        JavaObject launch = JavaClass(kLaunch).GetStatic("launchActivity").AsObject();
        ExitThroughLaunchActivity();
        if (launch) {
            Platform::Debug::Log("launchobject 不为空");
            Platform::Application::Quit();
        } else {
            Platform::Debug::Log("launchobject 为空");
        }
    } else if (code == 100) {
        JavaObject user = JavaClass(kSdk).CallStatic("getUser").AsObject();
        (void)user;  // the SDK wrapper's user record; nothing reads it
    }
}
