/*
 * Opens the default manager's alert and fills it with texts, a callback and freshly instantiated
 * buttons. A tap comes back through OnClick, which closes the overlay and then hands the button's
 * index to the stored callback. The optional countdown is started by ViewWillAppear and carried on
 * by Update, both through WaitStep, which works on the button and title lists that SetButtons
 * rebuilt.
 */
#include "framework/popups/alert_controller.h"

#include <algorithm>

#include "framework/ui_stack/ui_manager.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using Platform::Ref;
using Platform::Vector2;

AlertController* AlertController::Show(const std::string& titleText, const std::string& contentText,
                                       std::function<void(int)> onButtonClick, bool cancelable,
                                       const std::vector<std::string>& btns) {
    UIManager* manager = UIManager::defaultManager.get();
    if (!manager) {
        Platform::Debug::LogWarning("AlertController.Show: no UIManager in the scene");
        return nullptr;
    }
    manager->Show<AlertController>();
    AlertController* alert = manager->GetController<AlertController>();
    if (!alert) return nullptr;
    if (alert->title) alert->title->SetText(titleText);
    if (alert->content) alert->content->SetText(contentText);
    // Replaces the callback of an earlier alert; an empty function is allowed, and a tap then only
    // closes.
    alert->onButtonClick = std::move(onButtonClick);
    alert->SetButtons(btns);
    // Only decides whether the cancel button takes taps; it is not hidden here.
    if (alert->cancelBt) alert->cancelBt->SetInteractable(cancelable);
    // With the flag down, Update runs no countdown for this alert, even if an earlier use left it
    // set.
    alert->forceWaiting = false;
    return alert;
}

void AlertController::SetButtons(const std::vector<std::string>& list) {
    buttons.clear();
    titles.clear();
    buttonList = list;
    const int n = static_cast<int>(list.size());
    if (hlg) {
        // 300 per button plus 50 per gap, held between 320 and 900: two buttons give 650, one
        // gives 320 instead of 300, three give 900 instead of 1000.
        const float width = std::min(900.0f, std::max(50.0f * std::max(0, n - 1) + 300.0f * n, 320.0f));
        hlg->SetSizeDelta(Vector2(width, 100.0f));
        // The old buttons are let go, not destroyed.
        hlg->DetachChildren();
    }
    if (!buttonPrefab) {
        if (n > 0) Platform::Debug::LogError("AlertController: " + name() + " has no button template");
    } else if (hlg) {
        for (int i = 0; i < n; ++i) {
            Platform::GameObject* copy = Platform::Object::Instantiate(buttonPrefab->gameObject(), hlg.get());
            if (!copy) continue;
            copy->SetActive(true);
            Platform::Transform* t = copy->transform();
            t->SetLocalPosition(Platform::Vector3::zero);
            t->SetLocalRotation(Platform::Quaternion::identity);
            t->SetLocalScale(Platform::Vector3::one);
            Platform::Button* button = copy->GetComponentInChildren<Platform::Button>(true);
            Platform::Text* text = copy->GetComponentInChildren<Platform::Text>(true);
            if (!button || !text) {
                Platform::Debug::LogError("AlertController: the button template needs a Button and a Text");
                continue;
            }
            // The handler outlives this call, so it keeps a Ref and tests it at tap time. The
            // index is captured by value, which gives each button its own caption position.
            Ref<AlertController> self = this;
            button->onClick.Add([self, i] {
                if (self) self->OnClick(i);
            });
            text->SetText(list[static_cast<size_t>(i)]);
            buttons.emplace_back(button);
            titles.emplace_back(text);
        }
    }
    if (window) window->SetSizeDelta(n > 0 ? Vector2(1000.0f, 570.0f) : Vector2(800.0f, 470.0f));
}

void AlertController::OnClick(int idx) {
    Close();
    if (onButtonClick) onButtonClick(idx);
}

void AlertController::Close() {
    if (UIManager* manager = UIManager::defaultManager.get()) manager->Hide<AlertController>();
}

void AlertController::ViewWillAppear(bool animated) {
    lineCanvas = Platform::GameObject::Find("VectorCanvas");
    if (lineCanvas) lineCanvas->SetActive(false);
    // The first step runs right away so that the buttons are already locked and numbered before
    // the next Update.
    if (forceWaiting) {
        waitOver_ = false;
        waitingTimer.Set(0.0f);
        waitingTimer.InterpTo(1.0f, WaitingTime);
        WaitStep();
    }
}

void AlertController::ViewWillDisappear(bool animated) {
    if (lineCanvas) lineCanvas->SetActive(true);
}

void AlertController::Update() {
    if (forceWaiting && !waitOver_) WaitStep();
}

// Advances the timer by one frame, then either shows the remaining seconds or ends the wait. The
// remainder is cut to whole seconds: a timer value of 2.5 leaves 3.5 and shows 3.
void AlertController::WaitStep() {
    waitingTimer.Update(Platform::Time::deltaTime());
    const size_t count = std::min(buttons.size(), titles.size());
    if (!waitingTimer.IsDone()) {
        const int left = static_cast<int>(WaitingTime - waitingTimer.GetTimer());
        for (size_t i = 0; i < count; ++i) {
            if (titles[i]) titles[i]->SetText(std::to_string(left));
            if (buttons[i]) buttons[i]->SetInteractable(false);
        }
        return;
    }
    // Stops Update from stepping again, so the captions, overwritten by the numbers, are restored
    // from buttonList once per wait.
    waitOver_ = true;
    for (size_t i = 0; i < count; ++i) {
        if (titles[i] && i < buttonList.size()) titles[i]->SetText(buttonList[i]);
        if (buttons[i]) buttons[i]->SetInteractable(true);
    }
}
