#include "publisher/game_video_button.h"

#include "framework/popups/pop_up_panel.h"
#include "framework/popups/video_round_popup.h"
#include "publisher/bw_ad_manager.h"

void GameVideoButton::OnEnable() {
    BWADManager::onRewardComplete.Add(this, &GameVideoButton::OnRewardComplete);
    BWADManager::onRewardUnFinish.Add(this, &GameVideoButton::OnRewardUnFinish);
}

void GameVideoButton::OnDisable() {
    BWADManager::onRewardComplete.Remove(this, &GameVideoButton::OnRewardComplete);
    BWADManager::onRewardUnFinish.Remove(this, &GameVideoButton::OnRewardUnFinish);
    // A button disabled while its video plays loses the reward.
    videoWait = false;
    VideoRoundPopup::Hide();
}

void GameVideoButton::VideoButton() {
    if (!BWADManager::IsRewardReady()) {
        PopUpPanel::Show("视频正在加载中，请稍后再试", nullptr, "确定");
        return;
    }
    BWADManager::ShowRewardAD();
    videoWait = true;
    VideoRoundPopup::Show();
}

void GameVideoButton::VideoSuccess() { videoSuccess.Invoke(); }

void GameVideoButton::OnRewardComplete() {
    // Only the button whose request this was grants the reward; a video
    // another button or the pause page started does not.
    if (videoWait) videoSuccess.Invoke();
    videoWait = false;
    VideoRoundPopup::Hide();
}

void GameVideoButton::OnRewardUnFinish() {
    videoWait = false;
    VideoRoundPopup::Hide();
}
