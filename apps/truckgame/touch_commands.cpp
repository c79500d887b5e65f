/*
 * Turns checked script lines into simulated touches, and puts the current camera view into words.
 * A line is first parsed for its word count and numbers; the path and the slide are then read from
 * its text again when it runs. Held fingers live in one table shared by the touch and pinch
 * functions, so a down must come before a move or an up on the same path. A pinch is two entries
 * in that table, moved and lifted through the single-finger functions.
 */
#include "apps/truckgame/touch_commands.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "trip/capture_btn.h"
#include "vehicle/cameras/focus_rotate_camera_controller.h"
#include "vehicle/cameras/player_camera.h"

namespace TruckGame {

namespace {

// The id stays the same from down to up, so that both receivers can join the events into one
// touch. The point is the last one sent, in screen pixels from the bottom left.
struct Finger {
    int id = 0;
    Platform::Vector2 at;
};
// The fingers down, by the path they went down on. Ids from 1: the taps
// use pointer 0.
std::map<std::string, Finger>& Fingers() {
    static std::map<std::string, Finger> fingers;
    return fingers;
}
// The smallest id no held finger has. With 1 and 2 down and 1 lifted, the next finger gets 1
// again. The id is taken only once the finger is stored in the table, so store it before asking
// for another.
int NextId() {
    for (int id = 1;; ++id) {
        bool used = false;
        for (auto& [path, f] : Fingers()) used = used || f.id == id;
        if (!used) return id;
    }
}

// strtod stops at the first character it cannot use, so the end must be the end of the word:
// "12px" fails. An empty word would pass that test, hence the separate check for it.
bool Number(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

}  // namespace

bool IsTouchCommand(const std::string& command) {
    return command == "touch-down" || command == "touch-up" || command == "touch-move" || command == "touch-hold" ||
           command == "touch-pinch" || command == "tilt";
}

// Expects error to be empty on entry, since the result is read from it. Missing words stay empty
// strings, so the tests for emptiness are what count the arguments.
bool ParseTouchCommand(ScriptLine& line, std::string& error) {
    std::istringstream words(line.text);
    std::string path, a, b, extra;
    words >> path >> a >> b >> extra;
    double x = 0, y = 0;
    if (line.command == "tilt") {
        // A tilt line has no path, so its reading is the first word and a second word is an error.
        if (!Number(path, x) || x < -1 || x > 1 || !a.empty()) error = "tilt needs a reading from -1 to 1";
        return error.empty();
    }
    if (path.empty()) {
        error = line.command + " needs the path of a control";
        return false;
    }
    if (line.command == "touch-down" || line.command == "touch-up") {
        if (!a.empty()) error = line.command + " takes only a path";
    } else if (line.command == "touch-hold") {
        if (!Number(a, x) || x < 0 || !b.empty()) error = "touch-hold needs a path and a time of 0 seconds or more";
        line.seconds = x;
    } else if (line.command == "touch-pinch") {
        if (!Number(a, x) || !b.empty()) error = "touch-pinch needs a path and a pixel distance DX";
    } else if (!Number(a, x) || !Number(b, y) || !extra.empty()) {
        // The numbers are only checked here; TouchMoveDelta reads them from the text again.
        error = "touch-move needs a path and two pixel distances, DX to the right and DY down";
    }
    return error.empty();
}

std::string TouchPath(const ScriptLine& line) {
    std::istringstream words(line.text);
    std::string path;
    words >> path;
    return path;
}

void TouchMoveDelta(const ScriptLine& line, float& dx, float& dy) {
    std::istringstream words(line.text);
    std::string path;
    words >> path >> dx >> dy;
    // "touch-move PATH 10 30" therefore gives dx 10 and dy -30.
    dy = -dy;  // screen pixels count up from the bottom
}

bool TouchDown(const std::string& path, std::string& error) {
    if (Fingers().count(path)) {
        error = "a finger is already on " + path;
        return false;
    }
    Platform::GameObject* go = Platform::UIDriver::FindByPath(path);
    if (!go || !go->activeInHierarchy()) {
        error = "no shown object at " + path;
        return false;
    }
    // The finger is aimed once, at the object's centre at this moment; it does not follow the
    // object if that moves later.
    Finger f{NextId(), Platform::UIDriver::ScreenCenter(go)};
    Fingers()[path] = f;
    Platform::EventSystem::PointerDown(f.id, f.at);
    Platform::Input::InjectTouch(f.id, Platform::TouchPhase::Began, f.at);
    return true;
}

bool TouchMoveBy(const std::string& path, float dx, float dy, std::string& error) {
    auto it = Fingers().find(path);
    if (it == Fingers().end()) {
        error = "no finger is on " + path;
        return false;
    }
    Finger& f = it->second;
    // The new point is stored, so steps add up and the lift happens where the last step ended.
    // Nothing keeps it within the object or the screen.
    f.at = f.at + Platform::Vector2(dx, dy);
    Platform::EventSystem::PointerMove(f.id, f.at);
    Platform::Input::InjectTouch(f.id, Platform::TouchPhase::Moved, f.at);
    return true;
}

bool TouchUp(const std::string& path, std::string& error) {
    auto it = Fingers().find(path);
    if (it == Fingers().end()) {
        error = "no finger is on " + path;
        return false;
    }
    Platform::EventSystem::PointerUp(it->second.id, it->second.at);
    Platform::Input::InjectTouch(it->second.id, Platform::TouchPhase::Ended, it->second.at);
    // Erased last, because the events above still read the entry. From here the id and the path
    // are free for a new finger.
    Fingers().erase(it);
    return true;
}

namespace {
// The pinch's two fingers are kept under their path with a mark no path
// holds.
std::string PinchKey(const std::string& path, int which) { return path + "\n" + std::to_string(which); }
}  // namespace

bool PinchDown(const std::string& path, std::string& error) {
    // Looking for finger 0 is enough, as both are put down together. A plain finger on the same
    // path has another key and does not block the pinch.
    if (Fingers().count(PinchKey(path, 0))) {
        error = "a pinch is already on " + path;
        return false;
    }
    Platform::GameObject* go = Platform::UIDriver::FindByPath(path);
    if (!go || !go->activeInHierarchy()) {
        error = "no shown object at " + path;
        return false;
    }
    const Platform::Vector2 centre = Platform::UIDriver::ScreenCenter(go);
    for (int which = 0; which < 2; ++which) {
        Finger f{NextId(), centre + Platform::Vector2(which == 0 ? -60.0f : 60.0f, 0.0f)};
        // Stored before the loop comes round, otherwise NextId would give the second finger the
        // same id.
        Fingers()[PinchKey(path, which)] = f;
        Platform::EventSystem::PointerDown(f.id, f.at);
        Platform::Input::InjectTouch(f.id, Platform::TouchPhase::Began, f.at);
    }
    return true;
}

bool PinchMoveBy(const std::string& path, float dx, std::string& error) {
    // Half the distance goes to each side: dx 40 moves the fingers by -20 and +20, so the starting
    // gap of 120 becomes 160, and dx -40 makes it 80. If the first finger is missing, the second
    // is left alone and the first error stands.
    return TouchMoveBy(PinchKey(path, 0), -dx * 0.5f, 0.0f, error) &&
           TouchMoveBy(PinchKey(path, 1), dx * 0.5f, 0.0f, error);
}

bool PinchUp(const std::string& path, std::string& error) {
    return TouchUp(PinchKey(path, 0), error) && TouchUp(PinchKey(path, 1), error);
}

// The menu's showroom: the orbit's yaw, pitch and field of view, or the
// part (or camera point) the focus camera is flown to.
std::string DescribeShowroomCamera() {
    FocusRotateCameraController* controller = FocusRotateCameraController::Instance();
    FocusRotateCamera* orbit = controller ? controller->rotateCamera.get() : nullptr;
    if (!orbit) return "none";
    const float fov = orbit->mainCamera ? orbit->mainCamera->fieldOfView : 0.0f;
    std::string view;
    if (controller->targetPoint) {
        Platform::Transform* point = controller->targetPoint.get();
        // A point of this name says nothing about the part it belongs to, so its parent's name is
        // shown instead.
        const bool partPoint = point->name() == "FocusCameraPoint" && point->parent();
        view = "focus " + (partPoint ? point->parent()->name() : point->name());
    } else {
        const std::string target = orbit->target ? orbit->target->name() : "nothing";
        view = "orbit " + target + " yaw " + std::to_string(static_cast<int>(std::lround(orbit->xRotate))) +
               " pitch " + std::to_string(static_cast<int>(std::lround(orbit->yRotate)));
    }
    return "showroom " + view + " fov " + std::to_string(static_cast<int>(std::lround(fov)));
}

std::string DescribeCamera() {
    PlayerCamera* camera = PlayerCamera::Instance();
    // Without a chase camera the view is taken to be the menu's, which itself answers "none" when
    // it has no orbit camera.
    if (!camera || !camera->chaseCamera) return DescribeShowroomCamera();
    std::string view;
    CaptureBtn* photo = CaptureBtn::Instance();
    // Tested before the chase camera's mode, which would otherwise be reported while the photo
    // camera is showing. The index is still added after "photo".
    if (photo && photo->camer && photo->camer->activeInHierarchy()) {
        view = "photo";
    } else {
        switch (camera->chaseCamera->cameraMode) {
            case VehiclePhysics::ChaseCamera::TPS: view = "chase"; break;
            case VehiclePhysics::ChaseCamera::FPS: view = "cab"; break;
            case VehiclePhysics::ChaseCamera::WHEEL: view = "wheel"; break;
            case VehiclePhysics::ChaseCamera::TOP: view = "top"; break;
            default: view = "mode " + std::to_string(camera->chaseCamera->cameraMode); break;
        }
    }
    return view + " index " + std::to_string(camera->cameraIdx);
}

void Tilt(const ScriptLine& line) {
    // Needs a line ParseTouchCommand has passed, as stof throws on a word that is no number. The
    // fixed -1 on the z axis is gravity for a phone lying flat, so "tilt 0" gives (0, 0, -1).
    Platform::Input::InjectAcceleration({std::stof(line.text), 0.0f, -1.0f});
}

void LiftAllFingers() { Fingers().clear(); }

}  // namespace TruckGame
