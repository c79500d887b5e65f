#pragma once
// PopupManager: the publisher's three system prompts, each a native alert
// view with a numeric tag: the rate prompt (200), the update prompt (250,
// which a forced update keeps bringing back) and the native privacy notice
// (300). The answer comes back as "tag,button" (button 1 confirms, 0
// cancels).
//
// The native alert views of this build only log "show dummy alert view", so
// no prompt reaches the player and no answer comes back on its own; every
// alert asked for is kept in shownAlerts.
//
// Keys (int, saved at once): "HaveShowGameRate", "HaveRate",
// "CurrentRateTime", "HasFinishUpdate", "HavePrivacy" (the native notice's
// own key, independent of the consent key "HavePrivacty").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "publisher/brookway_interface.h"

class PopupManager : public Platform::Behaviour {
public:
    static constexpr int RateTag = 200;
    static constexpr int UpdateTag = 250;
    static constexpr int PrivacyTag = 300;

    static PopupManager* Instance() { return instance_.get(); }

    // The record announced by the interface manager; none until then.
    std::optional<BrookwayInterface> bwInterface;
    Platform::Event<> onUpdateSure;
    Platform::Event<> onRateSure;
    // The player left for a forced update, and when (local whole seconds).
    bool toUpdateURL = false;
    int64_t leaveSec = 0;

    struct Alert {
        int tag = 0;
        bool fiveStars = false;
        std::string title, msg, btnOK, btnCancel;
    };
    // The alerts asked for, in order.
    std::vector<Alert> shownAlerts;

    void ShowRate();
    // Counts a chance to rate; every "NextRateTime"-th chance (default 3)
    // shows the rate prompt.
    static void ToShowRate();
    void ShowUpdate();
    void ShowPrivacy();
    bool IsForceUpdate() const;
    static void ToPrivacyURL();
    static void ToTechnologyURL();
    // Back from a forced update: too soon brings the prompt back, later
    // counts the update as done.
    void CheckUpdateLeaveTime();
    void SetUpdateLeaveTime();

    void ShowAlertView(const std::string& title, int tag, const std::string& msg, const std::string& btnOK,
                       const std::string& btnCancel);
    void ShowAlertViewWithFiveStars(const std::string& title, int tag, const std::string& msg,
                                    const std::string& btnOK, const std::string& btnCancel);
    // The native answer: "tag,button".
    void _onAlertViewClick(const std::string& msg);

    void Awake() override { instance_ = this; }
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    void HandleInterfaceFinish(const BrookwayInterface& record);
    bool ForcedUpdatePending() const;
    static inline Platform::Ref<PopupManager> instance_;
};
