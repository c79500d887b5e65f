/*
 * Runs the real-name check from start-up to quit. The manager first settles whether today is a
 * play day, then reads the stored birth date. Without a usable date it opens the identity form,
 * whose answer passes through Verification, is stored, and leads back into InitIdentity, so new
 * and returning players take the same last step. Minors then get the timed routine that ends in
 * the quit notice. PlayerPrefs carries the birth date and player id between these steps, and on to
 * the closing report.
 */
#include "channels/auth_mgr.h"

#include <nlohmann/json.hpp>

#include "channels/auth_utils.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/time.h"
#include "platform/core/wall_clock.h"
#include "platform/http/http_client.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/ui.h"
#include "publisher/channel_adapter.h"
#include "publisher/privacy_pop_up.h"

namespace {

using Platform::GameObject;
using Platform::PlayerPrefs;

// Null when the template is missing, so callers test the result before they call OnInit.
template <class P>
P* InstantiatePanel(const char* path) {
    ChannelAdapter::TemplatesFor(-1);  // the channel folder's templates are registered
    GameObject* go = Platform::Prefabs::Instantiate(path);
    if (!go) {
        Platform::Debug::LogError(std::string("real-name: no template \"") + path + "\"");
        return nullptr;
    }
    return go->GetComponent<P>();
}

// Year, month and day without separators, zero-padded: 3 May 2024 gives "20240503".
std::string Today() {
    Platform::LocalDateTime now = Platform::WallClock::Now();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", now.year, now.month, now.day);
    return buf;
}

}  // namespace

// ---------------------------------------------------------------- age record

std::unique_ptr<AuthClass> AuthClass::CreateAuth() {
    std::string birth = PlayerPrefs::GetString("PlayerBir", "");
    if (birth.empty()) {
        // Stored before the form can open, because the certification requests read PlayerPi for
        // their "ai" field.
        PlayerPrefs::SetString("PlayerPi", AuthUtils::NewGuid());
        return nullptr;
    }
    std::optional<int> age = AuthUtils::AgeFrom(birth, Platform::WallClock::Now());
    // A birth date in the future gives a negative age and is treated like a missing one.
    if (!age || *age < 0 || *age > AuthUtils::kMaxAge) {
        // A stored date that gives no real age: the identity is asked again.
        Platform::Debug::LogError("AuthClass: the stored birth date is not a real one; identity asked again");
        PlayerPrefs::SetString("PlayerPi", AuthUtils::NewGuid());
        return nullptr;
    }
    auto a = std::make_unique<AuthClass>();
    a->age = *age;
    return a;
}

// ---------------------------------------------------------------- panels

void PanelClass::OnInit(const std::vector<std::any>& args) {
    // The order matters: the name table is filled first because the buttons, and the OnInitFunc
    // overrides, find their objects through it. Objects that share a name share one entry, and the
    // last one visited keeps it. Each call adds listeners again, so a panel is initialised once,
    // right after it is created.
    dic.clear();
    dic[gameObject()->name()] = gameObject();
    for (Platform::Transform* t : gameObject()->GetComponentsInChildren<Platform::Transform>(true))
        dic[t->gameObject()->name()] = t->gameObject();
    Register(buttonFunc);
    for (auto& [name, action] : buttonFunc) {
        auto it = dic.find(name);
        Platform::Button* button = it == dic.end() ? nullptr : it->second->GetComponent<Platform::Button>();
        if (!button) {
            Platform::Debug::LogWarning("PanelClass: no button \"" + name + "\"");
            continue;
        }
        // The listener owns a copy of the action and does not depend on the map entry.
        std::function<void()> fn = action;
        button->onClick.Add([fn] { fn(); });
    }
    OnInitFunc(args);
}

void PanelClass::SetShown(const std::string& child, bool shown) {
    auto it = dic.find(child);
    if (it != dic.end()) it->second->SetActive(shown);
}

