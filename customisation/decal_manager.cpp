/*
 * Keeps the decal list of one car, changes it by menu or touch, and repaints the car from it. A
 * touch becomes a ray through the camera, RaycastCar finds the point on the car, and the selected
 * command is moved there. Most edits then run Refresh, which executes the commands through the
 * shared PaintController, and raise OnCommandChanged. Positions are held in the target's frame, so
 * a command stays right when the car moves. For saving, commands are turned into rows that name
 * their decal by id, and ReplayDecalStore paints such rows without a manager.
 */
#include "customisation/decal_manager.h"

#include <algorithm>
#include <cmath>

#include "customisation/customisation_database.h"
#include "customisation/paint_controller.h"
#include "platform/core/debug.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh.h"

using namespace Platform;

// Angle, colour, size and mirror are not arguments of Create, so they are set on the shared
// controller before the call. Every command sets all four, so nothing carries over from the decal
// before it. Without a controller, target or decal, nothing is painted.
void DecalCommand::Execute(GameObject* target) const {
    PaintController* paint = PaintController::Instance();
    if (!paint || !target || !decal) return;
    paint->Angle_in_Degrees = degree;
    paint->Decal_Color = color;
    paint->Decal_Size = decalSize;
    paint->mirror = mirror;
    paint->Create(target, decal->GetTexture(), position, rotation, flip ? Vector3(-1, 1, 1) : Vector3::one);
}

// The decal pointer is meaningful only in this run, so the row keeps the id instead; a command
// without a decal gives an empty id.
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

// When an id stands in both lists, the decal wins over the sticker. On failure out is left
// untouched.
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

// The end of the list is painted last and so lies on top. The new command becomes the selected
// one: after a third Add, currentIdx is 2.
void CommandManager::Add(const DecalCommand& command) {
    commands.push_back(command);
    currentIdx = static_cast<int>(commands.size()) - 1;
}

// The selection is dropped even for an index out of range; after an erase the old index could
// point at a different decal.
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

// Only the reference changes. The new target shows the list after the next Refresh.
void DecalManager::SetTarget(GameObject* target) { target_ = target; }

void DecalManager::AddDecal(const DecalData* decal, const Vector3& spotPosition, const Quaternion& spotRotation) {
    if (!decal) return;
    DecalCommand c;
    c.decal = decal;
    c.position = spotPosition;
    c.rotation = spotRotation;
    // The aim point lies one unit ahead of the spot, the same distance Drag keeps between spot and
    // surface. NearestAt measures touches against this point.
    c.cameraTargetPosition = spotPosition + spotRotation * Vector3::forward;
    c.cameraRotation = spotRotation;
    c.color = currentColor;
    c.degree = currentDegree;
    c.flip = currentFlip;
    c.mirror = currentMirror;
    if (DecalCommand* selected = commandManager.current()) {
        // The replaced decal's size is kept, while colour, angle, flip and mirror come from the
        // current settings. It must be read before the assignment below overwrites it.
        c.decalSize = selected->decalSize;
        currentSize = selected->decalSize;
        *selected = c;
        Refresh();
    } else {
        // A new decal goes on top, so painting it alone is enough and no replay is needed. Add
        // selects it, which means the next AddDecal replaces it unless Apply is called in between.
        c.decalSize = currentSize;
        c.Execute(target_.get());
        commandManager.Add(c);
    }
    OnCommandChanged.Invoke();
}

// The command's settings are copied to the current ones, so a decal placed next starts from them.
// A bad index changes nothing and raises no event.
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

// Only ends the selection; list and paint stay as they are, and the next AddDecal appends instead
// of replacing.
void DecalManager::Apply() {
    commandManager.currentIdx = -1;
    OnCommandChanged.Invoke();
}

// keepSelected is an index into the new list; any value outside it deselects. OnCommandChanged is
// not raised here.
void DecalManager::SetReorderedCommands(const std::vector<DecalCommand>& list, int keepSelected) {
    commandManager.commands = list;
    commandManager.currentIdx = keepSelected >= 0 && keepSelected < static_cast<int>(list.size()) ? keepSelected : -1;
    Refresh();
}

void DecalManager::Refresh() {
    if (PaintController* paint = PaintController::Instance()) paint->Clear(target_.get());
    for (const DecalCommand& c : commandManager.commands) c.Execute(target_.get());
}

// Rows keep the paint order. hasRows is set even when the list is empty.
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
    // Add selected each row as it came in, so the selection is cleared at the end. Refresh has to
    // follow before the loaded list is visible on the car.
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

// ---- touch editing ----

