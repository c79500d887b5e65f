/*
 * Builds a second loading screen, one that comes with real-name checks and time-limit notices. The
 * loading canvas leads to a fixed scene, while a separate canvas carries the login, policy,
 * time-limit and guest panels. Each panel builder makes its nodes, stores the buttons and texts in
 * the panel's component, switches the panel off and returns the component to the
 * AuthenticationManager. That second canvas survives scene changes, so the panels can still be
 * opened after loading is over.
 */
#include "scenes/loading_scene_yrd.h"

#include <string>

#include "channels/authentication_manager.h"
#include "framework/scene_flow/loading_manager.h"
#include "menus/select_area_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui.h"
#include "publisher/ad_manager.h"
#include "publisher/bw_analyst.h"
#include "publisher/interface_manager.h"
#include "publisher/sdk_manager.h"
#include "scenes/career_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/loading_scene.h"
#include "scenes/ui_builders.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector2;

constexpr Color kPanel{0.08f, 0.12f, 0.18f, 0.97f};
constexpr Color kButton{0.2f, 0.45f, 0.75f, 1.0f};
constexpr Color kField{1.0f, 1.0f, 1.0f, 0.15f};

// Inside this namespace plain Text means this function, so the class has to be written
// Platform::Text. The same holds for Button below.
Platform::Text* Text(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const std::string& text,
                     int fontSize = 30) {
    return UI::Label(name, parent, size, pos, text, {.fontSize = fontSize});
}

// The size comes last because the buttons of this scene share the default one and at most change
// the colour.
Platform::Button* Button(const std::string& name, Transform* parent, Vector2 pos, const std::string& caption,
                         Color color = kButton, Vector2 size = {280.0f, 80.0f}) {
    return UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = 30}).button;
}

// A titled field: the title on the left, the field with its hint.
Platform::InputField* Field(const std::string& name, Transform* parent, float y, const std::string& title,
                            const std::string& hint) {
    // The title is 200 wide and centred at -330, so it ends at -230; the field is 520 wide and
    // centred at 60, so it runs from -200 to 320. That leaves 30 between them. The texts inside
    // are 500 wide, which keeps 10 free at either end.
    Text(name + "Title", parent, {200.0f, 70.0f}, {-330.0f, y}, title);
    GameObject* go = UI::Node(name, parent, {520.0f, 70.0f}, {60.0f, y});
    UI::AddImage(go, kField);
    auto* field = go->AddComponent<Platform::InputField>();
    field->textComponent = Text("Text", go->transform(), {500.0f, 64.0f}, {}, "");
    auto* placeholder = Text("Placeholder", go->transform(), {500.0f, 64.0f}, {}, hint, 26);
    placeholder->SetColor({1.0f, 1.0f, 1.0f, 0.45f});
    field->placeholder = placeholder;
    return field;
}

// The LoadingYRD component sits on a child node, but the truck's run is measured on the root, so
// canvasRect must be the root's rectangle. It is given the name of the scene to enter, where the
// other loading screen is given a function.
void BuildLoadingCanvas() {
    GameObject* root = UI::ScaledCanvas("Canvas");
    UI::Backdrop("Background", root->transform(), {0.07f, 0.1f, 0.16f, 1.0f});
    UI::Label("Title", root->transform(), {1600.0f, 80.0f}, {0.0f, 200.0f}, "卡车巴士模拟", {.fontSize = 72});
    GameObject* go = UI::StretchedNode("Loading", root->transform());
    auto* loading = go->AddComponent<LoadingYRD>();
    loading->sceneName = MenuSceneYRDName;
    loading->canvasRect = RectTransform::Of(root);
    GameObject* bar = UI::AnchoredNode("Bar", go->transform(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 24.0f}, {0.0f, -300.0f});
    loading->bar = UI::AddFillBar(bar, UI::kAccent, false);
    GameObject* truck = UI::AnchoredNode("TruckIcon", go->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {120.0f, 72.0f},
                                         {0.0f, -288.0f}, Vector2{1.0f, 0.0f});
    UI::AddImage(truck, Color::white, false)->SetSprite(Platform::Sprite::Load("UI/loading_truck"));
    loading->truckRect = RectTransform::Of(truck);
    loading->progressText = UI::Label("ProgressText", go->transform(), {1600.0f, 60.0f}, {0.0f, -370.0f}, "",
                                      {.fontSize = 36});
    GameObject* warning = UI::Node("WarningText", root->transform(), {1700.0f, 220.0f}, {0.0f, 20.0f});
    // The empty text is added first, so it is already on the object when BWGameWarningText joins
    // it there.
    UI::AddText(warning, "", {.fontSize = 26, .color = {0.8f, 0.85f, 0.9f, 1.0f}});
    warning->AddComponent<BWGameWarningText>();
}

