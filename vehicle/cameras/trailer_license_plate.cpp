#include "vehicle/cameras/trailer_license_plate.h"

#include "trip/player_controller.h"
#include "vehicle/cameras/truck_show_creater.h"

void TrailerLicensePlate::Start() {
    text = GetComponentInChildren<Platform::Text>(true);
    if (!text) {
        gameObject()->SetActive(false);
        return;
    }
    carAIController = findTrafficCar ? findTrafficCar(this) : nullptr;
    if (carAIController) {
        if (joinCarPlate) joinCarPlate(carAIController.get(), text.get());
        return;
    }
    playerController = GetComponentInParent<PlayerController>(true);
    if (playerController) {
        if (TruckShowCreater* show = TruckShowCreater::Instance())
            if (auto record = show->CurrentTruckData()) text->SetText(record->LicenseNumberShow());
        return;
    }
    gameObject()->SetActive(false);
}
