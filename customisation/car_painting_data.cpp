/*
 * Holds the editing rules for a vehicle's working paint record and applies such a record to a
 * built model. CarPaintingData.Init loads the record, the setters change it in memory, and only
 * SaveCurrent or RemoveUnlockItem writes it back. Setters accept unpaid items, so they can be
 * tried on; OwnedOnly filters them out against the default scheme and the unlock flags.
 * PaintedCar.Apply then sets base colours and wrap, rebuilds the worn parts and replays the
 * decals, in that order. PaintedCarWatcher joins the two halves, painting each new model from the
 * filtered copy.
 */
#include "customisation/car_painting_data.h"

#include <algorithm>
#include <cmath>

#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/paint_controller.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "platform/ui/sprite.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"

using namespace Platform;

namespace {

// The finish, colours and wrap of the whole vehicle are read from this one row; Apply paints
// nothing when it is absent.
const char* const kBodyRow = "Body";
// The painted parts of a generated model and their colour slot.
struct PaintPart {
    const char* path;
    size_t slot;
};
// Paths are relative to the model's root. A model lacking one of them is still painted on the
// others.
constexpr PaintPart kParts[] = {{"Body/Paint", 0}, {"Cockpit_TPS/CabPaint", 0}, {"Body/Cargo", 1}};

}  // namespace

bool CarPaintingDataManager::GetItemIsUnlock(const std::string& itemKey) {
    return PlayerPrefs::GetInt(itemKey + "IsUnlock", 0) != 0;
}

void CarPaintingDataManager::SetItemIsUnlock(const std::string& itemKey, bool value) {
    PlayerPrefs::SetInt(itemKey + "IsUnlock", value ? 1 : 0);
}

bool CarPaintingDataManager::IsOwned(const std::string& itemKey, int price) {
    // A price of zero or less settles the question without reading the unlock flag.
    return price <= 0 || GetItemIsUnlock(itemKey);
}

// vehicleData is set before anything else because ConfigId depends on it. On failure runtimeData
// is left as it was.
bool CarPaintingData::Init(const std::string& vehicleId) {
    carID = vehicleId;
    vehicleData = Database::Shipped().GetVehiclePaitingData(vehicleId);
    if (!vehicleData) return false;
    const std::string current = ConfigId() + "_Current";
    // Asking for the "Current" slot directly would give a record built from the configuration when
    // none is stored, and so pass over a default scheme saved in slot "0". Hence the key is tested
    // first.
    if (SaveStore::KeyExists(current)) {
        runtimeData = RuntimeDatabase::GetBlueprintRuntimeData(ConfigId(), "Current");
    } else {
        runtimeData = DefaultRecord();
        // The copy still carries the ids of slot "0", so it is relabelled as the working copy.
        // Nothing is stored until SaveCurrent runs.
        runtimeData.saveSlotId = "Current";
        runtimeData.id = current;
    }
    return true;
}

std::string CarPaintingData::ConfigId() const { return vehicleData ? vehicleData->blueprintConfigData : std::string(); }

void CarPaintingData::SaveCurrent() const {
    // Without vehicle data ConfigId is empty and the key would shrink to a bare "_Current".
    if (!vehicleData) return;
    RuntimeDatabase::SetBlueprintRuntimeData(ConfigId() + "_Current", runtimeData);
}

BlueprintRuntimeData CarPaintingData::DefaultRecord() const {
    return RuntimeDatabase::GetBlueprintRuntimeData(ConfigId(), "0");
}

// The pointer leads into runtimeData's row vector. It must not be kept across SetItemEntity, which
// may add a row, or RemoveUnlockItem, which replaces the record.
MaterialDisplayData* CarPaintingData::BodyFinish() {
    BlueprintRuntimeRowData* row = runtimeData.GetRowData(kBodyRow);
    return row ? &row->materialDisplayData : nullptr;
}

const MaterialData* CarPaintingData::BodyMaterial() const {
    const BlueprintRuntimeRowData* row = runtimeData.GetRowData(kBodyRow);
    return row ? Database::Shipped().GetMaterialData(row->materialDisplayData.materialId) : nullptr;
}

void CarPaintingData::SetBodyColor(size_t slot, const Color& color) {
    MaterialDisplayData* finish = BodyFinish();
    // Slots 0 to 8 are accepted, which bounds how far the list below can grow.
    if (!finish || slot > 8) return;
    // Fill up to the slot with the last colour, so slots keep what they show.
    while (finish->colors.size() <= slot) finish->colors.push_back(finish->SlotColor(finish->colors.size()));
    finish->colors[slot] = color;
}