namespace {

// Where the ray meets the triangle (distance along it), or a negative value.
float RayTriangle(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Solves o + d*t = a + u*e1 + v*e2 (Möller-Trumbore). With a (0,0,0), b (1,0,0), c (0,1,0),
    // origin (0.25,0.25,-1) and direction (0,0,1), det is -1, u and v are 0.25 and t is 1. The
    // sign of det is not tested, so both faces count.
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = Vector3::Cross(d, e2);
    const float det = Vector3::Dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area; the division below would blow up.
    if (std::fabs(det) < 1e-9f) return -1.0f;
    const float inv = 1.0f / det;
    const Vector3 s = o - a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return -1.0f;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(d, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return -1.0f;
    return Vector3::Dot(e2, q) * inv;
}

}  // namespace

// The ray is brought into the target's frame, so hit and normal come out in the frame the commands
// use. Both are left unwritten when nothing is hit.
bool DecalManager::RaycastCar(const Ray& ray, Vector3& hit, Vector3& normal) const {
    GameObject* root = target_.get();
    if (!root) return false;
    const Matrix4x4 toRoot = root->transform()->localToWorldMatrix().inverse();
    const Vector3 o = toRoot.MultiplyPoint3x4(ray.origin);
    // Normalised after the transform, since a scaled root would change its length and dist would
    // no longer be a distance.
    const Vector3 d = toRoot.MultiplyVector(ray.direction).normalized();
    float best = 1000.0f;  // the decal camera's reach
    bool found = false;
    for (PaintableTexture* p : root->GetComponentsInChildren<PaintableTexture>(false)) {
        auto* filter = p->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        const Mesh& mesh = *filter->mesh;
        const Matrix4x4 m = p->MeshToRoot(root);
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            const uint32_t i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
            // Triangles with an index beyond the vertices are skipped before any vertex is read.
            if (i0 >= mesh.vertices.size() || i1 >= mesh.vertices.size() || i2 >= mesh.vertices.size()) continue;
            const Vector3 a = m.MultiplyPoint3x4(mesh.vertices[i0]), b = m.MultiplyPoint3x4(mesh.vertices[i1]),
                          c = m.MultiplyPoint3x4(mesh.vertices[i2]);
            const float dist = RayTriangle(o, d, a, b, c);
            // Drops misses and triangles behind the origin, which give negative values, and
            // whatever lies no nearer than the best hit so far.
            if (dist <= 0.0f || dist >= best) continue;
            best = dist;
            found = true;
            hit = o + d * dist;
            normal = Vector3::Cross(b - a, c - a).normalized();
            // The winding may give either direction; the normal is turned against the ray because
            // Drag puts the spot on that side.
            if (Vector3::Dot(normal, d) > 0.0f) normal = normal * -1.0f;
        }
    }
    return found;
}

namespace {

Camera* TouchCamera(const Ref<Camera>& own) {
    if (own) return own.get();
    if (Camera* main = Camera::main()) return main;
    const auto all = Camera::allCameras();
    return all.empty() ? nullptr : all.front();
}

}  // namespace

// Compares distances to aim points, not the painted areas. Distances of 0.8, 0.4 and 1.6 pick
// index 1; on a tie the earlier command stays.
int DecalManager::NearestAt(const Vector2& screenPos) const {
    const auto& list = commandManager.commands;
    Vector3 hit, normal;
    Camera* cam = TouchCamera(cameraVinylsComp);
    if (!cam || !RaycastCar(cam->ScreenPointToRay(screenPos), hit, normal)) return -1;
    int pick = -1;
    float nearest = kPickReach;
    for (size_t i = 0; i < list.size(); ++i) {
        const float dist = Vector3::Distance(list[i].cameraTargetPosition, hit);
        if (dist < nearest) {
            nearest = dist;
            pick = static_cast<int>(i);
        }
    }
    return pick;
}

bool DecalManager::SelectAt(const Vector2& screenPos) {
    const auto& list = commandManager.commands;
    if (list.empty()) return false;
    const int near = NearestAt(screenPos);
    SelectCommandDecal(near >= 0 ? near : static_cast<int>(list.size()) - 1);
    return true;
}

void DecalManager::BeginDrag(const Vector2&) { isDrag = true; }

bool DecalManager::Drag(const Vector2& screenPos) {
    DecalCommand* selected = commandManager.current();
    Camera* cam = TouchCamera(cameraVinylsComp);
    if (!selected || !cam) return false;
    Vector3 hit, normal;
    if (!RaycastCar(cam->ScreenPointToRay(screenPos), hit, normal)) return false;
    // LookRotation needs an up vector that isn't parallel to the view. On surfaces within about 18
    // degrees of level, such as a roof, forward takes the place of up.
    const Vector3 up = std::fabs(normal.y) > 0.95f ? Vector3::forward : Vector3::up;
    selected->rotation = Quaternion::LookRotation(normal * -1.0f, up);
    // For a hit at (1, 0.8, 2) with normal (1, 0, 0) the spot stands at (2, 0.8, 2), looking back
    // at the car.
    selected->position = hit + normal * 1.0f;
    selected->cameraTargetPosition = hit;
    selected->cameraRotation = cam->transform()->rotation();
    Refresh();
    OnCommandChanged.Invoke();
    return true;
}

// The flag is cleared even when the last touch misses; the result tells only whether the decal was
// moved.
bool DecalManager::EndDrag(const Vector2& screenPos) {
    isDrag = false;
    return Drag(screenPos);
}

void DecalManager::TurnSelected(float degrees) {
    DecalCommand* selected = commandManager.current();
    if (!selected) return;
    selected->degree = PaintController::WrapDegrees(selected->degree + degrees);
    // Kept in step so that the next AddDecal uses the angle now shown.
    currentDegree = selected->degree;
    Refresh();
    OnCommandChanged.Invoke();
}

void DecalManager::ResizeSelected(float factor) {
    DecalCommand* selected = commandManager.current();
    // NaN would pass through the clamp below, and a factor of zero or less would snap the decal to
    // kMinSize; both are refused instead.
    if (!selected || !std::isfinite(factor) || factor <= 0.0f) return;
    // A size of 3 scaled by 2 stops at 4.
    selected->decalSize = std::clamp(selected->decalSize * factor, kMinSize, kMaxSize);
    currentSize = selected->decalSize;
    Refresh();
    OnCommandChanged.Invoke();
}
