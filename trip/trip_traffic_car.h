#pragma once
// A traffic car as the trip meets it: the toll lanes hold and release it,
// the player's vehicle tells it it was hit.
class TripTrafficCar {
public:
    virtual ~TripTrafficCar() = default;
    virtual void SetMustStop(bool stop) = 0;
    // Clears the stop flags so that the car drives on.
    virtual void MustStopFinish() = 0;
    // It was hit: its hazard lights go on.
    virtual void ByHit() {}
};
