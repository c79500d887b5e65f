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
class GameObject;
}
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
    // Replaces the list by the stored rows (rows naming no known decal are
    // skipped with a log line); paints nothing.
    void Deserialize(const DecalStoreData& data);

private:
    Platform::Ref<Platform::GameObject> target_;
};

// Clears the car's paint and queues every stored decal of the record (the
// driven and shown cars, which have no decal manager of their own).
void ReplayDecalStore(Platform::GameObject* target, const DecalStoreData& store);
