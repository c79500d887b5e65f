#pragma once
// The driving display's canvas and main panel. The canvas raises its sort
// order while a modal page is open; the panel is the one place where a trip
// ends: its win and loss entries open the result page of the trip's kind.
#include <functional>
#include <memory>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"

namespace Platform {
class Canvas;
class Image;
class Sprite;
class GameObject;
class Text;
}  // namespace Platform
class OverPanel;
class GamePanel;
class PausePanelYRD;
class JobTimeUpPane;

class GameCanvas : public Tarn::Template::SingletonComponent<GameCanvas> {
public:
    Platform::Ref<Platform::Canvas> canvasSelf;
    Platform::Ref<GamePanel> gamePanel;
    Platform::Ref<PausePanelYRD> pausePanelYRD;
    // The goods settlement page. (The result pages of the bus-line and
    // passenger trips belong to their runtimes: TripBusLine, TripPassengers.)
    Platform::Ref<OverPanel> goodsOverPanel;
    // Three passenger faces: sad, plain, happy.
    std::vector<std::shared_ptr<Platform::Sprite>> passengerSprites;

    // The canvas's sort order while the driving display shows, and while a
    // modal page is open. A canvas that stands over the display but must go
    // under its pages (the minimap) sorts between the two.
    static constexpr int kDisplayOrder = 1;
    static constexpr int kModalOrder = 3;

    // The face for the current job's passenger mood; none without a job.
    std::shared_ptr<Platform::Sprite> GetPassengerFaceSprite() const;

    // Some modal page of the display is open (result, time-up, pause, trip
    // event page).
    bool ModalOpen() const;
    // A result page of a bus-line or passenger trip is open.
    static bool RuntimeResultPageOpen();
    // The trip's clock stands: the time-up page, the pause page or a trip
    // event page is open.
    static bool IsStopTime();
    // Hides the pause page, then runs the continuation; without a driving
    // display (the menu scene) nothing happens.
    static void HidePausePage(std::function<void()> then);

    void Start() override;
    void Update() override;

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    void GoodsUnloaded();
};

class GamePanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> forfeitText;
    Platform::Ref<Platform::Text> remainDistanceText;
    Platform::Ref<JobTimeUpPane> jobTimeUpPane;
    Platform::Ref<Platform::Text> jobTimeText;
    Platform::Ref<Platform::GameObject> radioPanel;
    Platform::Ref<Platform::Image> radioImg;
    std::vector<std::shared_ptr<Platform::Sprite>> radioSp;  // off, on
    // The map scale of the last chunk entered.
    float timeScale = 1.0f;
    // Scaled seconds not yet given to the bus-line task clock.
    float gameTimePass = 0.0f;

    // End the trip: the result page of its kind opens (a page opens once).
    void GameWin();
    void GameOver();
    // After each chunk entry; the day length follows the map scale.
    static void CheckTimeScale(int mapScaler);
    // 1440 / scale minutes (integer division), 0 for scale 0.
    static int DayLengthMinutes(int mapScaler);

    void PauseButton();
    void onShowCapture();
    void onShowLuck();
    void onShowRadio();
    void onShowRefitCar() {}
    // The bus cleaning game (the bus runtime's), over a hidden HUD.
    Platform::Ref<Platform::GameObject> hudPanel;
    void ShowRubbishPanel();
    void HideRubbishPanel();
    void Start() override;
    void Update() override;

private:
    void EndTrip(bool win);
};
