/*
 * Builds a drivable test ground entirely in code. The interfaces are bound and the catalogue
 * object is filled first, because the vehicle is built from the catalogue's current record. The
 * slabs of the ground follow, then the vehicle with its trailer, then the camera rig and a
 * foldable panel of measuring tools. The car pointer links the later steps: the chase camera, its
 * distance and the measuring tools all take it. It stays null when the catalogue has no current
 * record, and the ground, the rig and the panels are then built without a vehicle.
 */
#include "scenes/vehicle_test_scene.h"

#include <algorithm>
#include <cmath>

#include "framework/settings/setting_units.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "scenes/career_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/ui_builders.h"
#include "scenes/vehicle_bindings.h"
#include "vehicle/cameras/chase_fit.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/test_bench/debug_vehicle_controller.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_body_spec.h"
#include "vehicle/vehicle_model_builder.h"

using namespace Platform;

namespace Scenes {

namespace {

const Color kGrass(0.34f, 0.52f, 0.26f);
const Color kTarmac(0.26f, 0.26f, 0.28f);

// Collider and mesh get the same size, so the wheels roll on exactly what is drawn. The position
// is the slab's centre: a slab 1 m thick at y -0.5 has its top at 0. Angles are in degrees.
void Slab(const std::string& name, Transform* parent, const Vector3& at, const Vector3& euler, const Vector3& size,
          const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<MeshFilter>()->mesh = Mesh::Box(size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::make_shared<Material>(name);
    r->sharedMaterial->color = color;
}

const Color kPanel(0.08f, 0.1f, 0.14f, 0.8f);

// One measuring panel: its column of label and value cells (a grid of
// `columns`), the cell they are copied from, and a button above them.
template <class T>
T* BenchPanel(const std::string& name, Transform* parent, Vector2 position, Vector2 cell, int columns, int rows,
              const std::string& caption) {
    // The grid alone; the panel's node is 60 taller to leave room for the button. Cells of 360 x
    // 30 in 4 rows give a grid 120 high in a panel 180 high.
    const Vector2 size(cell.x * columns, cell.y * rows);
    GameObject* go = UI::Node(name, parent, {size.x, size.y + 60}, position);
    UI::AddImage(go, kPanel, false);
    auto* panel = go->AddComponent<T>();
    GameObject* cellGo = UI::Node("Cell", go->transform(), cell);
    // Label and value share the cell 70 to 30 without overlapping. In a cell 360 wide the label
    // runs from -180 to 72 about the centre and the value from 72 to 180.
    UI::Label("Label", cellGo->transform(), {cell.x * 0.7f, cell.y}, {-cell.x * 0.15f, 0}, "",
              {.fontSize = static_cast<int>(cell.y * 0.7f)});
    UI::Label("Value", cellGo->transform(), {cell.x * 0.3f, cell.y}, {cell.x * 0.35f, 0}, "",
              {.fontSize = static_cast<int>(cell.y * 0.7f)});
    // Inactive, since it is a pattern for the copies and must not show up as a row itself.
    cellGo->SetActive(false);
    panel->cellTemplate = cellGo;
    // Lowered by half of the extra 60, so that the grid fills the bottom of the panel. With 4 rows
    // of 30 it spans -90 to 30, and the button centred at 60 spans 33 to 87 above it.
    GameObject* root = UI::Node("Root", go->transform(), size, {0, -30});
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    panel->root = root->transform();
    // A panel with an empty caption has no child named "Button", so looking one up on it finds
    // nothing; the wheel table is built that way.
    if (!caption.empty())
        UI::CaptionButton("Button", go->transform(), {size.x, 54}, {0, size.y * 0.5f}, UI::kAccent, caption,
                          {.fontSize = 28});
    return panel;
}

// The test bench: four run panels down the left edge, the wheel table on
// the right, each run armed by its panel's button.
void BuildTestBench(VehiclePhysics::CarController* car) {
    GameObject* canvas = UI::ScaledCanvas("TestBenchCanvas");
    // Folded away at start, so that the ground shows the vehicle alone; the
    // corner button unfolds and folds the bench.
    GameObject* bench = UI::StretchedNode("Bench", canvas->transform());
    Transform* t = bench->transform();
    // Four rows of this cell make a panel 180 high; the run panels stand 220 apart, which leaves
    // 40 between them.
    const Vector2 runCell(360, 30);
    auto* acc = BenchPanel<DebugVehicleControllerAcc>("AccPanel", t, {-760, 380}, runCell, 1, 4, "加速测试");
    auto* dec = BenchPanel<DebugVehicleControllerDec>("DecPanel", t, {-760, 160}, runCell, 1, 4, "制动测试");
    auto* steer = BenchPanel<DebugVehicleControllerSteer>("SteerPanel", t, {-760, -60}, runCell, 1, 4, "转向测试");
    auto* drop = BenchPanel<DebugVehicleControllerSuspension>("SuspensionPanel", t, {-760, -280}, runCell, 1, 4,
                                                             "悬挂测试");
    auto* tire = BenchPanel<DebugVehicleControllerTire>("TirePanel", t, {490, 230}, {310, 20}, 3, 27, "");
    // The button is found by the name BenchPanel gives it, so the two names must stay the same.
    // These two runs start through the base panel's Debug, hence the cast; the steering and
    // suspension panels bind start methods of their own.
    acc->transform()->Find("Button")->gameObject()->GetComponent<Button>()->onClick.Add(
        static_cast<DebugVehicleRunPanel*>(acc), &DebugVehicleRunPanel::Debug);
    dec->transform()->Find("Button")->gameObject()->GetComponent<Button>()->onClick.Add(
        static_cast<DebugVehicleRunPanel*>(dec), &DebugVehicleRunPanel::Debug);
    steer->transform()->Find("Button")->gameObject()->GetComponent<Button>()->onClick.Add(
        steer, &DebugVehicleControllerSteer::Debug);
    drop->transform()->Find("Button")->gameObject()->GetComponent<Button>()->onClick.Add(
        drop, &DebugVehicleControllerSuspension::DebugStart);
    (void)tire;  // the wheel table runs by itself
    // Without a vehicle there is nothing to carry the logger, so its button is left out as well.
    if (car) {
        auto* logger = car->gameObject()->AddComponent<DebugVehicle>();
        UI::CaptionButton("SprungMassButton", t, {300, 54}, {640, -440}, UI::kAccent, "簧载质量",
                          {.fontSize = 28})
            .button->onClick.Add(logger, &DebugVehicle::PrintSprungMass);
    }
    bench->SetActive(false);
    // The handler holds a Ref and tests it on each click, so a click after the bench is gone does
    // nothing. The button hangs on the canvas and not on the bench: inside the bench it would
    // vanish with it and could not unfold it again.
    Ref<GameObject> benchRef = bench;
    UI::CaptionButton("BenchButton", canvas->transform(), {160, 50}, {-860, 510}, Color(0.3f, 0.34f, 0.4f, 0.9f),
                      "测试台", {.fontSize = 26})
        .button->onClick.Add(Handler<>([benchRef] {
            if (benchRef) benchRef->SetActive(!benchRef->activeSelf());
        }));
}

}  // namespace

void BuildVehicleTestScene(Scene) {
    // Bound before any object is created, so that the components added below start with their
    // interfaces in place.
    BindCareer();
    Scenes::BindFramework();
    BindVehicle();
    TruckConfig* config = nullptr;
    {
        // This scope closes once the catalogue is filled, before its record is read below.
        Engine::BuildScope scope;
        config = GameObject::Create("TruckConfig")->AddComponent<TruckConfig>();
        config->UseShippedCatalogue();
    }
    // Ground: the flat field; a straight road ahead; a curve of 90 degrees
    // to the right at its end; a 6 degree slope to the left of the field.
    Slab("Ground", nullptr, {0, -0.5f, 0}, Vector3::zero, {2000, 1, 2000}, kGrass);
    // Its top lies at 0.05, 5 cm above the grass, so the two surfaces do not coincide. It runs
    // from z 0, where the vehicle stands, to z 600, where the curve takes over.
    Slab("Straight", nullptr, {0, -0.45f, 300}, Vector3::zero, {12, 1, 600}, kTarmac);
    GameObject* curve = GameObject::Create("Curve");
    const float radius = 80.0f;
    // Twelve pieces of 7.5 degrees make the 90. Each is placed and turned at the middle of its
    // step: the first at 3.75 degrees lies at x 0.17, z 605.2, the last at 86.25 degrees at x
    // 74.8, z 679.8. A step is 10.5 m along the centre line, so pieces 11 m long overlap there.
    for (int i = 0; i < 12; ++i) {
        float a = (i + 0.5f) * 7.5f * Mathf::Deg2Rad;
        Vector3 at(radius - radius * std::cos(a), -0.45f, 600.0f + radius * std::sin(a));
        Slab("Piece" + std::to_string(i), curve->transform(), at, {0, (i + 0.5f) * 7.5f, 0}, {12, 1, 11},
             kTarmac);
    }
    // Tilted about a centre at field height, so roughly half of it is buried and the wheels meet
    // it without a step. The free end stands about 8 m high (75 x sin 6 degrees, plus half the
    // thickness).
    Slab("Slope", nullptr, {-120, 0.0f, 100}, {-6, 0, 0}, {20, 1, 150}, Color(0.5f, 0.44f, 0.34f));
    {
        // The centre line of the straight, and the sun.
        GameObject* line = GameObject::Create("CentreLine");
        // Its underside is at 0.055, just clear of the tarmac's top at 0.05. It has no collider,
        // so the wheels do not feel it.
        line->transform()->SetPosition({0, 0.06f, 300});
        line->AddComponent<MeshFilter>()->mesh = Mesh::Box({0.15f, 0.01f, 600});
        auto* r = line->AddComponent<MeshRenderer>();
        r->sharedMaterial = std::make_shared<Material>("CentreLine");
        r->sharedMaterial->color = Color(0.9f, 0.9f, 0.85f);
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, 30, 0});
        sun->AddComponent<Light>()->intensity = 0.75f;
    }

