#pragma once
// The regional edition's real-name form and play-time caps. Before the
// regional menu is loaded the player enters name, national ID number and
// mobile number, or continues as a tourist; tourists may play 3600 s a day,
// players under 18 5400 s a day (10800 s on holidays). Play time is counted
// in the key-value store and tested every 60 s of real time.
//
// The store keeps only what the caps need: the birth date ("Player_Birth")
// and that the identity was verified ("Player_Verified"); the ID number and
// the name are uploaded to the record server (over https) and never stored.
// A 15-digit number's two-digit year is of the 1900s, and an ID number whose
// age lies outside 0..150 is refused, so no stored age escapes the caps.
#include <string>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/ui/event_system.h"

namespace Platform {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Platform

class Login;
class PolicyPanel;
class PopupPanel;
class TouristPanel;

class AuthenticationManager : public Tarn::Template::SingletonComponent<AuthenticationManager> {
public:
    static inline const char* const TouristOverText = "您游客状态已累计游戏时间已超过\n1小时，如要继续游戏请前往实名认证";
    static constexpr int TouristDurationMax = 3600;

    Platform::Ref<PopupPanel> popPanel;
    Platform::Ref<Login> lg;
    Platform::Ref<TouristPanel> touristP;
    Platform::Ref<Platform::GameObject> bg;
    Platform::Ref<PolicyPanel> policyPanel;
    // The scene the loading screen loads once the player may enter.
    std::string sceneName;
    // Raised by onLoadScene when the player may enter (the loading screen
    // subscribes before it starts the check).
    Platform::Event<> onStartLoading;
    double onlineCheckInterval = 0.0;
    bool isHoliday = false;
    int64_t startGameTime = 0;  // Unix seconds of the last accounting

    int UnderageDurationMax() const { return isHoliday ? 10800 : 5400; }
    // A request (the holiday lookup, the record upload) has not answered yet.
    bool RequestOut() const { return requestsOut_ > 0; }

    void onInit();
    void Update() override;


    // -1 without a stored identity (a tourist).
    int PlayerAge();
    void OnlineCheck();
    void onGetHoliday();
    void onShowPolicy();
    void onLoadScene();
    void SaveInfo(const std::string& id, const std::string& name, const std::string& mobile);
    void onSendInfo(const std::string& id, const std::string& name, const std::string& mobile);
    void onShowRenZheng(int state);
    void ToPrivacyURL();
    void ToTechnologyURL();

    static bool checkNumber(const std::string& mobile);

private:
    Platform::Coroutine IsHolidayByDate();
    Platform::Coroutine Upload(std::string id, std::string name, std::string mobile);
    std::string birthTime_;
    bool birthRead_ = false;
    int requestsOut_ = 0;
};

// Shows the real-name button's tips while the pointer is over the button.
class LoginTipsHover : public Platform::Behaviour, public Platform::IPointerEnterHandler,
                       public Platform::IPointerExitHandler {
public:
    Platform::Ref<Platform::GameObject> tips;
    void OnPointerEnter(Platform::PointerEventData&) override;
    void OnPointerExit(Platform::PointerEventData&) override;
};

class Login : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Button> renZhengBtn, btnHideLogin, youkeLoginBtn, btnGoRenZheng, btnReInput, quitGameBtn;
    Platform::Ref<Platform::InputField> userNameText, userIdText, phoneNumberText;
    Platform::Ref<Platform::GameObject> loginGroup, youkeGroup, errorTipsGroup, renzhengBtn, renzhengTips;
    int state = 0;

    void Start() override;
    void onLogin();
    void Verification(const std::string& name, const std::string& id, const std::string& mobile);
    void onYouKeLogin();
    void onRenZheng(int state);
    void onShowLogin(const std::string& text);
    void onInit();
    void onClose();
};

class PolicyPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Button> btnClose, btnConfirm, yinsiBtn, shiyongBtn;
    void Start() override;
};

class PopupPanel : public Platform::Behaviour {
public:
    static inline const char* const FinalText = "您已被纳入防沉迷用户，今日无法登陆";
    Platform::Ref<Platform::Button> btnClose;
    Platform::Ref<Platform::Text> desc;
    void Start() override;
    void OnClose();
};

class TouristPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Button> btnClose, renzhengBtn;
    Platform::Ref<Platform::Text> desc;
    void Start() override;
    void onShowBuyCall(const std::string& text);
};

// The health advisory of the regional loading screen.
class BWGameWarningText : public Platform::Behaviour {
public:
    void Awake() override;
    static std::string Advisory();
};