// Three pages share the box: the guest choice, the form and the error notice. The form and the
// error are switched off and the guest choice is not, so that one shows first when the panel
// opens. Most buttons are just handed to login; the quit button at the bottom is the one given a
// click handler here.
Login* BuildLogin(Transform* root) {
    GameObject* go = UI::StretchedNode("Login", root);
    UI::AddImage(go, UI::kShade);
    auto* login = go->AddComponent<Login>();
    GameObject* box = UI::Node("Box", go->transform(), {1100.0f, 760.0f});
    UI::AddImage(box, kPanel);
    Text("Title", box->transform(), {800.0f, 80.0f}, {0.0f, 310.0f}, "实名认证", 48);

    GameObject* youke = UI::StretchedNode("YoukeGroup", box->transform());
    Text("Info", youke->transform(), {960.0f, 200.0f}, {0.0f, 120.0f},
         "根据国家有关规定，游戏用户需使用有效身份信息进行实名认证。\n游客每天可体验1小时。", 30);
    login->youkeLoginBtn = Button("YoukeLoginButton", youke->transform(), {-320.0f, -120.0f}, "游客体验");
    login->btnGoRenZheng = Button("GoRenZhengButton", youke->transform(), {0.0f, -120.0f}, "前往认证", UI::kAccent);
    login->btnHideLogin = Button("HideLoginButton", youke->transform(), {320.0f, -120.0f}, "退出游戏");
    login->youkeGroup = youke;

    GameObject* group = UI::StretchedNode("LoginGroup", box->transform());
    login->userNameText = Field("UserName", group->transform(), 170.0f, "姓名", "请输入真实姓名");
    login->userIdText = Field("UserId", group->transform(), 70.0f, "身份证号", "请输入身份证号码");
    login->phoneNumberText = Field("PhoneNumber", group->transform(), -30.0f, "手机号", "请输入手机号码");
    // Limits the phone field to whole numbers. The identity field above keeps the default type,
    // since an identity card number can end in the letter X.
    login->phoneNumberText->SetContentType(Platform::InputField::ContentType::IntegerNumber);
    login->renZhengBtn = Button("RenZhengButton", group->transform(), {0.0f, -180.0f}, "提交认证", UI::kAccent);
    // The question mark beside the fields tells what the data is for while
    // the pointer is over it.
    GameObject* tipsButton = UI::Node("RenZhengTipsButton", group->transform(), {64.0f, 64.0f}, {380.0f, 170.0f});
    UI::AddImage(tipsButton, kButton);
    UI::Label("Text", tipsButton->transform(), {64.0f, 64.0f}, {}, "?", {.fontSize = 36});
    // Mind the spelling: renzhengBtn is the question mark's object, a bare node with an image and
    // no Button, while renZhengBtn above is the button that submits the form.
    login->renzhengBtn = tipsButton;
    GameObject* tips = UI::Node("RenZhengTips", group->transform(), {460.0f, 130.0f}, {250.0f, 260.0f});
    UI::AddImage(tips, {0.0f, 0.0f, 0.0f, 0.85f}, false);
    Text("Text", tips->transform(), {440.0f, 120.0f}, {}, "您的信息仅用于实名认证，\n我们将严格保护您的隐私。", 24);
    login->renzhengTips = tips;
    group->SetActive(false);
    login->loginGroup = group;

    // Stretched over the box with a panel image of its own, so that it can cover the form while
    // the error is shown.
    GameObject* error = UI::StretchedNode("ErrorTips", box->transform());
    UI::AddImage(error, kPanel);
    Text("Text", error->transform(), {900.0f, 120.0f}, {0.0f, 60.0f}, "身份信息有误，请核对后重新输入", 34);
    login->btnReInput = Button("ReInputButton", error->transform(), {0.0f, -120.0f}, "重新输入", UI::kAccent);
    error->SetActive(false);
    login->errorTipsGroup = error;
    login->quitGameBtn = Button("QuitGameButton", box->transform(), {0.0f, -310.0f}, "退出游戏");
    login->quitGameBtn->onClick.Add(login, &Login::onClose);
    // Hidden apart from the pages because it belongs to the box and not to one of them; switching
    // pages does not change it.
    login->quitGameBtn->gameObject()->SetActive(false);
    go->SetActive(false);
    return login;
}

