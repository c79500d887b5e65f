#pragma once
// The tutorial's talk box: it slides up from the bottom edge and pages
// through its lines, one a tap; a tap counts only once the box has come up
// (within 10 units of its place). The last line dismissed slides it away and
// calls the hide action.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace Platform

class GuideTalkGirl : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RectTransform> rect;
    // Two texts showing the same line; showText follows talkText's place.
    Platform::Ref<Platform::Text> talkText;
    Platform::Ref<Platform::Text> showText;
    std::deque<std::string> talkList;
    bool isShow = false;
    Platform::Vector2 showPos{};
    Platform::Vector2 hidePos{};
    std::function<void()> hideAction;
    // What the box draws; switched off while the box rests hidden.
    Platform::Ref<Platform::GameObject> content;

    bool IsShow() const { return isShow; }
    void Show(std::vector<std::string> talks, std::function<void()> onHide = nullptr);
    void ShowNextTalk();
    void ShowUnit(const std::string& talk);
    void Hide();

    void Start() override;
    void Update() override;

private:
    bool hasList_ = false;
    unsigned long seenPresses_ = 0;
};
