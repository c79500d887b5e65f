#pragma once
// What the career data asks of the vehicle catalogue above it: how many big
// truck heads and trailers the player owns, the trailer body of a name, and
// the catalogue vehicle of a title (handed on, never read, by the career).
// The vehicles implement it (an adapter over the scene's catalogue, bound by
// each scene's set-up).
#include <memory>
#include <string>

class TruckData;

struct CareerVehicles {
    struct TrailerInfo {
        int unlockLevel = 0;
        bool owned = false;
    };
    virtual ~CareerVehicles() = default;
    virtual int BigTruckOwnCount() = 0;
    virtual int TrailOwnCount() = 0;
    // The trailer body of a name (the first body when none has it); where no
    // catalogue is loaded no trailer stands in the way: unlock level 0, owned.
    virtual TrailerInfo TrailerByName(const std::string& name) = 0;
    // The catalogue vehicle with that title, else the catalogue's first;
    // none without a catalogue.
    virtual std::shared_ptr<TruckData> TruckTitled(const std::string& title) = 0;
};

// The career data's questions; unbound, as without a catalogue: nothing
// owned, no trailer in the way.
namespace CareerVehicle {
int BigTruckOwnCount();
int TrailOwnCount();
CareerVehicles::TrailerInfo TrailerByName(const std::string& name);
std::shared_ptr<TruckData> TruckTitled(const std::string& title);
}  // namespace CareerVehicle
