// The channel templates of this build: each channel's object with its
// adapter, the Vivo forum button, and the popups the adapters load by path
// (the Oppo login popup, the exit panel of the Huawei and 4399 builds, the
// game box's anti-addiction manager).
#include "channels/auth_mgr.h"
#include "channels/huawei_sdk_mgr.h"
#include "channels/hykb_anti_manager.h"
#include "channels/jiu_you_mgr.h"
#include "channels/momoyu_bridge_manager.h"
#include "channels/oppo_ad_sdk_manager.h"
#include "channels/oppo_bridge_manager.h"
#include "channels/sdk_4399_mgr.h"
#include "channels/simulated_channel.h"
#include "channels/vivo_jump_button.h"
#include "channels/vivo_sdk_mgr.h"
#include "channels/xiaomi_sdk_mgr.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/ui/ui.h"
#include "publisher/bw_id_manager.h"
#include "publisher/channel_adapter.h"
#include "scenes/ui_builders.h"

#include <tuple>

namespace Channels {
namespace {

using Platform::GameObject;
using Platform::Transform;
using Type = BWIDManager::ChannelType;
namespace UI = Scenes::UI;

// A channel object holding the given components.
template <class... C>
ChannelTemplate ChannelObject(const std::string& name) {
    ChannelTemplate t;
    t.name = name;
    // The builder keeps its own copy of the name, since it runs after this function has returned.
    // The comma fold adds the components from left to right, so the order of the template
    // arguments is the order on the object: for Oppo the splash ad comes first and the bridge
    // manager last.
    t.build = [name](Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        (go->AddComponent<C>(), ...);
        return go;
    };
    return t;
}

// The enum value becomes the integer key of the channel. Without a jump argument the jump button's
// template stays default-made, with no builder in it; Vivo is the one channel below that passes
// one.
void Register(Type type, ChannelTemplate adapter, ChannelTemplate jump = {}) {
    ChannelAdapter::Templates t;
    t.adapter = std::move(adapter);
    t.jumpButton = std::move(jump);
    ChannelAdapter::RegisterChannel(static_cast<int>(type), std::move(t));
}

// A centred pane with a message and two buttons on a shade.
struct TwoButtonPane {
    // The object passed to MakePane, returned unchanged, with the left accent button as first and
    // the right grey one as second.
    GameObject* root;
    Platform::Button* first;
    Platform::Button* second;
};
// The buttons come back without click actions, so the caller has to add them. They are 320 wide
// and centred at -190 and 190, which puts them at -350 to -30 and 30 to 350 inside the 900 wide
// pane, with a gap of 60 between them.
TwoButtonPane MakePane(GameObject* root, const std::string& message, const std::string& first,
                       const std::string& second) {
    // The shade is made before the pane so that it is drawn behind it.
    UI::Backdrop("Shade", root->transform(), UI::kShade);
    GameObject* pane = UI::Node("Pane", root->transform(), {900.0f, 520.0f});
    UI::AddImage(pane, {0.16f, 0.2f, 0.28f, 1.0f});
    UI::Label("Message", pane->transform(), {800.0f, 200.0f}, {0.0f, 80.0f}, message, {.fontSize = 44});
    auto a = UI::CaptionButton("FirstButton", pane->transform(), {320.0f, 110.0f}, {-190.0f, -150.0f}, UI::kAccent,
                               first, {.fontSize = 40});
    auto b = UI::CaptionButton("SecondButton", pane->transform(), {320.0f, 110.0f}, {190.0f, -150.0f},
                               {0.4f, 0.4f, 0.45f, 1.0f}, second, {.fontSize = 40});
    return {root, a.button, b.button};
}

void RegisterPrefabs() {
    Platform::Prefabs::Register(OppoLoginPopUp::TemplatePath, [](Transform* parent) {
        // Under a parent the popup fills that parent's area. Without one it needs a canvas of its
        // own to be drawn at all, and takes order 900 there.
        GameObject* root = parent ? UI::StretchedNode("OppoLoginPopUp", parent) : UI::ScaledCanvas("OppoLoginPopUp",
                                                                                                    nullptr, {.sortingOrder = 900});
        auto* popup = root->AddComponent<OppoLoginPopUp>();
        TwoButtonPane pane = MakePane(root, "请先登录OPPO游戏账号", "登录", "退出游戏");
        pane.first->onClick.Add(popup, &OppoLoginPopUp::LoginButton);
        pane.second->onClick.Add(popup, &OppoLoginPopUp::QuitGame);
        return root;
    });
    // The exit panel of the builds that bring their own.
    Platform::Prefabs::Register(HuaWeiExitPanel::TemplatePath, [](Transform* parent) {
        GameObject* root = UI::ScaledCanvas("ExitPanel", parent, {.sortingOrder = 900});
        TwoButtonPane pane = MakePane(root, "确定要退出游戏吗？", "退出", "取消");
        // The channel is read when the panel is instantiated, not when it is registered. Both
        // kinds of exit panel share this one path, so the 4399 build gets ExitAppPanel and any
        // other channel that loads the path gets HuaWeiExitPanel, on the same pane.
        if (BWIDManager::channelType == static_cast<int>(Type::_4399)) {
            auto* panel = root->AddComponent<ExitAppPanel>();
            pane.first->onClick.Add(panel, &ExitAppPanel::ExitButton);
            pane.second->onClick.Add(panel, &ExitAppPanel::CancelButton);
        } else {
            auto* panel = root->AddComponent<HuaWeiExitPanel>();
            pane.first->onClick.Add(panel, &HuaWeiExitPanel::ExitButton);
            pane.second->onClick.Add(panel, &HuaWeiExitPanel::CancelButton);
        }
        return root;
    });
    // The publisher's real-name panels.
    Platform::Prefabs::Register(TourForceAuthPanel::TemplatePath, [](Transform* parent) {
        // The orders stack the popups: 950 puts this panel over the exit panel's 900, and the
        // message panel below, at 960, can still appear over this one.
        GameObject* root = UI::ScaledCanvas("Tour_ForceAuthPanel", parent, {.sortingOrder = 950});
        // Unlike in the popups above, no field of the component is set here and no click action is
        // added. The node names, such as Auth_InputName and Error_ReinputBtn, are what tells the
        // parts apart, so renaming one is not a cosmetic change.
        root->AddComponent<TourForceAuthPanel>();
        UI::Backdrop("Shade", root->transform(), UI::kShade);
        GameObject* auth = UI::Node("AuthGroup", root->transform(), {1000.0f, 640.0f});
        UI::AddImage(auth, {0.16f, 0.2f, 0.28f, 1.0f});
        UI::Label("Title", auth->transform(), {900.0f, 80.0f}, {0.0f, 240.0f}, "实名认证", {.fontSize = 48});
        // Both input rows come from one loop. Inside std::tuple the literals decay to const char*,
        // which gives the two entries the same type although their texts differ in length; an
        // initializer list needs that. Rows 96 high at 100 and -30 leave 34 between them.
        for (auto [name, hint, y] : {std::tuple{"Auth_InputName", "请输入真实姓名", 100.0f},
                                     std::tuple{"Auth_InputId", "请输入身份证号码", -30.0f}}) {
            GameObject* field = UI::Node(name, auth->transform(), {760.0f, 96.0f}, {0.0f, y});
            UI::AddImage(field, {0.95f, 0.95f, 0.95f, 1.0f});
            auto* input = field->AddComponent<Platform::InputField>();
            GameObject* textGo = UI::StretchedNode("Text", field->transform());
            input->textComponent = UI::AddText(textGo, "", {.fontSize = 36, .color = {0.1f, 0.1f, 0.1f, 1.0f}});
            GameObject* hintGo = UI::StretchedNode("Placeholder", field->transform());
            // The hint is a text of its own beside the typed text, so the field can swap them
            // without losing either.
            input->placeholder = UI::AddText(hintGo, hint, {.fontSize = 36, .color = {0.5f, 0.5f, 0.5f, 1.0f}});
        }
        UI::CaptionButton("Auth_SubBtn", auth->transform(), {320.0f, 110.0f}, {0.0f, -210.0f}, UI::kAccent, "提交",
                          {.fontSize = 40});
        // A sibling of AuthGroup on the same centre, so either group can be switched without
        // touching the other. It is made later and therefore drawn on top where they overlap.
        GameObject* error = UI::Node("ErrorGroup", root->transform(), {1000.0f, 520.0f});
        UI::AddImage(error, {0.16f, 0.2f, 0.28f, 1.0f});
        UI::Label("ErrorText", error->transform(), {900.0f, 200.0f}, {0.0f, 80.0f}, "实名信息验证失败，请重新输入",
                  {.fontSize = 44});
        UI::CaptionButton("Error_ReinputBtn", error->transform(), {320.0f, 110.0f}, {0.0f, -150.0f}, UI::kAccent,
                          "重新输入", {.fontSize = 40});
        return root;
    });
    Platform::Prefabs::Register(PopPanel::TemplatePath, [](Transform* parent) {
        GameObject* root = UI::ScaledCanvas("PopuPanel", parent, {.sortingOrder = 960});
        root->AddComponent<PopPanel>();
        UI::Backdrop("Shade", root->transform(), UI::kShade);
        GameObject* pane = UI::Node("Pane", root->transform(), {1200.0f, 600.0f});
        UI::AddImage(pane, {0.16f, 0.2f, 0.28f, 1.0f});
        // The message starts empty, as this panel is shared by callers with different texts.
        UI::Label("Content", pane->transform(), {1100.0f, 360.0f}, {0.0f, 80.0f}, "", {.fontSize = 40});
        UI::CaptionButton("CloseBtn", pane->transform(), {320.0f, 110.0f}, {0.0f, -200.0f}, UI::kAccent, "确定",
                          {.fontSize = 40});
        return root;
    });
    // A manager without any picture: the path yields a bare object with the component, under
    // whatever parent is given.
    Platform::Prefabs::Register(HykbAntiManager::TemplatePath, [](Transform* parent) {
        GameObject* go = GameObject::Create("HYKBManager", parent);
        go->AddComponent<HykbAntiManager>();
        return go;
    });
}

}  // namespace

void RegisterBuildChannels() {
    // The Java side of this build is simulated: the build's channel answers
    // unless a run installed another.
    if (SimulatedChannel::InstalledType() < 0) SimulatedChannel::Install(BWIDManager::channelType);
    // The game box's channel builds itself through a registered path, so the prefabs have to be
    // registered before that channel is built.
    RegisterPrefabs();

    ChannelTemplate vivo = ChannelObject<VivoSdkMgr>("VivoSDK");
    // Filled by hand because VivoJumpButton::Build makes its own object, where ChannelObject would
    // create one and add components to it.
    ChannelTemplate vivoJump;
    vivoJump.name = "VivoJumpButton";
    vivoJump.build = [](Transform* parent) { return VivoJumpButton::Build(parent); };
    Register(Type::Vivo, vivo, vivoJump);
    Register(Type::Oppo, ChannelObject<OppoSplashAd, OppoBannerAD, OppoInterstitialVideoAD, OppoInterstitialAD,
                                       OppoRewardVideoAD, OppoADSDKManager, OppoBridgeManager>("OppoSDK"));
    Register(Type::Xiaomi, ChannelObject<XiaomiSDKMgr>("XiaomiSDK"));
    Register(Type::Huawei, ChannelObject<HuaweiSdkMgr>("HuaweiSDK"));
    Register(Type::_4399, ChannelObject<SDK_4399_Mgr>("4399SDK"));
    Register(Type::JiuYou, ChannelObject<JiuYouMgr>("JiuYouSDK"));
    Register(Type::MuoMuoYu, ChannelObject<MomoyuBridgeManager>("MomoyuSDK"));
    ChannelTemplate box;
    box.name = "HYKBManager";
    // Goes through the prefab path instead of ChannelObject, so the channel and a load by path
    // give the same object.
    box.build = [](Transform* parent) { return Platform::Prefabs::Instantiate(HykbAntiManager::TemplatePath, parent); };
    Register(Type::HaoYouKuaiBao, box);
}

}  // namespace Channels
