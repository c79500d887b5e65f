#pragma once
// A car's decals as an ordered list of commands. The textures are never
// edited in a way that must be undone: every change clears all decal paint
// of the car and replays the whole list in order through the paint
// projection engine.
#include <string>
#include <vector>

#include "customisation/blueprint_runtime_data.h"
#include "framework/templates/singleton_component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Camera;
class GameObject;
struct Ray;
}  // namespace Platform
struct DecalData;

struct DecalCommand {
    const DecalData* decal = nullptr;
    Platform::Vector3 position;
    Platform::Quaternion rotation = Platform::Quaternion::identity;
    Platform::Vector3 cameraTargetPosition;
    Platform::Quaternion cameraRotation = Platform::Quaternion::identity;
    Platform::Color color = Platform::Color::white;
    float degree = 0.0f;
    float decalSize = 1.0f;
    bool flip = false;
    bool mirror = false;

    // Queues this decal's paint onto the target through the controller.
    void Execute(Platform::GameObject* target) const;
};

class DecalCommandUtil {
public:
    static DecalStoreRowData ToStoreData(const DecalCommand& command);
    // The decal looked up among the decals, then the stickers; an id found
    // in neither gives no command (false).
    static bool FromStoreData(const DecalStoreRowData& row, DecalCommand& out);
};

class CommandManager {
public:
    std::vector<DecalCommand> commands;
    int currentIdx = -1;
    DecalCommand* current() { return currentIdx >= 0 && currentIdx < static_cast<int>(commands.size()) ? &commands[currentIdx] : nullptr; }
    void Add(const DecalCommand& command);
    void Remove(int index);
    void RemoveAll();
    // Drops the last command (when there is one) and deselects.
    void RemoveLast();
};

class DecalManager : public Tarn::Template::SingletonComponent<DecalManager> {
public:
    // Editing settings for the next decal.
    float currentSize = 0.33f;
    Platform::Color currentColor = Platform::Color::white;
    float currentDegree = 0.0f;
    bool currentFlip = false;
    bool currentMirror = false;
    CommandManager commandManager;
    // Raised after add, select, remove and apply.
    Platform::Event<> OnCommandChanged;

    void SetTarget(Platform::GameObject* target);
    Platform::GameObject* target() const { return target_.get(); }
    // Places the decal at the spot (in the car's frame): overwrites the
    // selected command and replays, or paints a new one on top and selects
    // it.
    void AddDecal(const DecalData* decal, const Platform::Vector3& spotPosition, const Platform::Quaternion& spotRotation);
    void SelectCommandDecal(int index);
    void RemoveCommandDecal(int index);
    void Apply();
    void SetReorderedCommands(const std::vector<DecalCommand>& list, int keepSelected = -1);
    // Clears the car's decal paint and queues every command in order.
    void Refresh();
    DecalStoreData Serialize() const;

    // Touch editing of the selected decal. The camera the player looks
    // through (the main camera when unset) casts the screen point's ray;
    // where it meets the car's painted meshes the decal's spot stands a
    // metre off the surface, facing it.
    Platform::Ref<Platform::Camera> cameraVinylsComp;
    bool isDrag = false;
    // Selects the decal whose aim point lies nearest the touched point of
    // the car (the last one when the touch misses the car or none lies
    // within 1.5 m); false without decals.
    bool SelectAt(const Platform::Vector2& screenPos);
    // The decal whose aim point lies within kPickReach of the touched point
    // of the car, nearest first; -1 when none does or the touch misses.
    int NearestAt(const Platform::Vector2& screenPos) const;
    static constexpr float kPickReach = 1.5f;
    void BeginDrag(const Platform::Vector2& screenPos);
    // Moves the selected decal to the touched point of the car and replays;
    // a touch that misses the car leaves it where it was (false).
    bool Drag(const Platform::Vector2& screenPos);
    bool EndDrag(const Platform::Vector2& screenPos);
    // Turns the selected decal about its projection axis (into -180 .. 180)
    // and scales it (kept within kMinSize .. kMaxSize); both replay.
    void TurnSelected(float degrees);
    void ResizeSelected(float factor);
    static constexpr float kMinSize = 0.2f;
    static constexpr float kMaxSize = 4.0f;
    // Where a ray first meets the painted meshes under the target, in the
    // target's frame, with the surface normal there (facing the ray).
    bool RaycastCar(const Platform::Ray& ray, Platform::Vector3& hit, Platform::Vector3& normal) const;
    // Replaces the list by the stored rows (rows naming no known decal are
    // skipped with a log line); paints nothing.
    void Deserialize(const DecalStoreData& data);

private:
    Platform::Ref<Platform::GameObject> target_;
};

// Clears the car's paint and queues every stored decal of the record (the
// driven and shown cars, which have no decal manager of their own).
void ReplayDecalStore(Platform::GameObject* target, const DecalStoreData& store);
