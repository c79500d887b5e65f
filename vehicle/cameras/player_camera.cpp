/*
 * Three components act on the chase camera. PlayerCamera translates the game's modes into chase
 * camera views, PlayerCameraController remembers the view between runs and can swap the chase for
 * a showcase circling the player, and VehicleSim::Core::PlayerCamera turns input into view changes
 * and orbit angles. The first two look up their references in OnWake, and their Start methods then
 * apply a view. A view changed elsewhere reaches the stored mode through the comparison in
 * PlayerCameraController::Update.
 */
#include "vehicle/cameras/player_camera.h"

#include "platform/core/bindings.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/event_system.h"
#include "vehicle/player.h"
#include "vehicle/vehicle_host.h"

using namespace Platform;

namespace {
// The cache is static, so it can outlast the components; -1 makes the next CameraMode() read the
// preference again.
const int kResetCameraCache = Engine::AddInitHook([] { PlayerCameraController::cameraModeInt = -1; });
}

void PlayerCamera::OnWake() {
    SingletonComponent<PlayerCamera>::OnWake();
    chaseCamera = GetComponent<VehiclePhysics::ChaseCamera>();
}

void PlayerCamera::Start() { ChangeCamera(CameraMode::TpsOrbit); }

void PlayerCamera::Update() {
    if (Input::GetKeyDown(KeyCode::H)) ChangeToLoadPassenger();
}

void PlayerCamera::ChangeCamera() {
    // Any index other than 0 goes back to 0: after initCamera(4) the first call gives TpsOrbit and
    // the second Fps.
    cameraIdx = cameraIdx == 0 ? 1 : 0;
    // The minimap re-places its root, when there is one.
    if (VehicleMinimap* minimap = Bindings::Find<VehicleMinimap>()) minimap->ReplaceRoot();
    ChangeCamera(static_cast<CameraMode>(cameraIdx));
}

// Changes the view only. cameraIdx is left to the callers, so asking for Top here does not alter
// currentMode().
void PlayerCamera::ChangeCamera(CameraMode mode) {
    VehiclePhysics::ChaseCamera* c = chaseCamera.get();
    if (!c) return;
    switch (mode) {
        case CameraMode::TpsOrbit:
            // TpsOrbit and Tps use the same TPS view and differ only in this flag, so both cases
            // must set it; otherwise the value of the earlier mode would remain.
            c->useOrbitInTPSCameraMode = true;
            c->ChangeCamera(VehiclePhysics::ChaseCamera::TPS);
            break;
        case CameraMode::Tps:
            c->useOrbitInTPSCameraMode = false;
            c->ChangeCamera(VehiclePhysics::ChaseCamera::TPS);
            break;
        case CameraMode::Top: c->ChangeCamera(VehiclePhysics::ChaseCamera::TOP); break;
        case CameraMode::Wheel: c->ChangeCamera(VehiclePhysics::ChaseCamera::WHEEL); break;
        case CameraMode::Fps:
        case CameraMode::FpsCopilot:
            c->useOrbitInHoodCameraMode = true;
            c->ChangeCamera(VehiclePhysics::ChaseCamera::FPS);
            break;
        // The int overloads cast without a check, so a number outside the enumerators can arrive;
        // it changes nothing.
        default: break;
    }
}

void PlayerCamera::initCamera(int idx) {
    cameraIdx = idx;
    ChangeCamera(static_cast<CameraMode>(idx));
}

void PlayerCamera::ChangeToLoadPassenger() {
    VehiclePhysics::ChaseCamera* c = chaseCamera.get();
    // The loading view is taken only from chase camera mode 0; in another mode the call has no
    // effect.
    if (!c || c->cameraMode != 0) return;
    ChangeCamera(CameraMode::TpsOrbit);
    c->SetOrbit(orbitX, orbitY);
}

void PlayerCamera::OnCameraChanged() {
    Player* p = Player::Instance();
    VehiclePhysics::ChaseCamera* c = chaseCamera.get();
    if (!p || !c) return;
    // Modes 0, 2 and 5 show tpsCockpit and mode 1 shows fpsCockpit. Another mode, such as 3,
    // leaves both objects as they were.
    int m = c->cameraMode;
    if (m == 0 || m == 2 || m == 5) {
        if (p->fpsCockpit) p->fpsCockpit->SetActive(false);
        if (p->tpsCockpit) p->tpsCockpit->SetActive(true);
    } else if (m == 1) {
        if (p->fpsCockpit) p->fpsCockpit->SetActive(true);
        if (p->tpsCockpit) p->tpsCockpit->SetActive(false);
    }
}

// ---- PlayerCameraController ----

int PlayerCameraController::CameraMode() {
    // -1 marks the cache as unread, so it cannot serve as a real mode.
    if (cameraModeInt == -1) cameraModeInt = PlayerPrefs::GetInt("PlayerCameraMode", 0);
    return cameraModeInt;
}
void PlayerCameraController::SetCameraMode(int mode) {
    cameraModeInt = mode;
    PlayerPrefs::SetInt("PlayerCameraMode", mode);
    PlayerPrefs::Save();
}

void PlayerCameraController::OnWake() {
    SingletonComponent<PlayerCameraController>::OnWake();
    chaseCamera = GetComponent<VehiclePhysics::ChaseCamera>();
    cam = GetComponentInChildren<Camera>(true);
    // Remembered now because the showcase takes the camera off this parent, and SetChaseEnable
    // needs it to put the camera back.
    if (cam) camParent = cam->transform()->parent();
    stageParent = GameObject::Create("StageParent", transform())->transform();
}

