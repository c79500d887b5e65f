/*
 * Runs the map's two views and the change between them. ToggleSize flips isFullScreen, resizes the
 * interface root and the texture, then raises an event that the controller answers by rearranging
 * the interface, cameras and labels. Between toggles the package follows its target in LateUpdate,
 * while the controller's Update sizes the labels and eases the small view's camera towards the
 * chosen placement. Labels take their facing from the static rotationWithPlayer and their size
 * from the package's defaultHeight. OnWake has to come before the first layout change, because it
 * records the small layout that leaving full screen restores.
 */
#include "world/minimap_controller.h"

#include <algorithm>

#include "framework/templates/event_handler.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/render_texture.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "vehicle/player.h"
#include "world/navigation_manager.h"

using namespace Platform;
using Tarn::Utility::EventHandler;

// ---- the package ----

void MiniMapPackage::ToggleSize() {
    isFullScreen = !isFullScreen;
    if (uiRoot) uiRoot->SetSizeDelta(isFullScreen && canvas ? canvas->rect().size() : smallSize);
    // The full-screen map is drawn at the screen's own resolution (the small
    // map's texture stretched over the screen would be soft), and goes back
    // to the small texture when it shrinks.
    if (renderTexture) {
        if (isFullScreen) {
            // Taken at each enlargement, before Resize overwrites it. The width stays 0 until
            // then, so the shrinking branch never resizes to a size that was not recorded.
            smallTextureWidth_ = renderTexture->width;
            smallTextureHeight_ = renderTexture->height;
            renderTexture->Resize(Screen::width(), Screen::height());
        } else if (smallTextureWidth_ > 0) {
            renderTexture->Resize(smallTextureWidth_, smallTextureHeight_);
        }
    }
    // Raised last, since the listener reads the new isFullScreen. It is addressed to this object,
    // and the controller registers for it on its own.
    EventHandler::ExecuteEvent(gameObject(), "OnMapSizeChanged");
}

void MiniMapPackage::SetRootShown(bool shown) {
    if (uiRoot) uiRoot->gameObject()->SetActive(shown);
}

void MiniMapPackage::LateUpdate() {
    // The map is drawn every other frame (the texture keeps the last one):
    // it moves slowly and costs a second view of the world.
    if (miniMapCamera) miniMapCamera->SetEnabled((++frames_ & 1) == 0);
    if (!target)
        if (Player* player = Player::Instance()) target = Ref<Transform>(player->transform());
    if (!target) return;
    transform()->SetPosition(target->position());
    if (isFullScreen) {
        transform()->SetRotation(Quaternion::identity);
    } else {
        // Only the heading counts, so slopes do not tilt the map. With the target pointing almost
        // straight up or down no heading is left, and the last rotation stays.
        Vector3 f = target->forward();
        f.y = 0;
        if (f.magnitude() > 1e-4f) transform()->SetRotation(Quaternion::LookRotation(f.normalized()));
    }
}

// ---- the controller ----

void MinimapController::OnWake() {
    SingletonComponent::OnWake();
    EventHandler::RegisterEvent(gameObject(), "OnMapSizeChanged", Bind(this, &MinimapController::OnMapSizeChanged));
    // The layout set up in the scene is the small one. Start's call to OnMapSizeChanged writes
    // these values back when the map starts small, so they must be read first.
    if (uiRoot) {
        startAnchorMin = uiRoot->anchorMin();
        startAnchorMax = uiRoot->anchorMax();
        startPosition = uiRoot->anchoredPosition();
        startPivot = uiRoot->pivot();
    }
    // Starts on the last placement: with three of them, 0 + 2 gives 2, which turns the add button
    // off and the reduce button on. An empty list gives 0 + -1, clamped to 0, with both buttons
    // off.
    NormalPointButton(static_cast<int>(cameraNormalPoints.size()) - 1);
    // The route lines hang under the minimap's root.
    if (NavigationManager* nav = NavigationManager::Instance()) nav->minimapNavRoot = Ref<GameObject>(gameObject());
}

void MinimapController::OnDestroyed() {
    EventHandler::UnregisterEvent(gameObject(), "OnMapSizeChanged", Bind(this, &MinimapController::OnMapSizeChanged));
    SingletonComponent::OnDestroyed();
}

void MinimapController::Start() { OnMapSizeChanged(); }

