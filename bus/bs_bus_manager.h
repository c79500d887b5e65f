#pragma once
// The bus catalogue: every bus of the bus-line mode with its price, shown
// figures, fare and experience bonuses, cleanliness and plate, and the
// selected bus that drives new tasks and prices the lines.
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"

struct BSBusData {
    std::string busID;
    std::string busName;
    int payValue = 0;
    int horsePower = 220;
    int bodyLength = 12;
    int highSpeed = 100;
    float ticketAdd = 1.0f;
    float xpAdd = 0.0f;
    // Seats and doors of the bus body (the boarding uses them).
    int seatCount = 30;
    int doorCount = 2;
    // The vehicle record whose model the bus is built from.
    std::string modelID = "15";
    int index = 0;
    float cleanliness = -1.0f;

    float Cleanliness();
    void SetCleanliness(float value);
    bool HaveBuy() const;
    void SetHaveBuy(bool value) const;
    static constexpr const char* DefaultLicenseNumber = "黑;A;·00001";
    std::string LicenseNumber() const;
    void SetLicenseNumber(const std::string& plate) const;
    std::string LicenseNumberShow() const;
    void Init() { cleanliness = -1.0f; }
};

class BSBusManager : public Tarn::Template::SingletonComponent<BSBusManager> {
public:
    static constexpr const char* kTablePath = "world/bus/buses.txt";
    std::vector<BSBusData> busList;

    // Reads the shipped catalogue table into busList.
    void UseShippedCatalogue();
    // Fields: id; name; price; hp; length; top speed; fare bonus; xp bonus; seats; doors; model.
    void ReadTable(const std::string& text);

    static std::string SelectBusID();
    static void SetSelectBusID(const std::string& id);
    // The first bus with the id, else the first bus; null for an empty list.
    BSBusData* GetBusDataFromID(const std::string& busID);
    BSBusData* CurrentBusData() { return GetBusDataFromID(SelectBusID()); }

protected:
    void OnWake() override;
};
