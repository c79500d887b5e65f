#pragma once
// The story pages of the menu canvas: a picture a page with its text typed
// in (ten characters a second), a skip button that shows the text whole and
// a next button once it stands; after the last page the game scene is
// entered. Pages fade through a black cover.
#include <memory>
#include <string>
#include <vector>

#include "framework/panels/panel_view_base.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
class UIView;
}  // namespace Platform

class StoryPanel : public PanelViewBase {
public:
    Platform::Ref<Platform::UIView> storyView;
    Platform::Ref<Platform::Image> storyImage;
    Platform::Ref<Platform::Text> wordText;
    Platform::Ref<Platform::CanvasGroup> blackCover;
    Platform::Ref<Platform::GameObject> nextButton;
    std::vector<std::shared_ptr<Platform::Sprite>> storySprites;
    std::vector<std::string> storyTexts;
    int storyID = 0;
    Platform::Tweener wordTweener;
    bool isJump = false;

    void Show() override;
    void NextButton();
    void JumpButton() { isJump = true; }
    void ReflashPage();
    Platform::Coroutine StoryAction(bool isFirst);

private:
    std::string PageText() const;
};
