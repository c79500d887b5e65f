#pragma once
// The vehicle catalogue as the orders, the order refresh and the current job
// see it: the catalogue's vehicle records in catalogue order, which of them
// the player owns, which one is selected, and the look-ups built on that
// (reference vehicle of a class, largest seat count and range, owned
// classes).
//
// The scene's catalogue (TruckConfig) fills the list when it reads its
// tables (tests fill it directly). An empty list means "no catalogue": start
// money 200, 50 per km, nothing owned. Classes() answers the career orders'
// questions (TCVehicleClasses) from this list.
#include <memory>
#include <string>
#include <vector>

#include "career/data/tc_vehicle_classes.h"
#include "vehicle/truck_data.h"

class TCVehicleCatalogue {
public:
    using Vehicle = TruckData;

    // Appends a record (kept shared with the caller) to the catalogue.
    static void Add(const std::shared_ptr<TruckData>& vehicle);
    static void Clear();
    static const std::vector<std::shared_ptr<TruckData>>& truckList();

    // The selected vehicle: the stored "SelectTruckID", by default the first
    // catalogue vehicle's id (empty text without a catalogue).
    static std::string SelectTruckID();
    static void SetSelectTruckID(const std::string& id);
    // The record of the selected id, else the first record; none without a
    // catalogue.
    static std::shared_ptr<TruckData> CurrentTruckData();
    // The catalogue index of the selected vehicle (0 when not found).
    static int CurrentTruckNumberID();
    // The record with that id, else the first record; none without a
    // catalogue.
    static std::shared_ptr<TruckData> GetTruckDataFromID(const std::string& id);

    // The player owns at least one vehicle of the class.
    static bool GetTypeCarIsEnable(TCCarType type);
    // Largest seat count of the class among all, or among the owned,
    // vehicles; at least 1.
    static int GetTypeMaxPassengerCount(TCCarType type);
    static int GetEnableTypeMaxPassengerCount(TCCarType type);
    // Largest range of the class among the owned vehicles; at least 300.
    static float GetEnableTypeMaxDistance(TCCarType type);
    // The classes 0..7, ascending, of which the player owns a vehicle.
    static std::vector<TCCarType> GetEnableCarTypeList();
    // A uniformly random member of that list; false when the player owns no
    // vehicle at all (nothing is drawn then).
    static bool GetRandomEnableCarType(TCCarType& type);

    // The reference vehicle of a class: among the owned vehicles of the class
    // (all of the class when none is owned), the picked task vehicle when it
    // is a candidate, else the first candidate; none without a vehicle of the
    // class.
    static std::shared_ptr<TruckData> GetBestTruckData(TCCarType type);
    // kmMoney of the reference vehicle, 50 without one; qibuMoney, 200
    // without one.
    static int GetKMMoney(TCCarType type);
    static int GetStartMoney(TCCarType type);

    // The class look-ups above as the career orders ask them; an object of
    // static storage, bound by each scene's set-up.
    static TCVehicleClasses& Classes();
};