void MinimapController::OnMapSizeChanged() {
    if (!miniMap) return;
    Camera* cam = miniMap->miniMapCamera.get();
    if (miniMap->isFullScreen) {
        LookAtMinimapCamera::rotationWithPlayer = false;
        if (uiRoot) {
            uiRoot->SetAnchorMin({0.5f, 0.5f});
            uiRoot->SetAnchorMax({0.5f, 0.5f});
            uiRoot->SetAnchoredPosition({0.0f, 0.0f});
            uiRoot->SetPivot({0.5f, 0.5f});
        }
        if (miniMapMask) {
            miniMapMask->SetOffsetMax({200.0f, -23.0f});
            miniMapMask->SetOffsetMin({-100.0f, 5.0f});
        }
        if (buttonRoot) buttonRoot->SetActive(true);
        if (playerCamera) playerCamera->SetEnabled(false);
        MinimapCity::SetVisible(true);
        if (touchCamera) touchCamera->SetEnabled(true);
        for (Button* b : {addButton.get(), reduceButton.get()})
            if (b) b->gameObject()->SetActive(false);
        if (closeBtn) closeBtn->SetActive(false);
        if (bg) bg->SetActive(true);
        // Placed once, not eased. Update leaves the camera alone while full screen, so a later
        // move of the map is not pulled back to this pose.
        if (cam && cameraFullscreen) {
            cam->transform()->SetLocalPosition(cameraFullscreen->localPosition());
            cam->transform()->SetLocalRotation(cameraFullscreen->localRotation());
        }
        if (cam) cam->orthographic = true;
        // Gives the orthographic view the size of the current step, dropping what a pinch left
        // from the last time.
        ChangeSize(sizeLevel);
    } else {
        LookAtMinimapCamera::rotationWithPlayer = true;
        if (miniMapMask) {
            miniMapMask->SetOffsetMax({0.0f, 0.0f});
            miniMapMask->SetOffsetMin({0.0f, 0.0f});
        }
        if (uiRoot) {
            uiRoot->SetAnchorMin(startAnchorMin);
            uiRoot->SetAnchorMax(startAnchorMax);
            uiRoot->SetAnchoredPosition(startPosition);
            uiRoot->SetPivot(startPivot);
        }
        if (buttonRoot) buttonRoot->SetActive(false);
        if (playerCamera) playerCamera->SetEnabled(true);
        MinimapCity::SetVisible(false);
        if (touchCamera) touchCamera->SetEnabled(false);
        for (Button* b : {addButton.get(), reduceButton.get()})
            if (b) b->gameObject()->SetActive(true);
        if (closeBtn) closeBtn->SetActive(true);
        if (bg) bg->SetActive(false);
        // The camera keeps its full-screen pose here; Update then eases it back to the small
        // view's placement.
        if (cam) cam->orthographic = false;
    }
}

void MinimapController::Close() {
    if (miniMap) miniMap->ToggleSize();
}

void MinimapController::onSetMiniMapRootAct() {
    if (miniMap) miniMap->SetRootShown(true);
}

void MinimapController::AddHeight() {
    sizeLevel = std::clamp(sizeLevel + 1, 0, 2);
    ChangeSize(sizeLevel);
}

void MinimapController::ReduceHeight() {
    sizeLevel = std::clamp(sizeLevel - 1, 0, 2);
    ChangeSize(sizeLevel);
}

// Turns a step into the height that labels and cameras share: with the default heights, step 1
// gives 300 and step 2 gives 600. An index other than 0 or 1 takes the third height, and a list
// shorter than three changes nothing.
void MinimapController::ChangeSize(int idx) {
    if (!miniMap || heights.size() < 3) return;
    miniMap->defaultHeight = static_cast<float>(idx == 0 ? heights[0] : idx == 1 ? heights[1] : heights[2]);
    // The orthographic map shows the step's height across; a pinch changes
    // the size itself until the next step.
    if (Camera* cam = miniMap->miniMapCamera.get(); cam && miniMap->isFullScreen)
        cam->orthographicSize = miniMap->defaultHeight;
}

void MinimapController::NormalPointButton(int add) {
    const int count = static_cast<int>(cameraNormalPoints.size());
    // The upper bound is held at 0 or more, because std::clamp requires that it is not below the
    // lower one, and count - 1 is -1 for an empty list.
    normalPointID = std::clamp(normalPointID + add, 0, std::max(0, count - 1));
    if (addButton) addButton->SetInteractable(normalPointID < count - 1);
    if (reduceButton) reduceButton->SetInteractable(normalPointID > 0);
}

