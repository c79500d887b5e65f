/*
 * Lets vehicle code ask for buttons and axes by name without knowing where they come from. The
 * public queries are plain forwards to protected virtual ones, which a subclass overrides; the
 * base answers not ready, not pressed and 0. MappedInput answers from an input-mapping player that
 * it looks up on waking, so button and axis queries made before that get the same idle answers.
 */
#pragma once
// The vehicle's input source: an abstract base and its input-mapping form.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/input/input_mapping.h"

namespace Tarn::VehicleSimulationEngine::Input {

class PlayerInputBase : public Platform::Behaviour {
public:
    bool IsInputReady() { return IsInputReadyInternal(); }
    bool GetButton(const std::string& name) { return GetButtonInternal(name); }
    bool GetButtonDown(const std::string& name) { return GetButtonDownInternal(name); }
    bool GetButtonUp(const std::string& name) { return GetButtonUpInternal(name); }
    float GetAxis(const std::string& name) { return GetAxisInternal(name); }
    float GetAxisRaw(const std::string& name) { return GetAxisRawInternal(name); }

protected:
    PlayerInputBase() = default;
    PlayerInputBase(const PlayerInputBase&) = default;
    virtual bool IsInputReadyInternal() { return false; }
    virtual bool GetButtonInternal(const std::string&) { return false; }
    virtual bool GetButtonDownInternal(const std::string&) { return false; }
    virtual bool GetButtonUpInternal(const std::string&) { return false; }
    virtual float GetAxisInternal(const std::string&) { return 0.0f; }
    virtual float GetAxisRawInternal(const std::string&) { return 0.0f; }
    virtual void OnWake() {}

public:
    // Final, so a subclass does its wake-up work in OnWake and cannot replace this entry point.
    void Awake() final { OnWake(); }
};

class MappedInput : public PlayerInputBase {
public:
    MappedInput() = default;
    MappedInput(const MappedInput&) = default;
    int playerID = 0;
    // Null until OnWake; each button and axis query checks for that before using it.
    InputMapping::Player* player = nullptr;

protected:
    // playerID is read only here, so set it before the object wakes: a later change does not
    // switch the player.
    void OnWake() override { player = InputMapping::InputManager::GetPlayer(playerID); }
    bool IsInputReadyInternal() override { return InputMapping::InputManager::isReady(); }
    bool GetButtonInternal(const std::string& n) override { return player && player->GetButton(n); }
    bool GetButtonDownInternal(const std::string& n) override { return player && player->GetButtonDown(n); }
    bool GetButtonUpInternal(const std::string& n) override { return player && player->GetButtonUp(n); }
    float GetAxisInternal(const std::string& n) override { return player ? player->GetAxis(n) : 0.0f; }
    float GetAxisRawInternal(const std::string& n) override { return player ? player->GetAxisRaw(n) : 0.0f; }
};

}  // namespace Tarn::VehicleSimulationEngine::Input
