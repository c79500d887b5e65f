/*
 * Sets the mode on the control settings found at wake and applies it at once; without such a
 * component it only logs a warning.
 */
#include "vehicle/tuning/test_modification.h"

#include "platform/core/debug.h"

namespace Tarn::VehicleSimulationEngine::ModificationSystem {

void TestModification::Set(DriveMode mode) {
    ControlSettingBase* settings = controlSetting.get();
    if (!settings) {
        Platform::Debug::LogWarning("TestModification: no ControlSettingBase on " + gameObject()->name());
        return;
    }
    settings->SetDriveMode(mode);
    settings->ApplyControlChange();
}

}  // namespace Tarn::VehicleSimulationEngine::ModificationSystem
