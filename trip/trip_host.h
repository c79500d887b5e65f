#pragma once
// What the trip asks of the parts above it or beside it that it does not
// own: the scene's set-up binds an implementation of each (see
// scenes/trip_bindings.cpp) and a test binds its own. The trip calls them
// through Platform::Bindings.
//
// Only the screen reader has an implementation in this build. The bus-line
// and passenger runtimes, the sky, the weather page, the shared shop pages
// and the showroom do not exist yet: their interfaces stay unbound in every scene, the trip
// asks for them with Bindings::Find and does without, as it always has.
#include <cstdint>
#include <string>
#include <vector>

// The drawn frame, for the photo mode's shots.
struct TripScreenReader {
    virtual ~TripScreenReader() = default;
    // Reads the screen region (x, y from the bottom left) into 24-bit RGB
    // rows, top row first; false when it cannot (nothing drawn).
    virtual bool ReadRegion(int x, int y, int width, int height, std::vector<uint8_t>& rgb) = 0;
};

// A bus-line task: its state lives in the bus runtime.
struct TripBusLine {
    virtual ~TripBusLine() = default;
    // A bus-line task is the current trip.
    virtual bool TaskCurrent() = 0;
    // Keeps the task to go on with later (the trip is left for the menu).
    virtual void SaveTask() = 0;
    // Ends the task (given up).
    virtual void ClearTask() = 0;
    // Lowers the task's spent time, in-game seconds.
    virtual void ReduceTaskTime(float seconds) = 0;
    // The passengers are on board (or off).
    virtual void PassengersLoaded(bool loaded) = 0;
    // The bus cleaning game, opened over the hidden driving display.
    virtual void OpenRubbish() = 0;
    virtual void CloseRubbish() = 0;
    // The task's clock: its time left and its spent-time counter, in-game
    // seconds.
    virtual float TimeLeft() = 0;
    virtual void AddTaskTime(float seconds) = 0;
    // The task's result page (argument: won), and whether it is open.
    virtual void ShowResult(bool win) = 0;
    virtual bool ResultPageOpen() = 0;
};

// A passenger trip (a car order): its result page lives with the passenger
// runtime.
struct TripPassengers {
    virtual ~TripPassengers() = default;
    virtual void ShowResult(bool win) = 0;
    virtual bool ResultPageOpen() = 0;
};

// The sky and the weather page.
struct TripSky {
    virtual ~TripSky() = default;
    // The length of an in-game day, minutes of real time.
    virtual void SetDayLengthMinutes(int minutes) = 0;
    virtual void ToggleWeatherUI() = 0;
};

// The shared top canvas's shop pages.
struct TripShop {
    virtual ~TripShop() = default;
    virtual void OpenItemShop() = 0;
    virtual void ShowLuckDraw() = 0;
};

// The showroom of the task map's truck choice.
struct TripShowroom {
    virtual ~TripShowroom() = default;
    virtual void ShowTruck(const std::string& truckId) = 0;
};
