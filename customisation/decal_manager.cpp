#include "customisation/decal_manager.h"

#include "customisation/customisation_database.h"
#include "customisation/paint_controller.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"

using namespace Platform;

void DecalCommand::Execute(GameObject* target) const {
    PaintController* paint = PaintController::Instance();
    if (!paint || !target || !decal) return;
    paint->Angle_in_Degrees = degree;
    paint->Decal_Color = color;
    paint->Decal_Size = decalSize;
    paint->mirror = mirror;
    paint->Create(target, decal->GetTexture(), position, rotation, flip ? Vector3(-1, 1, 1) : Vector3::one);
}

DecalStoreRowData DecalCommandUtil::ToStoreData(const DecalCommand& c) {
    DecalStoreRowData row;
    row.decalId = c.decal ? c.decal->ID : std::string();
    row.position = c.position;
    row.rotation = c.rotation;
    row.cameraTargetPosition = c.cameraTargetPosition;
    row.cameraRotation = c.cameraRotation;
    row.color = c.color;
    row.degree = c.degree;
    row.decalSize = c.decalSize;
    row.flip = c.flip;
    row.mirror = c.mirror;
    return row;
}

bool DecalCommandUtil::FromStoreData(const DecalStoreRowData& row, DecalCommand& out) {
    const Database& db = Database::Shipped();
    const DecalData* decal = db.GetDecalData(row.decalId);
    if (!decal) decal = db.GetStickerData(row.decalId);
    if (!decal) return false;
    out = DecalCommand{};
    out.decal = decal;
    out.position = row.position;
    out.rotation = row.rotation;
    out.cameraTargetPosition = row.cameraTargetPosition;
    out.cameraRotation = row.cameraRotation;
    out.color = row.color;
    out.degree = row.degree;
    out.decalSize = row.decalSize;
    out.flip = row.flip;
    out.mirror = row.mirror;
    return true;
}

void CommandManager::Add(const DecalCommand& command) {
    commands.push_back(command);
    currentIdx = static_cast<int>(commands.size()) - 1;
}

void CommandManager::Remove(int index) {
    if (index >= 0 && index < static_cast<int>(commands.size())) commands.erase(commands.begin() + index);
    currentIdx = -1;
}

void CommandManager::RemoveAll() {
    commands.clear();
    currentIdx = -1;
}

void CommandManager::RemoveLast() {
    if (!commands.empty()) commands.pop_back();
    currentIdx = -1;
}

void DecalManager::SetTarget(GameObject* target) { target_ = target; }

void DecalManager::AddDecal(const DecalData* decal, const Vector3& spotPosition, const Quaternion& spotRotation) {
    if (!decal) return;
    DecalCommand c;
    c.decal = decal;
    c.position = spotPosition;
    c.rotation = spotRotation;
    c.cameraTargetPosition = spotPosition + spotRotation * Vector3::forward;
    c.cameraRotation = spotRotation;
    c.color = currentColor;
    c.degree = currentDegree;
    c.flip = currentFlip;
    c.mirror = currentMirror;
    if (DecalCommand* selected = commandManager.current()) {
        c.decalSize = selected->decalSize;
        currentSize = selected->decalSize;
        *selected = c;
        Refresh();
    } else {
        c.decalSize = currentSize;
        c.Execute(target_.get());
        commandManager.Add(c);
    }
    OnCommandChanged.Invoke();
}

void DecalManager::SelectCommandDecal(int index) {
    if (index < 0 || index >= static_cast<int>(commandManager.commands.size())) return;
    commandManager.currentIdx = index;
    const DecalCommand& c = commandManager.commands[index];
    currentSize = c.decalSize;
    currentColor = c.color;
    currentDegree = c.degree;
    currentFlip = c.flip;
    currentMirror = c.mirror;
    OnCommandChanged.Invoke();
}

void DecalManager::RemoveCommandDecal(int index) {
    commandManager.Remove(index);
    Refresh();
    OnCommandChanged.Invoke();
}

void DecalManager::Apply() {
    commandManager.currentIdx = -1;
    OnCommandChanged.Invoke();
}

void DecalManager::SetReorderedCommands(const std::vector<DecalCommand>& list, int keepSelected) {
    commandManager.commands = list;
    commandManager.currentIdx = keepSelected >= 0 && keepSelected < static_cast<int>(list.size()) ? keepSelected : -1;
    Refresh();
}

void DecalManager::Refresh() {
    if (PaintController* paint = PaintController::Instance()) paint->Clear(target_.get());
    for (const DecalCommand& c : commandManager.commands) c.Execute(target_.get());
}

DecalStoreData DecalManager::Serialize() const {
    DecalStoreData data;
    data.hasRows = true;
    for (const DecalCommand& c : commandManager.commands) data.rowDatas.push_back(DecalCommandUtil::ToStoreData(c));
    return data;
}

void DecalManager::Deserialize(const DecalStoreData& data) {
    commandManager.RemoveAll();
    for (const DecalStoreRowData& row : data.rowDatas) {
        DecalCommand c;
        if (!DecalCommandUtil::FromStoreData(row, c)) {
            Debug::LogWarning("decal row skipped: no decal or sticker \"" + row.decalId + "\"");
            continue;
        }
        commandManager.Add(c);
    }
    commandManager.currentIdx = -1;
}

void ReplayDecalStore(GameObject* target, const DecalStoreData& store) {
    PaintController* paint = PaintController::Instance();
    if (!paint || !target) return;
    paint->Clear(target);
    for (const DecalStoreRowData& row : store.rowDatas) {
        DecalCommand c;
        if (!DecalCommandUtil::FromStoreData(row, c)) {
            Debug::LogWarning("decal row skipped: no decal or sticker \"" + row.decalId + "\"");
            continue;
        }
        c.Execute(target);
    }
}
