/*
 * Moves the box between a shown and a hidden position and pages through a queue of lines. Show
 * fills the queue and puts up the first line; after that Update turns a press into ShowNextTalk,
 * which takes the next line or, with the queue empty, starts the box down and calls the hide
 * action. isShow is the wanted state, and the position follows it over several frames.
 */
#include "menus/guide/guide_talk_girl.h"

#include <cmath>

#include "menus/guide/guide_text.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using Platform::Vector2;

void GuideTalkGirl::Start() {
    // Presses made before the box existed must not page its first line.
    seenPresses_ = Platform::EventSystem::PressCount();
    if (!rect) return;
    const Vector2 at = rect->anchoredPosition();
    showPos = {at.x, 0.0f};
    // 1.2 heights below the shown place: a box 200 high rests at y = -240.
    hidePos = {at.x, rect->sizeDelta().y * -1.2f};
    rect->SetAnchoredPosition(hidePos);
    if (content) content->SetActive(isShow);
}

void GuideTalkGirl::Update() {
    const unsigned long presses = Platform::EventSystem::PressCount();
    const bool pressed = presses != seenPresses_;
    // Taken over even while the box is still rising, so an early tap is dropped and not saved up.
    seenPresses_ = presses;
    if (!rect) return;
    const Vector2 target = isShow ? showPos : hidePos;
    const Vector2 at = rect->anchoredPosition();
    // A share of the remaining way per frame, so the box slows as it arrives. At 1/60 s the share
    // is 1/12: from -240 it moves to -220 first.
    const float step = Platform::Time::deltaTime() * 5.0f;
    rect->SetAnchoredPosition({at.x + (target.x - at.x) * step, at.y + (target.y - at.y) * step});
    const Vector2 now = rect->anchoredPosition();
    const float dx = now.x - showPos.x, dy = now.y - showPos.y;
    const bool up = std::sqrt(dx * dx + dy * dy) < 10.0f;
    if (talkText) talkText->gameObject()->SetActive(up);
    if (showText && talkText && showText.get() != talkText.get())
        showText->transform()->SetPosition(talkText->transform()->position());
    if (content) {
        const float hx = now.x - hidePos.x, hy = now.y - hidePos.y;
        // Stays drawn on the way down, until the box is within 1 unit of its resting place.
        content->SetActive(isShow || std::sqrt(hx * hx + hy * hy) > 1.0f);
    }
    if (up && pressed) ShowNextTalk();
}

void GuideTalkGirl::Show(std::vector<std::string> talks, std::function<void()> onHide) {
    // Replaces lines still waiting from an earlier call.
    talkList.assign(talks.begin(), talks.end());
    hasList_ = true;
    hideAction = std::move(onHide);
    ShowNextTalk();
}

void GuideTalkGirl::ShowNextTalk() {
    if (!hasList_) return;
    if (!talkList.empty()) {
        std::string line = talkList.front();
        talkList.pop_front();
        ShowUnit(line);
        return;
    }
    isShow = false;
    if (hideAction) {
        // Called through a copy, because the action may call Show, which assigns hideAction while
        // it would be running.
        auto action = hideAction;
        action();
    }
}

void GuideTalkGirl::ShowUnit(const std::string& talk) {
    isShow = true;
    const std::string wrapped = GuideText::Wrap(talk);
    if (talkText) talkText->SetText(wrapped);
    if (showText) showText->SetText(wrapped);
}

void GuideTalkGirl::Hide() {
    isShow = false;
    if (hideAction) {
        auto action = hideAction;
        action();
    }
}
