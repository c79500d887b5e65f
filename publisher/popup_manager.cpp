/*
 * Decides when the rate, update and privacy prompts are asked for and acts on their answers. The
 * record taken from the interface manager's announcement gates the rate and update prompts, while
 * flags in PlayerPrefs carry progress across runs. An answer enters through _onAlertViewClick, is
 * routed by its tag, and may open a page, store a flag or ask for the prompt again. Confirming a
 * forced update also notes the leave time, which the next gain of focus checks.
 */
#include "publisher/popup_manager.h"

#include "framework/localization/localization_table.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/core/wall_clock.h"
#include "publisher/bw_analyst.h"
#include "publisher/bw_id_config.h"
#include "publisher/interface_manager.h"
#include "publisher/url_opener.h"

namespace {

using Platform::PlayerPrefs;

const char* const kHaveShowGameRate = "HaveShowGameRate";
const char* const kHaveRate = "HaveRate";
const char* const kCurrentRateTime = "CurrentRateTime";
const char* const kHasFinishUpdate = "HasFinishUpdate";
const char* const kHavePrivacy = "HavePrivacy";

// Saves at once, so the value is not lost if the app is ended while a page opened by a prompt is
// in front.
void SetSaved(const char* key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

bool IsSet(const char* key) { return PlayerPrefs::GetInt(key, 0) != 0; }

}  // namespace

void PopupManager::Start() {
    if (InterfaceManager* manager = InterfaceManager::Instance())
        manager->onInterfaceFinish.Add(this, &PopupManager::HandleInterfaceFinish);
}

void PopupManager::HandleInterfaceFinish(const BrookwayInterface& record) { bwInterface = record; }

// ---- rate ----

void PopupManager::ToShowRate() {
    PopupManager* manager = Instance();
    if (!manager || PlayerPrefs::GetInt(kHaveRate, 0) != 0) return;
    int count = PlayerPrefs::GetInt(kCurrentRateTime, 0) + 1;
    SetSaved(kCurrentRateTime, count);
    // With the default of 3 the stored count runs 1, 2, 3, and the third chance calls ShowRate.
    if (count >= BWAnalyst::GetIntValue("NextRateTime", 3)) {
        manager->ShowRate();
        // The count restarts even when ShowRate declined, for example because no record has
        // arrived, so that chance is spent.
        SetSaved(kCurrentRateTime, 0);
    }
}

void PopupManager::ShowRate() {
    if (!bwInterface || bwInterface->comment_ctrl_switch != 1) return;
    if (PlayerPrefs::GetInt(kHaveShowGameRate, 0) == 1) return;
    // Stored before the alert is asked for, so the prompt appears once for the life of the saved
    // data, whatever the answer.
    SetSaved(kHaveShowGameRate, 1);
    const char* title = "给个好评吧";
    const char* msg = "喜欢这个游戏吗？去应用商店给我们评个分吧！";
    // Both forms carry RateTag, so the answer takes the same path whichever is shown.
    if (BWAnalyst::GetIntValue("UnUseFiveStart", 0) != 0)
        ShowAlertView(title, RateTag, msg, "去评价", "以后再说");
    else
        ShowAlertViewWithFiveStars(title, RateTag, msg, "去评价", "以后再说");
}

// ---- update ----

bool PopupManager::ForcedUpdatePending() const {
    // The stored finish flag ends the forced state even while the record still asks for the
    // update.
    return bwInterface && !IsSet(kHasFinishUpdate) && bwInterface->itunes_update_ctrl_switch != 0 &&
           bwInterface->itunes_is_forced != 0;
}

bool PopupManager::IsForceUpdate() const { return ForcedUpdatePending(); }

void PopupManager::ShowUpdate() {
    if (!bwInterface || bwInterface->itunes_update_ctrl_switch != 1) return;
    // The finish flag silences forced updates only; an optional one is asked for again on each
    // call.
    if (bwInterface->itunes_is_forced == 1 && IsSet(kHasFinishUpdate)) return;
    ShowAlertView("发现新版本", UpdateTag, "新版本已经上线，快去更新吧！", "立即更新", "取消");
    BWAnalyst::Event("ShowPopURL", bwInterface->itunes_updated_url);
}

void PopupManager::SetUpdateLeaveTime() {
    // An optional update leaves toUpdateURL unset, so coming back from its page triggers no check.
    if (!ForcedUpdatePending()) return;
    toUpdateURL = true;
    leaveSec = Platform::WallClock::UnixSeconds();
}

void PopupManager::CheckUpdateLeaveTime() {
    // With the default of 40, a return after 25 s brings the prompt back, and one after 40 s or
    // more counts as done. Time away is the only measure; the installed version is not consulted.
    if (ForcedUpdatePending() &&
        Platform::WallClock::UnixSeconds() - leaveSec < BWAnalyst::GetIntValue("UpdateForcedSec", 40)) {
        ShowUpdate();
        return;
    }
    SetSaved(kHasFinishUpdate, 1);
}

void PopupManager::OnApplicationFocus(bool focused) {
    // Ordinary focus changes stop here. Clearing the flag below makes each departure count once,
    // and a prompt brought back needs a new confirmation to set it again.
    if (!focused || !toUpdateURL) return;
    CheckUpdateLeaveTime();
    toUpdateURL = false;
}

// ---- privacy notice ----

void PopupManager::ShowPrivacy() {
    if (IsSet(kHavePrivacy)) return;
    if (LocalizationTable::CurrentLanguage() == "Chinese")
        ShowAlertView("隐私政策", PrivacyTag, "请阅读并同意隐私政策后开始游戏。", "同意", "查看隐私政策");
    else
        ShowAlertView("Privacy Policy", PrivacyTag, "Please read and accept the privacy policy to play.", "Accept",
                      "Read the policy");
}

void PopupManager::ToPrivacyURL() { UrlOpener::Open(BWIDConfig::PrivacyURL); }

void PopupManager::ToTechnologyURL() { UrlOpener::Open(BWIDConfig::TechnologyURL); }

// ---- the native side ----

void PopupManager::ShowAlertView(const std::string& title, int tag, const std::string& msg, const std::string& btnOK,
                                 const std::string& btnCancel) {
    shownAlerts.push_back({tag, false, title, msg, btnOK, btnCancel});
    Platform::Debug::Log("show dummy alert view");
}

void PopupManager::ShowAlertViewWithFiveStars(const std::string& title, int tag, const std::string& msg,
                                              const std::string& btnOK, const std::string& btnCancel) {
    shownAlerts.push_back({tag, true, title, msg, btnOK, btnCancel});
    Platform::Debug::Log("show dummy alert view");
}

// Parses the answer and routes it by tag: "250,1" is a confirmed update. A text without a comma,
// or with something other than a number on either side, is logged and dropped.
void PopupManager::_onAlertViewClick(const std::string& msg) {
    size_t comma = msg.find(',');
    int tag = 0, button = 0;
    if (comma == std::string::npos || !Platform::TryParseInt(std::string_view(msg).substr(0, comma), tag) ||
        !Platform::TryParseInt(std::string_view(msg).substr(comma + 1), button)) {
        Platform::Debug::Log("PopupManager: unreadable alert answer \"" + msg + "\"");
        return;
    }
    if (tag == RateTag) {
        if (button != 1 || !bwInterface) return;
        UrlOpener::Open(bwInterface->comment_download_link);
        // Records that the player confirmed, not that a rating was given. From then on ToShowRate
        // returns before counting.
        SetSaved(kHaveRate, 1);
        onRateSure.Invoke();
    } else if (tag == UpdateTag) {
        if (!bwInterface) return;
        if (button == 1) {
            UrlOpener::Open(bwInterface->itunes_updated_url);
            BWAnalyst::Event("ToPopURL", bwInterface->itunes_updated_url);
            onUpdateSure.Invoke();
            // Notes the time of leaving only after a confirmation; it does nothing unless the
            // update is forced.
            SetUpdateLeaveTime();
        }
        // A forced update cannot be dismissed.
        if (button == 0 && ForcedUpdatePending()) ShowUpdate();
    } else if (tag == PrivacyTag) {
        if (button == 1) {
            SetSaved(kHavePrivacy, 1);
        } else if (button == 0) {
            // The cancel button of this notice means reading the policy. HavePrivacy is still
            // unset, so ShowPrivacy passes its own check and asks again.
            ToPrivacyURL();
            ShowPrivacy();
        }
    }
}