void PlayerCameraController::Start() {
    if (!chaseCamera) return;
    chaseCamera->ChangeCamera(CameraMode());
    // The game's own index follows the restored view, so that the camera
    // button's picture and its next press start from what is shown.
    if (PlayerCamera* game = PlayerCamera::Instance(); game && game->chaseCamera.get() == chaseCamera.get())
        game->cameraIdx = chaseCamera->cameraMode == VehiclePhysics::ChaseCamera::FPS ? 1 : 0;
}

void PlayerCameraController::Update() {
    if (Input::GetKeyDown(KeyCode::H))
        SetCamera(cameraStage == PlayerCameraStage::Chase ? PlayerCameraStage::RoundPlayer : PlayerCameraStage::Chase);
    // The chase camera can change its view without SetCameraMode being called, as the input
    // component below does. Comparing each frame catches this, and the preference is saved only
    // when the two differ.
    if (chaseCamera && chaseCamera->cameraMode != CameraMode()) SetCameraMode(chaseCamera->cameraMode);
}

void PlayerCameraController::LateUpdate() {
    // After the showcase the camera is back under its parent but still at its old world pose; this
    // glides it to the parent's origin. Unscaled time keeps the glide independent of the game's
    // time scale.
    if (cameraStage != PlayerCameraStage::Chase || !cam) return;
    Transform* t = cam->transform();
    float k = Time::unscaledDeltaTime() * 5.0f;
    t->SetLocalPosition(Vector3::Lerp(t->localPosition(), Vector3::zero, k));
    t->SetLocalRotation(Quaternion::Lerp(t->localRotation(), Quaternion::identity, k));
}

void PlayerCameraController::SetCamera(PlayerCameraStage stage) {
    if (stage == cameraStage) return;
    // Set before Showcase starts, because its loop runs only while the stage is RoundPlayer. The
    // test above also keeps a repeated request from starting a second showcase.
    cameraStage = stage;
    SetChaseEnable(stage == PlayerCameraStage::Chase);
    if (stage == PlayerCameraStage::RoundPlayer) StartCoroutine(Showcase());
}

void PlayerCameraController::SetChaseEnable(bool on) {
    if (chaseCamera) chaseCamera->SetEnabled(on);
    if (!cam) return;
    if (!on) {
        // Passing true keeps the world pose, so the camera does not jump when it changes parent.
        cam->transform()->SetParent(nullptr, true);
    } else {
        cam->transform()->SetParent(camParent.get(), true);
        if (chaseCamera) chaseCamera->SetOrbit(0.0f, 0.0f);
    }
}

// Circles the player with a stand that the camera glides onto. At 20 degrees a second a full turn
// takes 18 seconds. Leaving the RoundPlayer stage ends the loop on its next pass.
Coroutine PlayerCameraController::Showcase() {
    Player* p = Player::Instance();
    if (!p || !stageParent || !cam) co_return;
    Transform* target = p->transform();
    stageParent->SetParent(target, false);
    stageParent->SetLocalPosition({-5, 3, 0});
    stageParent->LookAt(target->position());
    cam->transform()->SetParent(stageParent.get(), true);
    while (cameraStage == PlayerCameraStage::RoundPlayer) {
        Transform* t = cam->transform();
        float k = Time::unscaledDeltaTime() * 5.0f;
        t->SetLocalPosition(Vector3::Lerp(t->localPosition(), Vector3::zero, k));
        t->SetLocalRotation(Quaternion::Lerp(t->localRotation(), Quaternion::identity, k));
        // The player may be destroyed while the coroutine waits, so this test comes before its
        // transform is used again.
        if (!p->alive()) co_return;
        stageParent->RotateAround(target->position(), Vector3::up, Time::unscaledDeltaTime() * 20.0f);
        stageParent->LookAt(target->position());
        co_await WaitForEndOfFrame();
    }
}

void VehicleSim::Core::PlayerCamera::Update() {
    if (!chaseCamera || !chaseCamera->playerCar || !InputMapping::InputManager::isReady()) return;
    if (!input) input = InputMapping::InputManager::GetPlayer(0);
    // Read before the pointer tests below, so the button still changes the view while a finger
    // rests on a control.
    if (input->GetButtonDown("ChangeCamera")) chaseCamera->ChangeCamera();
    // A finger (or the mouse) on a control of the display drives that
    // control, not the view.
    const int pointer = Input::touchCount() > 0 ? Input::GetTouch(0).fingerId : -1;
    if (EventSystem* events = EventSystem::currentOrNull()) {
        if (events->IsPointerOverGameObject(pointer)) return;
        const PointerEventData* held = events->pointer(pointer);
        // A press that began on a control and slid off it is no longer over it, yet the control
        // still holds the pointer; the view must not turn meanwhile.
        if (held && (held->pointerPress || held->pointerDrag)) return;
    }
    // With an axis value of 1 and both speeds at 100, orbitX grows by 2 and orbitY falls by 2. The
    // step is per frame, with no frame time in it.
    chaseCamera->orbitX += input->GetAxis("Mouse X") * chaseCamera->orbitXSpeed * 0.02f;
    chaseCamera->orbitY += input->GetAxis("Mouse Y") * chaseCamera->orbitYSpeed * -0.02f;
}
