#pragma once
// The publisher's real-name system. AuthMgr asks a player without a stored
// birth date for name and national ID number (the panel
// "Tour_ForceAuthPanel"), verifies them at the certification server, stores
// the birth date, and limits players aged 17 or less to the hour from 20:00
// on Fridays, weekends and statutory holidays (the notice "PopuPanel" whose
// button quits the app). When the app quits it reports the run's login and
// logout times.
//
// The play window is tested every 60 s of real time, so a modal page that
// slows the game clock cannot stretch a minor's hour. The holiday lookup
// counts only a reply that names a weekend or holiday ("1" or "2"); an
// empty, unreadable or failed reply leaves the Friday rule alone. A
// certification reply that cannot be read, or no reply, refuses the number
// (the form's error group), so the form never waits without an answer.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
}

class AuthClass {
public:
    int age = 0;
    // The age record from the stored birth date; none (and a new player id
    // stored) without one.
    static std::unique_ptr<AuthClass> CreateAuth();
};

// One behaviour record of the logout report.
struct CollectionsInfo {
    int no = 0;
    std::string si;
    int bt = 0;
    int64_t ot = 0;
    int ct = 0;
    std::string di;
    std::string pi;
};

// A panel built from a template at run time, with its descendants by name
// and its buttons bound to actions.
class PanelClass : public Platform::Behaviour {
public:
    std::map<std::string, Platform::GameObject*> dic;
    std::map<std::string, std::function<void()>> buttonFunc;

    void OnInit(const std::vector<std::any>& args);
    virtual void OnInitFunc(const std::vector<std::any>& args) = 0;
    virtual void Register(std::map<std::string, std::function<void()>>& funcs) = 0;

protected:
    void SetShown(const std::string& child, bool shown);
};

class PopPanel : public PanelClass {
public:
    static inline const char* const TemplatePath = "PopuPanel";
    std::function<void()> cb;
    void OnInitFunc(const std::vector<std::any>& args) override;
    void Register(std::map<std::string, std::function<void()>>& funcs) override;
};

class TourForceAuthPanel : public PanelClass {
public:
    static inline const char* const TemplatePath = "Tour_ForceAuthPanel";
    using VeryCB = std::function<void(const std::string& name, const std::string& id, std::function<void()> onSuccess,
                                      std::function<void()> onFailure)>;
    VeryCB veryCB;
    void OnInitFunc(const std::vector<std::any>& args) override;
    void Register(std::map<std::string, std::function<void()>>& funcs) override;
};

class AuthMgr : public Platform::Behaviour {
public:
    static inline const char* const MinorNotice =
        "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，仅可在周五六日和法定节假日每日20时至21时向未成年人提供一小时服务";
    static inline Platform::Ref<AuthMgr> ins;

    bool isOnline = true;
    bool canPlayDate = false;
    std::unique_ptr<AuthClass> auth;

    void Start() override;
    void OnApplicationQuit() override;

    void InitIdentity();
    void Verification(const std::string& name, const std::string& id, std::function<void()> onSuccess,
                      std::function<void()> onFailure);
    void ViriPass(const std::string& id);
    void BehaviorReport();

    // The routine of the minors' window is running.
    bool checkingTime() const { return checking_; }

private:
    Platform::Coroutine StartRoutine();
    Platform::Coroutine CheckTime();
    bool checking_ = false;
    bool reported_ = false;
};