// An unknown material id is ignored, and the row's colours and wrap stay as they are. Ownership is
// not checked.
void CarPaintingData::SetBodyMaterial(const std::string& materialId) {
    if (MaterialDisplayData* finish = BodyFinish())
        if (Database::Shipped().GetMaterialData(materialId)) finish->materialId = materialId;
}

std::string CarPaintingData::WrapId() const {
    const BlueprintRuntimeRowData* row = runtimeData.GetRowData(kBodyRow);
    return row ? row->materialDisplayData.wrapId : std::string("WrapData_none");
}

void CarPaintingData::SetWrap(const std::string& wrapId) {
    // "WrapData_none" gets no special treatment: like any other id, it is taken only if the
    // database has an entry for it.
    if (MaterialDisplayData* finish = BodyFinish())
        if (Database::Shipped().GetWrapData(wrapId)) finish->wrapId = wrapId;
}

std::string CarPaintingData::ItemEntity(const std::string& rowId) const {
    const BlueprintRuntimeRowData* row = runtimeData.GetRowData(rowId);
    return row ? row->itemEntityId : std::string();
}

// The item must exist and belong to this row, otherwise nothing changes. Whether it was paid for
// is left to OwnedOnly.
void CarPaintingData::SetItemEntity(const std::string& rowId, const std::string& itemId) {
    const ItemEntityData* item = Database::Shipped().GetItemEntityData(itemId);
    if (!item || item->rowId != rowId) return;
    BlueprintRuntimeRowData* row = runtimeData.GetRowData(rowId);
    if (!row) {
        BlueprintRuntimeRowData fresh;
        fresh.id = rowId;
        fresh.itemCategoryId = rowId;
        runtimeData.itemBlueprintRowDatas.push_back(fresh);
        // Points at the stored copy rather than the local one. The push_back may have moved the
        // vector, so row pointers obtained earlier are no longer valid.
        row = &runtimeData.itemBlueprintRowDatas.back();
    }
    row->itemEntityId = itemId;
}

void CarPaintingData::SetTireThickness(float value) {
    // NaN has to be turned away here, since it would pass through trunc and clamp unchanged.
    if (!std::isfinite(value)) return;
    // The fraction is cut off, not rounded: 72.9 gives 72, and 130 gives 100.
    const float whole = std::clamp(std::trunc(value), 0.0f, 100.0f);
    // Two entries are made, the first for the front wheels and the second for the rest, as
    // WearParts reads them.
    if (runtimeData.tireDisplayDatas.empty()) runtimeData.tireDisplayDatas.resize(2);
    for (TireDisplayData& t : runtimeData.tireDisplayDatas) t.thickness = whole;
}

float CarPaintingData::TireThickness() const {
    return runtimeData.tireDisplayDatas.empty() ? 50.0f : runtimeData.tireDisplayDatas[0].thickness;
}

void CarPaintingData::RemoveUnlockItem() {
    runtimeData = OwnedOnly();
    SaveCurrent();
}

// Works on a copy, so runtimeData and the store keep the unpaid items. Ids the database does not
// know are left in place, because no price can be looked up for them.
BlueprintRuntimeData CarPaintingData::OwnedOnly() const {
    BlueprintRuntimeData out = runtimeData;
    const Database& db = Database::Shipped();
    const BlueprintRuntimeData fallback = DefaultRecord();
    for (size_t i = 0; i < out.itemBlueprintRowDatas.size(); ++i) {
        MaterialDisplayData& finish = out.itemBlueprintRowDatas[i].materialDisplayData;
        const MaterialData* material = db.GetMaterialData(finish.materialId);
        // The default finish is found by index, while wraps and parts below are found by row id.
        // This relies on both records listing their rows in the same order; a row past the end of
        // the default's list keeps its finish.
        if (material && !CarPaintingDataManager::IsOwned(material->ID, material->price) &&
            i < fallback.itemBlueprintRowDatas.size())
            finish.materialId = fallback.itemBlueprintRowDatas[i].materialDisplayData.materialId;
        const WrapData* wrap = db.GetWrapData(finish.wrapId);
        if (wrap && !CarPaintingDataManager::IsOwned(wrap->ID, wrap->price)) {
            const BlueprintRuntimeRowData* own = fallback.GetRowData(out.itemBlueprintRowDatas[i].id);
            // A row the default scheme lacks, such as one added by SetItemEntity, loses its wrap
            // altogether.
            finish.wrapId = own ? own->materialDisplayData.wrapId : std::string("WrapData_none");
        }
    }
    // An unpaid part goes back to the default scheme's, else comes off.
    auto& parts = out.itemBlueprintRowDatas;
    for (auto& row : parts) {
        const ItemEntityData* item = db.GetItemEntityData(row.itemEntityId);
        if (!item || CarPaintingDataManager::IsOwned(item->ID, item->price)) continue;
        const BlueprintRuntimeRowData* own = fallback.GetRowData(row.id);
        row.itemEntityId = own ? own->itemEntityId : std::string();
    }
    auto& rows = out.decalStoreData.rowDatas;
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const DecalStoreRowData& row) {
                                  // Decals and stickers share one list, so an id not found among
                                  // the decals is looked up among the stickers before its price is
                                  // judged.
                                  const DecalData* d = db.GetDecalData(row.decalId);
                                  if (!d) d = db.GetStickerData(row.decalId);
                                  return d && !CarPaintingDataManager::IsOwned(d->ID, d->price);
                              }),
               rows.end());
    return out;
}

