#pragma once
// Drives and reads the UI the way a player sees it, for tests and the
// headless runner. Taps are real: a pointer down and up at the centre of a
// control's rect through the event system, so whatever covers the control
// gets the tap instead (and the tap is refused with a reason).
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

class GameObject;

class UIDriver {
public:
    // The pointer id the driver taps and drags with.
    static constexpr int kPointerId = 0;

    // "Canvas/Panel/Button": a root object's name, then child names. Active
    // objects only; null when not found.
    static GameObject* FindByPath(const std::string& path);
    // The object's path from its root, as FindByPath takes it.
    static std::string PathOf(const GameObject* go);

    // A tap at the centre of the object's rect. False (with the reason in
    // lastError) when the object is missing or hidden, or another object is
    // on top at that point.
    static bool Tap(GameObject* go);
    static bool TapPath(const std::string& path);
    // Taps the one visible, interactable control whose own text or a child's
    // text shows exactly this (rich-text tags removed). False when none or
    // several match.
    static bool TapText(const std::string& text);
    // A tap at a screen point.
    static void TapAt(const Vector2& screenPoint);
    // Presses at the object's centre, moves by delta in equal steps, releases
    // at the end. The drag begins at the first step 10 px or more from the
    // press, so a scroll view follows the pointer from there.
    static bool Drag(GameObject* go, const Vector2& delta, int steps = 5);
    static bool DragPath(const std::string& path, const Vector2& delta, int steps = 5);
    // Focuses an input field by path and types into it; submits when asked.
    static bool TypeInto(const std::string& path, const std::string& text, bool submit = true);

    // The control a visible text belongs to (the nearest object up the
    // parents that takes clicks), or null.
    static GameObject* ControlForText(const std::string& text);

    // Every visible text, canvases in drawing order, then hierarchy order.
    static std::vector<std::string> VisibleTexts();
    // One line per visible object, indented by depth, with its text and the
    // state of its control; canvases in drawing order (back to front).
    static std::string PrintVisibleUI();

    static const std::string& lastError();

    // Screen point at the centre of an object's rect.
    static Vector2 ScreenCenter(const GameObject* go);
};

}  // namespace Platform
