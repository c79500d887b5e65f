#pragma once
// One vehicle the player can own and drive (a truck head, a tractor unit, a
// bus or a car): its design values from the catalogue, and the player's state
// of it in the key-value store (owned flag, colours, plate, fuel and health).
//
// A record is a shared asset: the catalogue, the level mode, the passenger
// task's chosen vehicle and the panels all hold the same record, so fuel,
// health and data are shared by every holder within a run. Everything else
// the player changes lives under keys ending in the record's id and is
// written and saved at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/data/tc_car_type.h"
#include "platform/core/material.h"
#include "platform/core/math.h"
#include "platform/core/resources.h"
#include "platform/ui/sprite.h"
#include "vehicle/city_goods_need.h"

class TruckData : public Platform::Asset {
public:
    enum class TruckTypeValue : int32_t { QingKa = 0, ZhongKa = 1, DakaChe = 2, QianYinChe = 3, GuaChe = 4, COUNT = 5 };
    enum class TruckSize : int32_t { Small = 0, Middle = 1, Big = 2 };
    enum class ValueType : int32_t { Weight = 0, Fuel = 1, CarryingCapacity = 2, HorsePower = 3, Speed = 4 };
    enum class TruckPart : int32_t { Head = 0, Body = 1, CompanyWord = 2 };
    enum class TruckPart1 : int32_t { Car = 0, Interior = 1, Label = 2, Body = 3 };
    enum class OpenType : int32_t { QingKa = 0, ZhongKa = 1, TeZhong1 = 2, TeZhong2 = 3, TeZhong3 = 4 };

