/*
 * Gates the game behind an identity form, a policy panel and daily play-time caps, with
 * PlayerPrefs holding what must outlast a run. onInit resets the daily count on a new date, then
 * either opens the form or goes on to onShowPolicy; SaveInfo and onYouKeLogin rejoin that path,
 * which ends in onLoadScene. Update calls OnlineCheck about once a minute to add the seconds since
 * startGameTime to the stored counters and open a panel past the cap. The panels reach the manager
 * through Manager() and test it for null. The upload and the holiday lookup run beside this flow
 * as coroutines.
 */
#include "channels/authentication_manager.h"

#include <cstdio>
#include <regex>

#include "channels/auth_utils.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/wall_clock.h"
#include "platform/http/http_client.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/ui.h"
#include "publisher/bw_id_config.h"
#include "publisher/game_settings.h"
#include "publisher/url_opener.h"

namespace {

using Platform::PlayerPrefs;
using Platform::WallClock;

// Ten characters with dashes ("2024-03-05"), eight without ("20240305"). Zero padding gives one
// day one text, which the comparisons with stored dates rely on.
std::string DateText(const Platform::LocalDateTime& t, bool dashes) {
    char buf[16];
    std::snprintf(buf, sizeof buf, dashes ? "%04d-%02d-%02d" : "%04d%02d%02d", t.year, t.month, t.day);
    return buf;
}

AuthenticationManager* Manager() { return AuthenticationManager::Instance(); }

void Show(const Platform::Ref<Platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
template <class C>
void ShowComponent(const Platform::Ref<C>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- manager

void AuthenticationManager::onInit() {
    Show(bg, true);
    startGameTime = WallClock::UnixSeconds();
    StartCoroutine(IsHolidayByDate());
    onGetHoliday();
    onlineCheckInterval = 0.0;
    std::string today = DateText(WallClock::Now(), true);
    // Only the first ten characters are compared, so a stored text with a time after the date
    // still matches. On a first run the default date differs from today, so the count starts from
    // 0.
    if (PlayerPrefs::GetString("Player_Last_Online_Date", "1970-01-01").substr(0, 10) != today) {
        PlayerPrefs::SetInt("Player_Today_Online_Duration", 0);
        PlayerPrefs::SetString("Player_Last_Online_Date", today);
    }
    // Without an identity the start stops at the form; SaveInfo or onYouKeLogin calls onShowPolicy
    // later.
    if (PlayerAge() == -1) {
        ShowComponent(lg, true);
        if (lg) lg->onShowLogin("");
        return;
    }
    OnlineCheck();
    onShowPolicy();
}

void AuthenticationManager::Update() {
    // Unscaled time keeps the checks coming while the time scale is 0. The seconds counted come
    // from the wall clock, not from this timer.
    onlineCheckInterval += Platform::Time::unscaledDeltaTime();
    if (onlineCheckInterval >= 60.0) {
        onlineCheckInterval = 0.0;
        OnlineCheck();
    }
}

// The birth text is cached, so code that writes Player_Birth must clear birthRead_, as SaveInfo
// does. The age itself is worked out on each call, so a player who turns 18 during a session
// leaves the caps at the next check.
int AuthenticationManager::PlayerAge() {
    if (!birthRead_) {
        birthTime_ = PlayerPrefs::GetString("Player_Birth", "");
        birthRead_ = true;
    }
    if (birthTime_.empty() || PlayerPrefs::GetInt("Player_Verified", 0) == 0) return -1;
    std::optional<int> age = AuthUtils::AgeFrom(birthTime_, WallClock::Now());
    // A stored date that gives no real age counts as no identity: capped.
    if (!age || *age < 0 || *age > AuthUtils::kMaxAge) return -1;
    return *age;
}

// Adults leave before any counting. A tourist is counted here, a player under 18 in onGetHoliday;
// both set startGameTime to now, so no second is added twice. With 3590 s stored and 60 s elapsed,
// today becomes 3650 and the panel opens; at exactly 3600 it does not.
void AuthenticationManager::OnlineCheck() {
    int age = PlayerAge();
    Platform::Debug::Log("OnlineCheck playerAge = " + std::to_string(age));
    if (age >= 18) return;
    if (age == -1) {
        int64_t now = WallClock::UnixSeconds();
        int64_t s = now - startGameTime;
        int today = PlayerPrefs::GetInt("Player_Today_Online_Duration", 0);
        // A clock set back gives a negative span: it adds nothing, and counting goes on from the
        // new time.
        if (s >= 0) today += static_cast<int>(s);
        PlayerPrefs::SetInt("Player_Today_Online_Duration", today);
        startGameTime = now;
        if (today > TouristDurationMax) ShowComponent(touristP, true);
        return;
    }
    onGetHoliday();
}

void AuthenticationManager::onGetHoliday() {
    int64_t now = WallClock::UnixSeconds();
    int64_t s = std::max<int64_t>(0, now - startGameTime);
    PlayerPrefs::SetInt("Player_Online_Duration", PlayerPrefs::GetInt("Player_Online_Duration", 0) + static_cast<int>(s));
    int today = PlayerPrefs::GetInt("Player_Today_Online_Duration", 0) + static_cast<int>(s);
    PlayerPrefs::SetInt("Player_Today_Online_Duration", today);
    startGameTime = now;
    int age = PlayerAge();
    if (age >= 18) return;
    if (today > TouristDurationMax && age == -1) {
        if (touristP) {
            touristP->onShowBuyCall(TouristOverText);
            touristP->gameObject()->SetActive(true);
        }
    } else if (age >= 0 && today > UnderageDurationMax()) {
        // At age 17 with 5460 s today the panel opens on an ordinary day, but not on a holiday,
        // when the cap is 10800 s.
        ShowComponent(popPanel, true);
    }
}

void AuthenticationManager::onShowPolicy() {
    if (PlayerPrefs::GetInt("yinsi", 0) != 0)
        onLoadScene();
    else
        ShowComponent(policyPanel, true);
}

void AuthenticationManager::onLoadScene() {
    Platform::GameObject* loading = Platform::GameObject::Find("Canvas/Loading");
    // Without the loading object nothing changes, so a first acceptance of the policy is not
    // recorded either.
    if (!loading) return;
    Show(bg, false);
    onStartLoading.Invoke();
    PlayerPrefs::SetInt("yinsi", 1);
}

// Expects an ID number that has passed Verification: for a wrong length BirthDate gives "", and
// PlayerAge would go on reporting -1.
void AuthenticationManager::SaveInfo(const std::string& id, const std::string& name, const std::string& mobile) {
    // Only what the caps need stays on the device.
    PlayerPrefs::SetString("Player_Birth", AuthUtils::BirthDate(id));
    PlayerPrefs::SetInt("Player_Verified", 1);
    // PlayerAge may have cached an empty birth text at start; without this the player would stay a
    // tourist until the next run.
    birthRead_ = false;
    ShowComponent(lg, false);
    onSendInfo(id, name, mobile);
    onShowPolicy();
}

void AuthenticationManager::onSendInfo(const std::string& id, const std::string& name, const std::string& mobile) {
    StartCoroutine(Upload(id, name, mobile));
}

// The texts are taken by value because the coroutine can outlive the strings SaveInfo was given.
Platform::Coroutine AuthenticationManager::Upload(std::string id, std::string name, std::string mobile) {
    std::string server = AuthUtils::SecureAddress("realName.recordServer");
    if (server.empty()) co_return;
    auto op = Platform::Http::PostForm(server + "/api/Gameuser", {{"gameID", GameSettings::Text("realName.recordGameId")},
                                                                   {"userName", name},
                                                                   {"idNumber", id},
                                                                   {"mobileNumber", mobile}},
                                       AuthUtils::kRequestTimeout);
    // Raised before the wait and lowered after it. The holiday lookup shares this counter and may
    // overlap the upload, so a plain flag would be cleared by whichever ends first.
    ++requestsOut_;
    co_await op;
    --requestsOut_;
    Platform::Debug::Log("result");
}

// isHoliday keeps its earlier value while the answer is out. A failed request, or a body other
// than exactly "1" or "2", makes it false, which means the 5400 s cap.
Platform::Coroutine AuthenticationManager::IsHolidayByDate() {
    std::string server = AuthUtils::SecureAddress("realName.holidayService");
    if (server.empty()) co_return;
    auto op = Platform::Http::PostForm(server + "/jiari/", {{"d", DateText(WallClock::Now(), false)}}, 5.0);
    ++requestsOut_;
    co_await op;
    --requestsOut_;
    std::string body = op->succeeded() ? op->text() : "";
    isHoliday = body == "1" || body == "2";
}

void AuthenticationManager::onShowRenZheng(int state) {
    ShowComponent(lg, true);
    if (lg) lg->onRenZheng(state);
}

void AuthenticationManager::ToPrivacyURL() { UrlOpener::Open(BWIDConfig::UserURL); }
void AuthenticationManager::ToTechnologyURL() { UrlOpener::Open(BWIDConfig::PrivacyURL); }

// One pattern matching all 11 characters is enough. A third digit of 4 passes only as 134 followed
// by 0 to 8: 13412345678 fits the third pattern, 13492345678 fits none.
bool AuthenticationManager::checkNumber(const std::string& mobile) {
    if (mobile.size() != 11) return false;
    static const std::regex a("^1[3578][01379]\\d{8}$"), b("^1[34578][01256]\\d{8}$"),
        c("^(134[012345678]\\d{7}|1[34578][012356789]\\d{8})$");
    return std::regex_match(mobile, a) || std::regex_match(mobile, b) || std::regex_match(mobile, c);
}

// ---------------------------------------------------------------- panels

void Login::Start() {
    if (renZhengBtn) renZhengBtn->onClick.Add(this, &Login::onLogin);
    if (btnHideLogin) btnHideLogin->onClick.Add(this, &Login::onClose);
    if (youkeLoginBtn) youkeLoginBtn->onClick.Add(this, &Login::onYouKeLogin);
    if (btnGoRenZheng) btnGoRenZheng->onClick.Add([this] {
        Show(loginGroup, true);
        Show(youkeGroup, false);
    });
    if (btnReInput) btnReInput->onClick.Add([this] { Show(errorTipsGroup, false); });
    if (renzhengBtn && renzhengTips) {
        auto* hover = renzhengBtn->GetComponent<LoginTipsHover>();
        if (!hover) hover = renzhengBtn->AddComponent<LoginTipsHover>();
        hover->tips = renzhengTips;
        Show(renzhengTips, false);
    }
}

void LoginTipsHover::OnPointerEnter(Platform::PointerEventData&) { Show(tips, true); }
void LoginTipsHover::OnPointerExit(Platform::PointerEventData&) { Show(tips, false); }

void Login::onLogin() {
    Verification(userNameText ? userNameText->text() : "", userIdText ? userIdText->text() : "",
                 phoneNumberText ? phoneNumberText->text() : "");
}

// The order matters: PlausibleAge expects a number that CheckIDCard has accepted, and && stops at
// the first failure. A missing manager also ends at the error tips, since nothing can be saved.
void Login::Verification(const std::string& name, const std::string& id, const std::string& mobile) {
    bool ok = AuthenticationManager::checkNumber(mobile) && AuthUtils::CheckIDCard(id) &&
              AuthUtils::PlausibleAge(id, WallClock::Now());
    if (ok && Manager()) {
        Manager()->SaveInfo(id, name, mobile);
        return;
    }
    Show(errorTipsGroup, true);
}

void Login::onYouKeLogin() {
    if (AuthenticationManager* m = Manager()) m->onGetHoliday();
    std::string today = DateText(WallClock::Now(), true);
    if (PlayerPrefs::GetString("youke", "") != today) PlayerPrefs::SetString("youke", today);
    gameObject()->SetActive(false);
    Show(youkeGroup, false);
    if (AuthenticationManager* m = Manager()) m->onShowPolicy();
}

void Login::onRenZheng(int s) {
    state = s;
    Show(loginGroup, true);
    Show(youkeGroup, false);
}

// Empty text opens the tourist choice, other text the entry form; the text itself is not
// displayed.
void Login::onShowLogin(const std::string& text) {
    Show(youkeGroup, text.empty());
    Show(loginGroup, !text.empty());
}

void Login::onInit() {
    if (quitGameBtn) quitGameBtn->gameObject()->SetActive(true);
    if (youkeLoginBtn) youkeLoginBtn->gameObject()->SetActive(false);
}

void Login::onClose() { Platform::Application::Quit(); }

void PolicyPanel::Start() {
    if (shiyongBtn) shiyongBtn->onClick.Add([] {
        if (Manager()) Manager()->ToPrivacyURL();
    });
    if (yinsiBtn) yinsiBtn->onClick.Add([] {
        if (Manager()) Manager()->ToTechnologyURL();
    });
    if (btnConfirm) btnConfirm->onClick.Add([this] {
        if (Manager()) Manager()->onLoadScene();
        gameObject()->SetActive(false);
    });
    // Refusing leaves yinsi unset, so the panel returns at the next start.
    if (btnClose) btnClose->onClick.Add([this] {
        gameObject()->SetActive(false);
        Platform::Application::Quit();
    });
}

void PopupPanel::Start() {
    if (btnClose) btnClose->onClick.Add(this, &PopupPanel::OnClose);
}

// Closing takes two steps. The first close swaps in FinalText and hides the panel; a later
// OnlineCheck over the cap shows it again, and closing it then quits the game.
void PopupPanel::OnClose() {
    std::string text = desc ? desc->text() : "";
    if (text != FinalText && text != std::string(FinalText) + "\n") {
        if (desc) desc->SetText(FinalText);
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(false);
    Platform::Application::Quit();
}

void TouristPanel::Start() {
    // Leads through onRenZheng straight to the entry form, past the tourist choice.
    if (renzhengBtn) renzhengBtn->onClick.Add([this] {
        gameObject()->SetActive(false);
        if (Manager()) Manager()->onShowRenZheng(0);
    });
    if (btnClose) btnClose->onClick.Add([this] {
        gameObject()->SetActive(false);
        Platform::Application::Quit();
    });
}

void TouristPanel::onShowBuyCall(const std::string& text) {
    if (desc) desc->SetText(text);
}

std::string BWGameWarningText::Advisory() {
    return "《健康游戏忠告》\n\r抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。"
           "合理安排时间，享受健康生活。\n\r游戏著作权人：" +
           GameSettings::Text("publisher.rightsHolder") + " 客服邮箱：" +
           GameSettings::Text("publisher.customerServiceEmail");
}

void BWGameWarningText::Awake() {
    if (auto* text = GetComponent<Platform::Text>()) text->SetText(Advisory());
}