// The two document buttons and the two answers get no click handler here. The panel receives
// pointers to them, so a new button needs a field in PolicyPanel as well as a node.
PolicyPanel* BuildPolicy(Transform* root) {
    GameObject* go = UI::StretchedNode("PolicyPanel", root);
    UI::AddImage(go, UI::kShade);
    auto* policy = go->AddComponent<PolicyPanel>();
    GameObject* box = UI::Node("Box", go->transform(), {1000.0f, 600.0f});
    UI::AddImage(box, kPanel);
    Text("Title", box->transform(), {800.0f, 70.0f}, {0.0f, 230.0f}, "用户协议与隐私政策", 44);
    Text("Info", box->transform(), {900.0f, 160.0f}, {0.0f, 90.0f},
         "请您阅读并同意《用户协议》和《隐私政策》后进入游戏。", 30);
    policy->shiyongBtn = Button("ShiyongButton", box->transform(), {-200.0f, -30.0f}, "《用户协议》");
    policy->yinsiBtn = Button("YinsiButton", box->transform(), {200.0f, -30.0f}, "《隐私政策》");
    policy->btnClose = Button("CloseButton", box->transform(), {-200.0f, -180.0f}, "不同意");
    policy->btnConfirm = Button("ConfirmButton", box->transform(), {200.0f, -180.0f}, "同意并进入", UI::kAccent);
    go->SetActive(false);
    return policy;
}

PopupPanel* BuildPopup(Transform* root) {
    GameObject* go = UI::StretchedNode("PopupPanel", root);
    UI::AddImage(go, UI::kShade);
    auto* popup = go->AddComponent<PopupPanel>();
    GameObject* box = UI::Node("Box", go->transform(), {1000.0f, 500.0f});
    UI::AddImage(box, kPanel);
    Text("Title", box->transform(), {800.0f, 70.0f}, {0.0f, 180.0f}, "防沉迷提示", 44);
    // The time-limit text is a starting value; the pointer in desc lets it be replaced without
    // rebuilding the panel.
    popup->desc = Text("Desc", box->transform(), {900.0f, 200.0f}, {0.0f, 30.0f},
                       "您今日的游戏时间已达上限。\n根据国家防沉迷规定，请合理安排游戏时间。", 30);
    popup->btnClose = Button("CloseButton", box->transform(), {0.0f, -170.0f}, "确定", UI::kAccent);
    go->SetActive(false);
    return popup;
}

TouristPanel* BuildTourist(Transform* root) {
    GameObject* go = UI::StretchedNode("TouristPanel", root);
    UI::AddImage(go, UI::kShade);
    auto* tourist = go->AddComponent<TouristPanel>();
    GameObject* box = UI::Node("Box", go->transform(), {1000.0f, 500.0f});
    UI::AddImage(box, kPanel);
    Text("Title", box->transform(), {800.0f, 70.0f}, {0.0f, 180.0f}, "游客体验结束", 44);
    // The wording comes from the AuthenticationManager, so a change there reaches this panel
    // without an edit here.
    tourist->desc = Text("Desc", box->transform(), {900.0f, 200.0f}, {0.0f, 30.0f},
                         AuthenticationManager::TouristOverText, 30);
    tourist->renzhengBtn = Button("RenZhengButton", box->transform(), {-200.0f, -170.0f}, "实名认证", UI::kAccent);
    tourist->btnClose = Button("CloseButton", box->transform(), {200.0f, -170.0f}, "退出游戏");
    go->SetActive(false);
    return tourist;
}

// Marking the root as persistent keeps its children too, so the panels live as long as the manager
// that points to them. Sorting order 50 is meant to draw them above the loading canvas. The
// background is created before the panels and starts hidden, like them.
void BuildAuthentication() {
    GameObject* root = UI::ScaledCanvas("AuthenticationCanvas", nullptr, {.sortingOrder = 50});
    Platform::Object::DontDestroyOnLoad(root);
    auto* auth = root->AddComponent<AuthenticationManager>();
    GameObject* bg = UI::Backdrop("Background", root->transform(), {0.07f, 0.1f, 0.16f, 0.6f}, false);
    bg->SetActive(false);
    auth->bg = bg;
    auth->lg = BuildLogin(root->transform());
    auth->policyPanel = BuildPolicy(root->transform());
    auth->popPanel = BuildPopup(root->transform());
    auth->touristP = BuildTourist(root->transform());
}

}  // namespace

// The SDKManager is created before both canvases. From the InterfaceManager on, the steps follow
// the other loading scene with the same record, but no PopupManager and no benchmark are added.
// The AdManager is again marked to survive the change of scene.
void BuildLoadingSceneYRD(Platform::Scene) {
    BindCareer();
    Scenes::BindFramework();
    GameObject::Create("SDKManager")->AddComponent<SDKManager>();
    BuildLoadingCanvas();
    BuildAuthentication();
    GameObject::Create("InterfaceManager")->AddComponent<InterfaceManager>()->defaultConfigAndroid =
        kDefaultInterfaceRecord;
    GameObject* ads = GameObject::Create("AdManager");
    ads->AddComponent<AdManager>();
    Platform::Object::DontDestroyOnLoad(ads);
    GameObject::Create("BWAnalyst")->AddComponent<BWAnalyst>();
    GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
}

}  // namespace Scenes
