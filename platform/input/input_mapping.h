#pragma once
// The input-mapping package: named axes and buttons of numbered players,
// fed by the keyboard, by touch buttons and by scripted holds.
//
// Player 0's default map: "Vertical" up/W +1, down/S -1; "Horizontal"
// right/D +1, left/A -1; "Handbrake" space; "Boost" left shift;
// "TrailerAttachDetach" T; "NGear" N; "ChangeCamera" C; "Horn" B; "Mouse X" / "Mouse Y"
// the mouse axes. Keyboard axes are digital: they move towards their target
// at their sensitivity per second and fall back at their gravity per second
// (both 3 by default); GetAxisRaw reads the target at once.
//
// A touch button adds its own digital axis or button to the player: held, it
// pushes its axis towards its direction (at its own sensitivity and gravity)
// or holds its button. A scripted hold sets an axis (or a button, value 1)
// to a value for some real seconds, over everything else.
#include <map>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace InputMapping {

class TouchButton;

class Player {
public:
    int id() const { return id_; }
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;

private:
    friend class InputManager;
    int id_ = 0;
};

class InputManager {
public:
    // Ready once the engine runs (always, headless).
    static bool isReady();
    // The player with that id (created on first use; 0 is the driver).
    static Player* GetPlayer(int id);
    // Holds an axis or button at value for seconds of real time (0 clears).
    static void Hold(const std::string& name, float value, float seconds, int player = 0);
    static void ClearHolds();
    // Digital keyboard axes' rates.
    static void SetKeyboardAxisRates(float sensitivity, float gravity);

    // Used by the touch buttons.
    static void Register(TouchButton* b);
    static void Unregister(TouchButton* b);
};

// A touch control bound to an action: an axis with a direction, or a button.
class TouchButton : public Platform::Behaviour {
public:
    TouchButton() = default;
    TouchButton(const TouchButton&) = default;
    std::string actionName;
    float axisDirection = 1.0f;  // +1 or -1 for an axis
    bool isAxis = true;
    int playerId = 0;
    bool visualTransition = true;

    void SetDigitalAxisSensitivity(float s) { sensitivity_ = s; }
    void SetDigitalAxisGravity(float g) { gravity_ = g; }
    float digitalAxisSensitivity() const { return sensitivity_; }
    float digitalAxisGravity() const { return gravity_; }
    void Press();
    void Release();
    bool pressed() const { return pressed_; }
    // The axis value this button contributes now.
    float value() const { return value_; }

    void OnEnable() override;
    void OnDisable() override;

    // State read by the input manager.
    float sensitivity_ = 3.0f;
    float gravity_ = 3.0f;
    bool pressed_ = false;
    float value_ = 0.0f;
    long downFrame_ = -1, upFrame_ = -1;
};

}  // namespace InputMapping