    auto record = config->CurrentTruckData();
    VehiclePhysics::CarController* car = nullptr;
    if (record) {
        GameObject* model = VehicleModelBuilder::Build(*record);
        car = model->GetComponent<VehiclePhysics::CarController>();
        VehiclePhysics::VehicleScene::RegisterPlayerVehicle(car, true, true);
        // Only a model with a "FifthWheel" child can pull a trailer, and an empty body list offers
        // none to attach.
        if (model->transform()->Find("FifthWheel") && !config->truckBodyList.empty())
            VehicleModelBuilder::AttachNewTrailer(car, config->CurTruckBodyData().get(), 0.0f);
    }

    Engine::BuildScope scope;
    // The sun: its shadows follow the shadow setting.
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->shadows = LightShadows::Soft;
    sun->AddComponent<LightShadowController>();

    GameObject* rig = GameObject::Create("CameraRig");
    auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
    GameObject* camGo = GameObject::Create("Main Camera", rig->transform());
    camGo->SetTag("MainCamera");
    chase->cam = camGo->AddComponent<Camera>();
    // The fit below asks for the attached trailer, so it has to come after the trailer was coupled
    // above; otherwise the camera would be set for the tractor alone.
    chase->SetTarget(car);
    // Far enough behind to see the whole vehicle, its trailer included.
    if (record) FitChaseToVehicle(*chase, *record, car && car->attachedTrailer);
    rig->AddComponent<PlayerCamera>();
    rig->AddComponent<PlayerCameraController>();
    // A different type from the PlayerCamera added above, despite the shared name; the rig carries
    // both.
    rig->AddComponent<VehicleSim::Core::PlayerCamera>();
    BuildTestBench(car);
}

}  // namespace Scenes