    // ---- design values ----
    std::string id;  // key suffix of all saved state; "1" is always owned
    std::string title;
    TruckTypeValue truckType = TruckTypeValue::QingKa;
    TruckSize truckSize = TruckSize::Small;
    TCCarType type = TCCarType::Economic;
    int32_t unlockLevel = 0;  // company level that opens the vehicle
    int32_t payValue = 10000;  // price in money
    int32_t goldValue = 0;     // price in premium currency; the shop uses it when set
    int32_t idx = 0;           // ordering value of the shop's list
    float maxDistance = 500.0f;  // range for order generation, km
    float maxFuel = 100.0f;
    float fuelPerKM = 8.0f;
    int32_t qibuMoney = 0;  // start fare
    int32_t kmMoney = 0;    // fare per km
    std::string chengke;    // passenger text of the shop's info pane
    int32_t showState = 1;  // 1: the shop shows "coming soon" and no buy or use buttons
    int32_t ticketNum = 0;
    int32_t gaosufei = 0;
    float weight = 1.0f;
    float maxHealth = 100.0f;
    float LoadCapacity = 1.5f;
    float xpAddition = 0.0f;
    float repairPayUnit = 2.0f;  // repair price per health point
    float highWayStationPayUnit = 0.5f;
    CityGoodsNeed goodsNeed = CityGoodsNeed::None;
    int32_t minPassengerCount = 1;
    int32_t maxPassengerCount = 1;
    int32_t numberID = 0;  // index in the catalogue, set when the catalogue wakes
    std::string prefabName;  // model under "Cars/"
    std::string headMaterialName;  // under "Bus/Materials/"
    std::shared_ptr<Platform::Material> defaultColorMaterial;
    std::string bodyMaterialName;  // under "Bus/Materials/"
    std::shared_ptr<Platform::Material> iconMaterial;  // shows the body colour
    std::shared_ptr<Platform::Material> wordMaterial;  // company lettering
    Platform::Color headDefaultColor{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color bodyDefaultColor{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color iconDefaultColor{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color wordDefaultColor{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color bodyLicenseDefaultColor = Platform::Color::white;
    std::vector<std::shared_ptr<Platform::Material>> headOtherMaterials;  // follow the head colour
    std::shared_ptr<Platform::Sprite> truckSprite;
    std::shared_ptr<Platform::Texture> texture;

    // ---- run-time state ----
    float fuel = 0.0f;
    float health = 0.0f;
    std::string data;  // the state text last loaded or saved

    // ---- assets ----
    // The model "Cars/" + prefabName; none, with an error line, when missing.
    std::shared_ptr<Platform::Asset> prefab() const;
    // "Bus/Materials/" + headMaterialName, else defaultColorMaterial.
    std::shared_ptr<Platform::Material> headMaterial() const;
    // "Bus/Materials/" + bodyMaterialName, else none.
    std::shared_ptr<Platform::Material> bodyMaterial() const;
    // headMaterial for every part.
    std::shared_ptr<Platform::Material> GetColorMaterial(TruckPart part) const;

    // ---- saved state ----
    // "TruckData" + id.
    std::string SaveKey() const;
    // "TruckHaveBuy" + id; the vehicle "1" is always owned.
    bool HaveBuy() const;
    void SetHaveBuy(bool owned);

    // Colour keys: four components joined by ':'; a text of fewer than four
    // parts reads as the default.
    Platform::Color truckBodyColor() const;  // "CarBodyColor" + id, default bodyDefaultColor
    void SetTruckBodyColor(const Platform::Color& color);
    Platform::Color HeadColor() const;  // "TruckHeadColor" + id, default headDefaultColor
    void SetHeadColor(const Platform::Color& color);
    Platform::Color BodyColor() const;  // "TruckBodyColor" + id, default iconDefaultColor
    void SetBodyColor(const Platform::Color& color);
    Platform::Color WordColor() const;  // "TruckWordColor" + id, default wordDefaultColor
    void SetWordColor(const Platform::Color& color);
    Platform::Color BodyLicenseColor() const;  // "BodyLicenseColor" + id, default bodyLicenseDefaultColor
    void SetBodyLicenseColor(const Platform::Color& color);

    // Plates are kept as province, letter and number joined by ';'.
    // "京;A;·0000" + id.
    std::string DefaultLicenseNumber() const;
    // "TruckLicenseNumber" + id, else the default.
    std::string LicenseNumber() const;
    void SetLicenseNumber(const std::string& number);
    // The plate without its ';'.
    std::string LicenseNumberShow() const;

    // Applies the saved colours to the shared materials and redraws every
    // plate and destination-sign text.
    void ReadMaterialColor();
    // Stores the head material's current colour as the head colour.
    void SaveMaterialColor();

    // ---- fuel and health ----
    // Full tank and health, then the saved state, each capped at its maximum.
    void Init();
    // Reads "fuel;health" from SaveKey; fewer than two parts change nothing.
    void LoadData();
    // Writes "fuel;health" under SaveKey.
    void SaveData();
    // fuel -= distence / 100000 * fuelPerKM * 0.5, not below 0.
    void ReduceFuel(float distence);
    // health -= value, not below 0.
    void ReduceHealth(float value);

    float MaxFuelTime() const;
    float MaxFuelMoney() const;
    float MaxHealthTime() const;
    float MaxHealthMoney() const;
    // The load and unload time: the current job's while a job exists, else
    // LoadCapacity * 10 * 60 seconds.
    float LoadCapacityTime() const;
    float UnloadCapacityTime() const;
    bool CarCanMove() const;
    bool IsSpecialTruck() const { return false; }
    bool cutTruckLockState() const { return true; }
    static int TruckGetOpenState(const TruckData* data) { return 0; }
    // weight, maxFuel or LoadCapacity; 100 for the other kinds.
    float TruckValue(ValueType valueType) const;

    // ---- display tables ----
    static std::string TruckTypeName(TruckTypeValue truckTypeValue);
    static std::string GetCarName(TCCarType tpName);
    static std::string ValueTypeName(ValueType valueType);
    static std::string ValueTypeUnitName(ValueType valueType);
    static float ValueTypeMaxValue(ValueType valueType);

private:
    Platform::Color ReadColor(const std::string& key, const Platform::Color& defaultColor) const;
    static void WriteColor(const std::string& key, const Platform::Color& color);
};
