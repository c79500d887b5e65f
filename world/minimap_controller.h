#pragma once
// The minimap of the driving display: a camera above the vehicle draws the
// minimap layer (route lines, city labels) into a texture shown by a raw
// image under a mask, in a small corner view (perspective, turning with the
// vehicle) or full screen (orthographic, north up), with three zoom steps;
// a tap on the small map enlarges it.
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/listed_component.h"
#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Button;
class Camera;
class GameObject;
class RawImage;
class RectTransform;
class RenderTexture;
class TextMesh;
class Transform;
}  // namespace Platform

// The minimap package: follows a target with its camera, knows its size and
// shows its interface root. A size toggle raises "OnMapSizeChanged" on the
// game's event bus, addressed to its own object.
class MiniMapPackage : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> target;
    bool isFullScreen = false;
    float defaultHeight = 300.0f;
    Platform::Ref<Platform::Camera> miniMapCamera;
    Platform::Ref<Platform::RectTransform> canvas, uiRoot;
    Platform::Ref<Platform::RawImage> mapImage;
    std::shared_ptr<Platform::RenderTexture> renderTexture;
    // The interface root's size when small; full screen it takes its
    // canvas's size.
    Platform::Vector2 smallSize{480.0f, 300.0f};

    void ToggleSize();
    // Whether the scene's minimap is full screen now.
    static bool AnyFullScreen();
    void SetRootShown(bool shown);
    // Follows the target (the player's vehicle when none is set): its
    // position, and its heading while small.
    void LateUpdate() override;

private:
    int frames_ = 0;
    int smallTextureWidth_ = 0, smallTextureHeight_ = 0;
};

class MinimapController : public Tarn::Template::SingletonComponent<MinimapController> {
public:
    MinimapController() = default;
    MinimapController(const MinimapController&) : SingletonComponent<MinimapController>() {}

    Platform::Ref<MiniMapPackage> miniMap;
    Platform::Ref<Platform::RectTransform> canvas, uiRoot, miniMapMask;
    Platform::Ref<Platform::GameObject> buttonRoot, closeBtn, bg;
    std::vector<int> heights{150, 300, 600};
    int sizeLevel = 1;
    std::vector<Platform::Ref<Platform::Transform>> cameraNormalPoints;
    int normalPointID = 0;
    Platform::Ref<Platform::Transform> cameraNormal, cameraFullscreen;
    Platform::Vector2 startAnchorMin, startAnchorMax, startPosition, startPivot;
    Platform::Ref<Platform::Button> addButton, reduceButton;
    bool openMiniMapType = false;
    // The vehicle camera that full screen disables.
    Platform::Ref<Platform::Camera> playerCamera;
    // The touch camera of the full-screen map (off while small, where the
    // fingers are on the pedals and the wheel).
    Platform::Ref<Platform::Behaviour> touchCamera;

    void OnMapSizeChanged();
    void Close();
    void onSetMiniMapRootAct();
    void AddHeight();
    void ReduceHeight();
    void ChangeSize(int idx);
    void NormalPointButton(int add);

    void Start() override;
    void Update() override;

protected:
    void OnWake() override;
    void OnDestroyed() override;
};

// A city's name on the minimap ("Building/MinimapCityText" under a city
// chunk's minimap node): the label object is scaled with the map camera's
// height, its canvas child placed below the anchor, and the text on the
// canvas drawn by the map camera. Shown on the full-screen map only.
class MinimapCity : public Tarn::Template::ListedComponent<MinimapCity> {
public:
    static constexpr float Scaler = 0.0002f;
    static constexpr float CanvasNum = 1800000.0f;
    // The canvas's own scale: the name reads at about 7 % of the map's
    // height at every zoom step.
    static constexpr float CanvasScale = 2.5f;
    Platform::Ref<Platform::Transform> canvas;
    Platform::Ref<Platform::TextMesh> title;
    static void SetVisible(bool value);
    // A label object with its canvas and text, on the minimap layer.
    static MinimapCity* Create(Platform::Transform* parent, const std::string& name, int fontSize, int layer);
};

// Turns a label on the map: flat and north up on the full-screen map, else
// towards the map camera once it has moved more than 3 m.
class LookAtMinimapCamera : public Platform::Behaviour {
public:
    static inline bool rotationWithPlayer = true;
    static void SetRotationWithPlayer(bool value) { rotationWithPlayer = value; }
    Platform::Vector3 lastPosition;
    Platform::Ref<Platform::GameObject> miniMapCamera, player;
    void FixedUpdate() override;
};

// A tap on the small map's mask ("imagemask") toggles the size.
class CarNavigation : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Button> mapBtn;
    void Update() override;
};