void MinimapController::Update() {
    if (!miniMap) return;
    const float h = miniMap->defaultHeight;
    for (MinimapCity* city : MinimapCity::All()) {
        city->transform()->SetLocalScale(Vector3::one * (h * MinimapCity::Scaler));
        // The canvas hangs under the scaled label, so its offset is divided by the same height. At
        // h = 300 the label's scale is 0.06 and the offset -6000, which makes -360 in the parent's
        // units; at 600 it is 0.12 times -3000, again -360.
        if (city->canvas && h != 0.0f) city->canvas->SetLocalPosition({0.0f, -MinimapCity::CanvasNum / h, 0.0f});
    }
    Camera* cam = miniMap->miniMapCamera.get();
    if (miniMap->isFullScreen) return;
    if (normalPointID < 0 || normalPointID >= static_cast<int>(cameraNormalPoints.size())) return;
    cameraNormal = cameraNormalPoints[normalPointID];
    if (!cam || !cameraNormal) return;
    // Each frame closes a share of the remaining gap: 0.02 s gives a tenth. The cap makes a frame
    // longer than 0.2 s land on the placement instead of overshooting it.
    const float t = std::min(1.0f, Time::deltaTime() * 5.0f);
    // The placements are authored for the middle step's height: the zoom
    // scales them.
    const float zoom = heights.size() > 1 && heights[1] != 0 ? h / static_cast<float>(heights[1]) : 1.0f;
    // At h = 600 with a middle step of 300 the zoom is 2, so the camera sits twice as far out
    // along the same line. The rotation below needs no scaling.
    cam->transform()->SetLocalPosition(
        Vector3::Lerp(cam->transform()->localPosition(), cameraNormal->localPosition() * zoom, t));
    cam->transform()->SetLocalRotation(Quaternion::Slerp(cam->transform()->localRotation(), cameraNormal->localRotation(), t));
}

// ---- labels ----

void MinimapCity::SetVisible(bool value) {
    // The label object stays active (and listed, also under a chunk that
    // is not shown yet); its canvas is what shows.
    for (MinimapCity* city : All()) {
        GameObject* shown = city->canvas ? city->canvas->gameObject() : city->gameObject();
        shown->SetActive(value);
    }
}

MinimapCity* MinimapCity::Create(Transform* parent, const std::string& name, int fontSize, int layer) {
    GameObject* label = GameObject::Create("MinimapCityText", parent);
    label->SetLayer(layer);
    GameObject* canvasGo = GameObject::Create("Canvas", label->transform());
    canvasGo->SetLayer(layer);
    canvasGo->transform()->SetLocalScale(Vector3::one * CanvasScale);
    auto* text = canvasGo->AddComponent<TextMesh>();
    text->text = name;
    text->fontSize = static_cast<float>(fontSize);
    // Being a listed component, the label now gets its scale from the controller's Update and its
    // showing from SetVisible.
    auto* city = label->AddComponent<MinimapCity>();
    city->canvas = Ref<Transform>(canvasGo->transform());
    city->title = Ref<TextMesh>(text);
    label->AddComponent<LookAtMinimapCamera>();
    // Hidden until the map goes full screen.
    canvasGo->SetActive(MiniMapPackage::AnyFullScreen());
    return city;
}

// Looks up the player and the map camera again until both are found, as a label can exist before
// them. The flat pose needs neither.
void LookAtMinimapCamera::FixedUpdate() {
    if (!player)
        if (Player* p = Player::Instance()) player = Ref<GameObject>(p->gameObject());
    if (!miniMapCamera)
        if (GameObject* cam = GameObject::FindWithTag("MiniMapCamera")) miniMapCamera = Ref<GameObject>(cam);
    if (!rotationWithPlayer) {
        // Flat on the map, its top to the north, read from above.
        transform()->SetRotation(Quaternion::LookRotation(Vector3::down, Vector3::forward));
        return;
    }
    if (!player || !miniMapCamera) return;
    const Vector3 eye = miniMapCamera->transform()->position();
    // Measured from where the camera stood at the label's last turn, not from the last step, so
    // slow movement adds up until it passes 3 m.
    if (Vector3::Distance(eye, lastPosition) <= 3.0f) return;
    // Its face to the camera, upright as the camera sees it.
    const Vector3 away = transform()->position() - eye;
    if (away.magnitude() > 1e-4f)
        transform()->SetRotation(Quaternion::LookRotation(away.normalized(), miniMapCamera->transform()->up()));
    lastPosition = eye;
}

void CarNavigation::Update() {}

// Without a controller or a package it answers false, so labels created that early start hidden.
bool MiniMapPackage::AnyFullScreen() {
    MinimapController* m = MinimapController::Instance();
    return m && m->miniMap && m->miniMap->isFullScreen;
}
