#pragma once
// The passengers' side of the bus in the game scene: demands with their
// bubbles and the complaint popup, the equipment switches, the cleaning game
// with its offer, interior and controls, and the passenger trip's result.
namespace Platform {
class GameObject;
}
class GameCanvas;
class BusLineTrip;

namespace Scenes {

// On a bus-line run: demands, switches and the cleaning game; busHud is the
// bus's part of the driving display, hidden while the bus is cleaned.
void BuildBusPassengers(GameCanvas* canvas, Platform::GameObject* busHud, BusLineTrip& trip);
// On any other run: the complaint popup and the bubbles, woken at the start
// of an order that carries passengers ...
void BuildPassengerTripComplaints(GameCanvas* canvas);
// ... and the result page of a passenger order, bound for the trip.
void BuildPassengerTripResult(GameCanvas* canvas);

}  // namespace Scenes