// The arguments are the text, then an optional close action. any_cast needs the exact stored type
// and throws otherwise, so callers wrap a std::string and a std::function<void()>, not a literal
// or a bare lambda.
void PopPanel::OnInitFunc(const std::vector<std::any>& args) {
    auto it = dic.find("Content");
    if (it != dic.end() && !args.empty())
        if (auto* text = it->second->GetComponent<Platform::Text>())
            text->SetText(std::any_cast<std::string>(args[0]));
    if (args.size() > 1) cb = std::any_cast<std::function<void()>>(args[1]);
}

void PopPanel::Register(std::map<std::string, std::function<void()>>& funcs) {
    funcs["CloseBtn"] = [this] {
        // Copied out before Destroy, so that running it needs nothing from the panel.
        std::function<void()> then = cb;
        Destroy(gameObject());
        if (then) then();
    };
}

void TourForceAuthPanel::OnInitFunc(const std::vector<std::any>& args) {
    if (!args.empty()) veryCB = std::any_cast<VeryCB>(args[0]);
    SetShown("AuthGroup", true);
    SetShown("ErrorGroup", false);
}

void TourForceAuthPanel::Register(std::map<std::string, std::function<void()>>& funcs) {
    funcs["Auth_SubBtn"] = [this] {
        // A missing field reads as empty text, which Verification refuses because of its length.
        auto textOf = [this](const char* name) {
            auto it = dic.find(name);
            auto* input = it == dic.end() ? nullptr : it->second->GetComponent<Platform::InputField>();
            return input ? input->text() : std::string();
        };
        if (!veryCB) return;
        // The answer may arrive after a network wait, when the panel could be gone; both callbacks
        // test this reference before they touch it.
        Platform::Ref<TourForceAuthPanel> self = this;
        veryCB(textOf("Auth_InputName"), textOf("Auth_InputId"),
               [self] {
                   if (self) Destroy(self->gameObject());
               },
               [self] {
                   if (!self) return;
                   self->SetShown("AuthGroup", false);
                   self->SetShown("ErrorGroup", true);
               });
    };
    funcs["Error_ReinputBtn"] = [this] {
        SetShown("AuthGroup", true);
        SetShown("ErrorGroup", false);
    };
}

// ---------------------------------------------------------------- manager

void AuthMgr::Start() { StartCoroutine(StartRoutine()); }

Platform::Coroutine AuthMgr::StartRoutine() {
    // The first manager stays for the whole run; a later one, for example from a reloaded scene,
    // removes its own object and starts nothing.
    if (ins && ins.get() != this) {
        Destroy(gameObject());
        co_return;
    }
    ins = this;
    Object::DontDestroyOnLoad(gameObject());
    canPlayDate = Platform::WallClock::Weekday() == 5;
    std::string holiday = AuthUtils::SecureAddress("realName.holidayService");
    if (!holiday.empty()) {
        // The routine waits for this reply before InitIdentity, because CheckTime tests
        // canPlayDate as soon as it starts.
        auto op = Platform::Http::Get(holiday + "/jiari/", {{"d", Today()}}, 5.0);
        co_await op;
        std::string body = op->succeeded() ? op->text() : "";
        if (body == "1" || body == "2")
            canPlayDate = true;
        else if (body != "0")
            Platform::Debug::Log("防沉迷：节假日查询没有可读的答复，按周五规则");
    }
    InitIdentity();
}

// Runs at start-up and again after each successful verification, when CreateAuth finds the date
// just stored.
void AuthMgr::InitIdentity() {
    auth = AuthClass::CreateAuth();
    if (auth) {
        // Age 17 is limited and 18 is not. The checking_ test keeps a second call from starting a
        // parallel routine.
        if (auth->age <= 17 && !checking_) StartCoroutine(CheckTime());
        PrivacyPopUp::Show();
        return;
    }
    if (auto* panel = InstantiatePanel<TourForceAuthPanel>(TourForceAuthPanel::TemplatePath)) {
        // The form can outlive the manager, so its callback holds a reference that is tested on
        // use.
        Platform::Ref<AuthMgr> self = this;
        TourForceAuthPanel::VeryCB cb = [self](const std::string& name, const std::string& id,
                                               std::function<void()> ok, std::function<void()> fail) {
            if (self) self->Verification(name, id, std::move(ok), std::move(fail));
        };
        panel->OnInit({std::any(cb)});
    }
}

