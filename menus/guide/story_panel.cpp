/*
 * Runs one coroutine per story page, with storyID naming the page on show. Show starts at page 0,
 * and NextButton raises storyID and starts StoryAction again, or enters the game scene when no
 * picture is left. Inside StoryAction the page is swapped by ReflashPage while the cover is
 * opaque, then the text is typed until its time runs out or isJump is set.
 */
#include "menus/guide/story_panel.h"

#include "framework/scene_flow/scene_config.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/text/font_metrics.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_view.h"

namespace {

// The first count characters (whole code points) of text.
std::string Head(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        const size_t at = i;
        Platform::NextCodePoint(text, i);
        // Forces a step when the decoder does not advance, so malformed bytes count as one
        // character each and the loop always ends.
        if (i == at) ++i;
    }
    return text.substr(0, i);
}

size_t Characters(const std::string& text) {
    size_t i = 0, n = 0;
    while (i < text.size()) {
        const size_t at = i;
        Platform::NextCodePoint(text, i);
        if (i == at) ++i;
        ++n;
    }
    return n;
}

bool Playing(const Platform::Tweener& t) { return t.IsActive() && t.IsPlaying(); }

}  // namespace

std::string StoryPanel::PageText() const {
    // A page without a text yields "", which has length 0 and so skips the typing wait.
    return storyID >= 0 && storyID < static_cast<int>(storyTexts.size()) ? storyTexts[storyID] : "";
}

void StoryPanel::Show() {
    gameObject()->SetActive(true);
    if (storyView) storyView->Show(true);
    storyID = 0;
    StartCoroutine(StoryAction(true));
}

void StoryPanel::ReflashPage() {
    if (storyImage && storyID >= 0 && storyID < static_cast<int>(storySprites.size()))
        storyImage->SetSprite(storySprites[storyID]);
    if (wordText) wordText->SetText("");
    // Cleared before the fade in, so a skip pressed on the last page is forgotten, while one
    // pressed during this fade in shows the text whole at once.
    isJump = false;
}

Platform::Coroutine StoryPanel::StoryAction(bool isFirst) {
    if (nextButton) nextButton->SetActive(false);
    if (blackCover) {
        if (isFirst) {
            blackCover->SetAlpha(1.0f);
        } else {
            Platform::Tweener fade =
                Platform::DOFade(blackCover.get(), 1.0f, 0.5f).SetEase(Platform::Ease::InSine).SetUpdate(true);
            while (Playing(fade)) co_await Platform::NextFrame();
        }
    }
    ReflashPage();
    co_await Platform::WaitForSeconds(0.2);
    if (blackCover) {
        Platform::Tweener fade =
            Platform::DOFade(blackCover.get(), 0.0f, 0.5f).SetEase(Platform::Ease::InSine).SetUpdate(true);
        while (Playing(fade)) co_await Platform::NextFrame();
    }

    const std::string text = PageText();
    const size_t length = Characters(text);
    // 25 characters take 2.5 seconds.
    float remaining = static_cast<float>(length) / 10.0f;
    Platform::Ref<Platform::Text> target = wordText;
    wordTweener = Platform::Tweens::Virtual(0.0f, static_cast<float>(length), remaining, [target, text](float shown) {
                      // The cast drops the fraction: at 0.75 seconds shown is 7.5 and 7 characters
                      // stand.
                      if (target) target->SetText(Head(text, static_cast<size_t>(shown)));
                  }).SetEase(Platform::Ease::Linear);
    while (remaining > 0.0f && !isJump) {
        co_await Platform::NextFrame();
        remaining -= Platform::Time::deltaTime();
    }
    // Killed before the whole text is set, or a later tween step could cut it short again.
    if (wordTweener.IsActive()) wordTweener.Kill();
    if (wordText) wordText->SetText(text);
    if (nextButton) nextButton->SetActive(true);
}

void StoryPanel::NextButton() {
    ++storyID;
    // Pictures, not texts, set the number of pages: with 3 of them the third press makes storyID 3
    // and leaves the story.
    if (storyID < static_cast<int>(storySprites.size())) {
        StartCoroutine(StoryAction(false));
        return;
    }
    SceneConfig::EnterGameScene();
}
