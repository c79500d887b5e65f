#pragma once
// The driver showroom: a row of standing figures, one per roster driver, in
// which the player browses drivers for a seat. Seated drivers are shown in
// the vehicle's cab, not in the row; the row is shown only while a seat is
// being chosen.
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "vehicle/driver_data.h"
#include "vehicle/driver_show_controller.h"
#include "vehicle/driver_type.h"
#include "vehicle/cameras/focus_rotate_camera.h"

class DriverShowCreater : public Tarn::Template::SingletonComponent<DriverShowCreater> {
public:
    Platform::Ref<Platform::Transform> startPoint;  // pose of the first figure
    Platform::Vector3 unitPosAdd{1.0f, 0.0f, 0.0f};  // offset between neighbours
    FocusRotateValue focusValue;  // orbit settings on a free figure
    std::vector<Platform::Ref<DriverShowController>> driverShows;  // index = roster index
    int currentSelectID = 0;

    // One figure per roster driver, all hidden.
    void Create();
    void Show();
    void Hide();
    // Shows the row and, when someone holds the seat, selects that driver.
    void StartToSelect(DriverType driverType);
    // Hides the row and returns the orbit camera to its base view.
    void EndToSelect();
    void SelectDriver(int driverID) { currentSelectID = driverID; }
    DriverData* currentSelectDriverData() const;
    // Camera on the selected driver: the cab preset for a seated one, the
    // figure in the row for a free one.
    void ReflashCamera();
    // Every figure shows unless its driver holds a seat.
    void ReflashShowHide();

    void Start() override;
    void Update() override;
};