void AuthMgr::Verification(const std::string& name, const std::string& id, std::function<void()> onSuccess,
                           std::function<void()> onFailure) {
    // The local checks come first, so a malformed number or an impossible age is refused without a
    // request.
    if (!AuthUtils::CheckIDCard(id) || !AuthUtils::PlausibleAge(id, Platform::WallClock::Now())) {
        if (onFailure) onFailure();
        return;
    }
    Platform::Ref<AuthMgr> self = this;
    AuthUtils::SuccessAction pass = [self, onSuccess](const std::string& number, const std::string&) {
        // The form is closed first. ViriPass must then come before InitIdentity, which reads the
        // birth date back from storage; in the other order the form would open again.
        if (onSuccess) onSuccess();
        if (!self) return;
        self->ViriPass(number);
        self->InitIdentity();
    };
    if (isOnline) {
        StartCoroutine(AuthUtils::ViriReq(id, name, pass, onFailure));
    } else {
        pass(id, PlayerPrefs::GetString("PlayerPi", ""));
    }
}

// Of the identity entered, only the birth date is stored here, not the name or the number.
void AuthMgr::ViriPass(const std::string& id) { PlayerPrefs::SetString("PlayerBir", AuthUtils::BirthDate(id)); }

// Outside the window the loop body never runs and the notice appears at once. Inside it, a player
// who starts at 20:30:10 is tested every minute, and the test at about 21:00:10 sees hour 21 and
// ends the loop. The day need not be tested again, since the window closes before midnight.
Platform::Coroutine AuthMgr::CheckTime() {
    checking_ = true;
    while (canPlayDate && Platform::WallClock::Hour() == 20) co_await Platform::WaitForSecondsRealtime(60.0);
    checking_ = false;
    if (auto* panel = InstantiatePanel<PopPanel>(PopPanel::TemplatePath))
        panel->OnInit({std::any(std::string(MinorNotice)), std::any(std::function<void()>([] { Platform::Application::Quit(); }))});
}

void AuthMgr::OnApplicationQuit() { BehaviorReport(); }

void AuthMgr::BehaviorReport() {
    if (reported_ || !auth || !isOnline) return;
    // Set before the address is checked, so there is one attempt per run, even if nothing is sent.
    reported_ = true;
    std::string birth = PlayerPrefs::GetString("PlayerBir", "");
    std::string digits;
    // "2008-05-17" becomes the number 20080517, which is written in base 26 and put in front of
    // the stored player id.
    for (char c : birth)
        if (c != '-') digits += c;
    int64_t n = 0;
    for (char c : digits) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : n;
    std::string pi = AuthUtils::ConvertToCharacter(n) + PlayerPrefs::GetString("PlayerPi", "");
    std::string si = AuthUtils::NewGuid(), di = AuthUtils::NewGuid();
    int64_t now = AuthUtils::CurrentTimeStamp();
    // The start is worked back from the clock: 600 seconds after start-up it is now minus 600.
    int64_t started = now - static_cast<int64_t>(Platform::Time::realtimeSinceStartup());
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    // Both records share one session id, si, which ties the start time to the end time.
    for (const CollectionsInfo& c : {CollectionsInfo{0, si, 1, started, 0, di, pi}, CollectionsInfo{1, si, 0, now, 0, di, pi}})
        records.push_back({{"no", c.no}, {"si", c.si}, {"bt", c.bt}, {"ot", c.ot}, {"ct", c.ct}, {"di", c.di}, {"pi", c.pi}});
    std::string server = AuthUtils::CertificationServer();
    if (server.empty()) return;
    Platform::Http::PostForm(server + "/ReportLogInOut",
                             {{"gameKey", AuthUtils::GameKey()}, {"version", AuthUtils::AppVersion()},
                              {"platform", "Android"}, {"id", AuthUtils::GameKey()}, {"collections", records.dump()}});
}
