/*
 * Forwards the trip's camera index query and switch to PlayerCamera, tolerating its absence.
 */
#include "trip/trip_camera.h"

#include "vehicle/cameras/player_camera.h"

int TripCamera::Index() {
    PlayerCamera* camera = PlayerCamera::Instance();
    return camera ? camera->cameraIdx : 0;
}

void TripCamera::Init(int idx) {
    if (PlayerCamera* camera = PlayerCamera::Instance()) camera->initCamera(idx);
}