// ---- painting a built model ----

namespace {

// The bounds of a part's mesh in the model's frame; false without a mesh.
bool PartBounds(GameObject* model, Transform* part, Vector3& lo, Vector3& hi) {
    auto* filter = part ? part->GetComponent<MeshFilter>() : nullptr;
    if (!filter || !filter->mesh || filter->mesh->vertices.empty()) return false;
    // Going through world space and back by the model's inverse makes the bounds independent of
    // where the model stands.
    const Matrix4x4 m = model->transform()->localToWorldMatrix().inverse() * part->localToWorldMatrix();
    // Starting from a real vertex matters: starting from zero would stretch the bounds to include
    // the model's origin.
    lo = hi = m.MultiplyPoint3x4(filter->mesh->vertices[0]);
    for (const Vector3& v : filter->mesh->vertices) {
        const Vector3 w = m.MultiplyPoint3x4(v);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    return true;
}

void DropChild(Transform* parent, const std::string& name) {
    // Repeats until no child of that name is left. Each one is detached first, so the next Find
    // cannot return it again.
    while (Transform* old = parent->Find(name)) {
        old->SetParent(nullptr);
        Object::DestroyImmediate(old->gameObject());
    }
}

// The worn part variants: what stands on the cab roof and the wheel caps.
void WearParts(GameObject* model, const BlueprintRuntimeData& record) {
    const Database& db = Database::Shipped();
    Transform* root = model->transform();
    // The old roof part goes before the record is consulted, so applying again never stacks two,
    // and a part no longer worn comes off.
    DropChild(root, "RoofPart");
    const BlueprintRuntimeRowData* roofRow = record.GetRowData("RoofPart");
    const ItemEntityData* roof = roofRow ? db.GetItemEntityData(roofRow->itemEntityId) : nullptr;
    Vector3 lo, hi;
    if (roof && roof->drawn && roof->size.x > 0.0f && PartBounds(model, root->Find("Cockpit_TPS/CabPaint"), lo, hi)) {
        GameObject* go = GameObject::Create("RoofPart", root);
        // Centred over the cab in x and z and raised by half its height, so its underside meets
        // the roof. With the roof at 3.0 and a part 0.4 high, its centre is at 3.2.
        go->transform()->SetLocalPosition({(lo.x + hi.x) * 0.5f, hi.y + roof->size.y * 0.5f, (lo.z + hi.z) * 0.5f});
        go->AddComponent<MeshFilter>()->mesh = Mesh::Box(roof->size);
        go->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("RoofPart", roof->color);
    }
    const BlueprintRuntimeRowData* hubRow = record.GetRowData("WheelHub");
    const ItemEntityData* hub = hubRow ? db.GetItemEntityData(hubRow->itemEntityId) : nullptr;
    const auto& tires = record.tireDisplayDatas;
    // The loop adds and removes children of the wheels only, so the root's child list is not
    // changed while it is being walked.
    for (Transform* wheel : root->children()) {
        const std::string& name = wheel->gameObject()->name();
        // rfind from position 0 is a starts-with test; other children of the root are skipped.
        if (name.rfind("WheelModel_", 0) != 0) continue;
        DropChild(wheel, "HubCap");
        Vector3 wlo, whi;
        Transform* tyre = wheel->Find("Tyre");
        // The tyre's width follows its axle's thickness (front axle first).
        if (tyre && !tires.empty()) {
            // Names starting with "WheelModel_F" use entry 0 and all others entry 1. If the list
            // has a single entry, the min brings the others back to entry 0.
            const size_t axle = name.rfind("WheelModel_F", 0) == 0 ? 0 : std::min<size_t>(1, tires.size() - 1);
            const float k = std::clamp(tires[axle].thickness, 0.0f, 100.0f);
            // Thickness 0 gives a width of 0.6, 50 gives 1.0 and 100 gives 1.4. This comes before
            // the hub checks, because the tyre is scaled even when no cap is worn and the cap's
            // width is measured from the scaled tyre.
            tyre->SetLocalScale({0.6f + k * 0.008f, 1.0f, 1.0f});
        }
        if (!hub || !hub->drawn) continue;
        if (!PartBounds(wheel->gameObject(), tyre, wlo, whi)) continue;
        // A flat disc a little wider than the tyre, covering the rim.
        const float radius = (whi.y - wlo.y) * 0.5f * 0.66f, width = (whi.x - wlo.x) + 0.04f;
        GameObject* cap = GameObject::Create("HubCap", wheel);
        // Turns the cylinder's axis from y to x, the direction in which the tyre's width was
        // measured.
        cap->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
        cap->AddComponent<MeshFilter>()->mesh = Mesh::Cylinder(radius, width, 16);
        cap->AddComponent<MeshRenderer>()->sharedMaterial = Material::Plain("HubCap", hub->color);
    }
}

}  // namespace

// Returns false and changes nothing without a model or a body row. Otherwise the result tells
// whether at least one part was painted; worn parts and decals are handled in either case.
bool PaintedCar::Apply(GameObject* model, const BlueprintRuntimeData& record) {
    if (!model) return false;
    const BlueprintRuntimeRowData* body = record.GetRowData(kBodyRow);
    if (!body) return false;
    const MaterialData* material = Database::Shipped().GetMaterialData(body->materialDisplayData.materialId);
    // An unknown finish counts as having one colour slot, so it colours the body and cab but not
    // the cargo box.
    const size_t slots = material ? material->colorSlots.size() : 1;
    bool any = false;
    for (const PaintPart& part : kParts) {
        Transform* t = model->transform()->Find(part.path);
        if (!t) continue;
        auto* paintable = t->GetComponent<PaintableTexture>();
        // The paintable component is added on the first application and reused afterwards, so the
        // renderer's own colour is read only that first time. A part with neither component is
        // skipped.
        if (!paintable) {
            auto* renderer = t->GetComponent<MeshRenderer>();
            if (!renderer) continue;
            paintable = t->gameObject()->AddComponent<PaintableTexture>();
            paintable->texName = "_MainTex";
            // The cargo box keeps its own colour unless the finish colours it.
            paintable->baseColor = renderer->sharedMaterial ? renderer->sharedMaterial->color : Color::white;
        }
        // With a two-slot finish the cargo box takes colour 1. With a one-slot finish its base
        // colour is not assigned here.
        if (part.slot == 0 || slots > part.slot)
            paintable->baseColor = body->materialDisplayData.SlotColor(std::min(part.slot, slots - 1));
        const WrapData* wrap = Database::Shipped().GetWrapData(body->materialDisplayData.wrapId);
        // The "none" entry may exist in the database as a real wrap, so its id is tested as well
        // as the pointer.
        const bool wrapped = wrap && wrap->ID != "WrapData_none";
        paintable->wrapPattern = wrapped ? wrap->pattern : std::string();
        paintable->wrapColor = wrapped ? wrap->color : Color::white;
        paintable->Prepare();
        // Paint from an earlier application has to go, because the whole stored decal list is
        // drawn again below.
        paintable->ClearPaint();
        any = true;
    }
    WearParts(model, record);
    ReplayDecalStore(model, record.decalStoreData);
    return any;
}

// Measures only parts that have a PaintableTexture, which Apply adds, so a model not yet painted
// may yield no spots. Inactive children are included.
std::vector<PaintedCar::Spot> PaintedCar::Spots(GameObject* model) {
    std::vector<Spot> out;
    if (!model) return out;
    bool have = false;
    Vector3 lo, hi;
    for (PaintableTexture* p : model->GetComponentsInChildren<PaintableTexture>(true)) {
        auto* filter = p->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        const Matrix4x4 m = p->MeshToRoot(model);
        for (const Vector3& v : filter->mesh->vertices) {
            const Vector3 w = m.MultiplyPoint3x4(v);
            if (!have) {
                // The first vertex found sets both corners; later ones, from whichever part, only
                // widen them.
                lo = hi = w;
                have = true;
            }
            lo = Vector3::Min(lo, w);
            hi = Vector3::Max(hi, w);
        }
    }
    if (!have) return out;
    for (const DecalSpot& spot : Database::Shipped().decalSpots) {
        // position: x -1 left side .. 1 right side (0 front/back faces use z),
        // y and z as fractions of the painted bounds; the spot stands a metre
        // off the surface, looking at it.
        const Vector3 f = spot.position;
        Spot s;
        s.name = spot.name;
        s.rotation = spot.rotation;
        const Vector3 forward = spot.rotation * Vector3::forward;
        // x runs from -1 to 1 and is mapped to a fraction first. With bounds from -1.2 to 1.2, an
        // f.x of 1 gives fraction 1 and so 1.2, and 0 gives the middle.
        Vector3 centre{lo.x + (hi.x - lo.x) * (f.x * 0.5f + 0.5f), lo.y + (hi.y - lo.y) * f.y,
                       lo.z + (hi.z - lo.z) * f.z};
        s.position = centre - forward * 1.0f;
        // Follows the height of the painted bounds but never drops below 0.5: a height of 3 gives
        // 2.5, while 0.5 would give about 0.42 and is raised to 0.5.
        s.size = std::max(0.5f, (hi.y - lo.y) * 0.5f / 0.6f);
        out.push_back(s);
    }
    return out;
}

std::string PaintedCar::Describe(GameObject* model) {
    if (!model) return "none";
    std::string out;
    for (const PaintPart& part : kParts) {
        Transform* t = model->transform()->Find(part.path);
        auto* p = t ? t->GetComponent<PaintableTexture>() : nullptr;
        if (!p || !p->texture()) continue;
        const Color32 base(p->baseColor);
        int decal = 0;
        const auto& px = p->texture()->pixels;
        // Steps through four bytes per texel and adds 1 when red, green or blue differs from the
        // base colour. Alpha is ignored, and a differing texel counts whatever painted it.
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            decal += px[i] != base.r || px[i + 1] != base.g || px[i + 2] != base.b;
        if (!out.empty()) out += "; ";
        out += std::string(part.path) + " " + std::to_string(base.r) + "," + std::to_string(base.g) + "," +
               std::to_string(base.b) + " decal texels " + std::to_string(decal);
    }
    // The worn part variants, when there are any.
    if (Transform* roof = model->transform()->Find("RoofPart")) {
        auto* r = roof->GetComponent<MeshRenderer>();
        const Color32 c(r && r->sharedMaterial ? r->sharedMaterial->color : Color::white);
        out += "; roof part " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    int caps = 0;
    Color capColor = Color::white;
    for (Transform* wheel : model->transform()->children())
        if (Transform* cap = wheel->Find("HubCap")) {
            ++caps;
            // The last cap's colour stands for all of them, which fits because WearParts gives
            // every cap the same hub colour.
            if (auto* r = cap->GetComponent<MeshRenderer>())
                if (r->sharedMaterial) capColor = r->sharedMaterial->color;
        }
    if (Transform* wheel = model->transform()->Find("WheelModel_FL"))
        if (Transform* tyre = wheel->Find("Tyre"))
            if (std::fabs(tyre->localScale().x - 1.0f) > 1e-4f)
                out += "; tyre width x" + std::to_string(static_cast<int>(std::lround(tyre->localScale().x * 100))) + "%";
    if (caps > 0) {
        const Color32 c(capColor);
        out += "; hub caps " + std::to_string(caps) + " " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
               std::to_string(c.b);
    }
    return out.empty() ? "none" : out;
}

// Does nothing until both callbacks are set. It compares the current model with the last one
// handled, so the database and store are consulted only when the model changes or after Repaint.
void PaintedCarWatcher::LateUpdate() {
    if (!model || !vehicleId) return;
    GameObject* current = model();
    if (!current || current == painted_.get()) return;
    // Marked before the checks below, so a truck without a stored record is not looked up again
    // every frame. If a record is saved later for the same model, Repaint is needed to show it.
    painted_ = current;  // looked at once per model
    CarPaintingData data;
    // A truck never painted in the shop keeps its factory look.
    if (!data.Init(vehicleId()) || !SaveStore::KeyExists(data.ConfigId() + "_Current")) return;
    // Outside the shop a truck wears only what was paid for (a shop left
    // without paying or leaving, e.g. by a crash, keeps unpaid items in the
    // working copy).
    PaintedCar::Apply(current, data.OwnedOnly());
}
