/*
 * Shows the job held by JobsDataManager in the menu and acts on it. The panes keep no copy of the
 * job: each redraw and button press looks it up again. Continuing selects the job's vehicle before
 * the game scene is entered, and giving up drops the job before heading for the menu scene. The
 * start panel slides its two panes in and out, with the callers' actions run once the lower one
 * has arrived.
 */
#include "menus/current_job_panes.h"

#include "career/data/cn_time_data_manager.h"
#include "framework/scene_flow/scene_config.h"
#include "menus/menu_canvas.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_view.h"
#include "publisher/bw_analyst.h"
#include "trip/game_canvas.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/data_manager.h"

namespace {

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The manager keeps ownership of the returned object. The object can exist without an active job,
// so Reflash also asks HaveJob.
JobDataObject* JobOfManager() {
    JobsDataManager* jobs = JobsDataManager::Instance();
    return jobs ? jobs->jobDataObject.get() : nullptr;
}

// Makes the job's vehicle the selected one and enters the game scene.
void ContinueJob(JobDataObject& job) {
    DataManager::SetSelectTruckID(job.truckID);
    SceneConfig::EnterGameScene();
}

}  // namespace

// ---- the details pane ----

std::string MenuCurrentJobPane::GoodsHealthText(float goodsHealth) {
    // 87.6 gives a share of 0.876 and reads "87%". Negative health reads "0%", but there is no
    // upper limit: 150 would read "150%".
    float share = goodsHealth / 100.0f;
    if (share < 0.0f) share = 0.0f;
    return Platform::Format("{0}%", static_cast<int>(share * 100.0f));
}

void MenuCurrentJobPane::OnEnable() {
    Reflash();
    // The second draw picks up what changed in the job during the first 0.1 seconds.
    Invoke(&MenuCurrentJobPane::Reflash, 0.1f);
}

void MenuCurrentJobPane::Reflash() {
    JobDataObject* job = JobOfManager();
    // Without a job the texts keep whatever they showed last.
    if (!job || !job->HaveJob()) return;
    // A job may lack its data unit: then name and description go blank, the sums show 0 and the
    // city texts stay as they are.
    const JobsDataUnit* unit = job->jobsData.get();
    SetText(jobTitleText, Platform::Format("{0}", unit ? unit->goodsName : std::string()));
    SetText(jobDescribeText, unit ? unit->jobDescribe : "");
    SetText(currentTimeText, CNTimeDataManager::SecondToStringHM(static_cast<int64_t>(job->jobTime)));
    SetText(truckNameText, job->truckName());
    SetText(goodsHealthText, GoodsHealthText(job->goodsHealth));
    SetText(giveUpMoneyText, Platform::Format("{0:N0}", unit ? unit->giveUpMoney : 0));
    SetText(rewardText, Platform::Format("{0:N0}", unit ? unit->JobReward() : 0.0f));
    if (unit) {
        SetText(startCityText, unit->fromCity);
        SetText(endCityText, unit->toCity);
    }
}

void MenuCurrentJobPane::GiveUpButton() {
    if (JobDataObject* job = JobOfManager()) {
        job->GiveUpJob();
        BWAnalyst::Event("TaskEnd", "主页放弃任务");
    }
    // In the game scene the driving display's pause page closes first; in
    // the menu scene nothing more happens.
    GameCanvas::HidePausePage([] { SceneConfig::EnterMenuScene(); });
}

// ---- the current-job panel ----

void CurrentJobPanel::Show() {
    PanelViewBase::Show();
    if (jobPane) jobPane->Reflash();
    // The pane view is shown at the end of the frame, after the texts were filled, and only if the
    // panel is really active in the scene.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ShowPaneAtEndOfFrame());
}

Platform::Coroutine CurrentJobPanel::ShowPaneAtEndOfFrame() {
    co_await Platform::WaitForEndOfFrame();
    if (jobPaneView) jobPaneView->Show();
}

Platform::Coroutine CurrentJobPanel::HideAction() {
    if (jobPaneView) jobPaneView->Hide();
    co_await Platform::NextFrame();
}

void CurrentJobPanel::GiveUpJob() {
    if (jobPane) jobPane->GiveUpButton();
    Hide();
}

void CurrentJobPanel::StartJob() {
    if (JobDataObject* job = JobOfManager()) ContinueJob(*job);
}

// ---- the start panel ----

void MenuStartPanel::Update() {
    // Set each frame, so the label follows a job that begins or ends while the panel is up.
    SetText(startText, JobsDataManager::CurrentJobData() ? "继续任务" : "新任务");
}

void MenuStartPanel::Show(std::function<void()> action) {
    gameObject()->SetActive(true);
    if (MenuCanvas* menu = MenuCanvas::Instance()) menu->currentPage = MenuCanvas::Page::MenuStart;
    if (downPane) {
        // Parked one pane height below its place, then slid up: a pane 200 high goes from -200 to
        // 0 in 0.3 seconds.
        downPane->SetAnchoredPosition({0.0f, -downPane->height()});
        Platform::DOAnchorPos(downPane.get(), {0.0f, 0.0f}, 0.3f).OnComplete([action] {
            if (action) action();
        });
    }
    if (leftPane) leftPane->SetAnchoredPosition({-leftPane->width(), 0.0f});
    Invoke(&MenuStartPanel::ShowLeftPane, 0.1f);
}

void MenuStartPanel::SetLeftPane(bool show) {
    if (!leftPane) return;
    if (show) {
        // Without a job the left pane stays parked off to the side, since it has nothing to show.
        if (JobsDataManager::CurrentJobData()) Platform::DOAnchorPos(leftPane.get(), {0.0f, 0.0f}, 0.3f);
    } else {
        Platform::DOAnchorPos(leftPane.get(), {-leftPane->width(), 0.0f}, 0.3f);
    }
}

void MenuStartPanel::Hide(std::function<void()> action) {
    // The slide's end may come after the panel is gone, so the callback holds a reference it can
    // test instead of using this.
    Platform::Ref<Platform::GameObject> self(gameObject());
    auto done = [self, action] {
        if (self) self->SetActive(false);
        if (action) action();
    };
    if (downPane)
        Platform::DOAnchorPos(downPane.get(), {0.0f, -downPane->height()}, 0.3f).OnComplete(done);
    else
        done();
    SetLeftPane(false);
}

void MenuStartPanel::StartButton() {
    // The job is looked up when the slide ends, not at the press. If there is none by then, the
    // panel just closes.
    Hide([] {
        if (JobDataObject* job = JobsDataManager::CurrentJobData()) ContinueJob(*job);
    });
}
