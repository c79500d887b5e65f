#pragma once
// The vehicle catalogue of a scene: the vehicle records and the trailer
// bodies in catalogue order, and every question the game asks of them (a
// record by id, the selected and the shown vehicle, small and big vehicles,
// owned counts, what a vehicle class offers).
//
// Look-ups by id or name answer the first match in list order, else the
// list's first entry: a stale selection still gives a vehicle. Both lists are
// scene data and are expected to be non-empty; with an empty list a look-up
// answers none.
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/ui/sprite.h"
#include "vehicle/truck_body_config.h"
#include "vehicle/truck_data.h"

class TruckConfig : public Tarn::Template::SingletonComponent<TruckConfig> {
public:
    using TruckDataRef = std::shared_ptr<TruckData>;
    using TruckBodyRef = std::shared_ptr<TruckBodyConfig>;

    std::vector<TruckDataRef> truckList;
    std::vector<TruckBodyRef> truckBodyList;

    // Fills both lists with the shipped records (for the scenes that carry
    // the catalogue; call before the object wakes).
    void UseShippedCatalogue();

    // ---- look-ups ----
    TruckDataRef GetTruckDataFromID(const std::string& truckID) const;
    TruckDataRef CurrentTruckData() const;      // DataManager::SelectTruckID
    TruckDataRef CurrentShowTruckData() const;  // DataManager::SelectShowTruckID
    TruckBodyRef GetTruckBodyFromID(const std::string& bodyId) const;
    TruckBodyRef GetTruckBodyFromName(const std::string& bodyName) const;
    TruckBodyRef CurTruckBodyData() const;  // DataManager::SelectTruckBodyID

    // ---- size and ownership ----
    // The last small vehicle; the first vehicle when there is none.
    TruckDataRef CurrentSmallTruckData() const;
    // The selected vehicle when it is big, else the first big one, else the
    // selected vehicle.
    TruckDataRef CurrentBigTruckData() const;
    // The last owned big vehicle, or none.
    TruckDataRef CurrentBestOwnBigTruckData() const;
    // Selects the best owned big vehicle in place of a small selection.
    void ChangeSelectSmallToBig();
    int CurrentTruckNumberID() const;

    int TruckGetHaveNum() const;
    float getTruckUnLockNum() const;
    int BigTruckOwnCount() const;
    int TrailOwnCount() const;
    int getCurTypeTruckNum(TruckData::TruckTypeValue truckType) const;
    // Trailer bodies the company level has unlocked (unlock level at or below it).
    int getTrailerOpenNum() const;
    // Some vehicle (trailer body) open at the company level is not owned.
    bool HeadHaveNewBuy() const;
    bool HeadHaveTrailBuy() const;

    // ---- vehicle classes ----
    std::vector<TruckDataRef> GetTypeCarList(TCCarType type) const;
    std::vector<TruckDataRef> GetTypeEnableCarList(TCCarType type) const;
    bool GetTypeCarIsEnable(TCCarType type) const;
    // Largest seat count of the class (of its owned vehicles), at least 1.
    int GetTypeMaxPassengerCount(TCCarType type) const;
    int GetEnableTypeMaxPassengerCount(TCCarType type) const;
    // Largest range of the class (of its owned vehicles), at least 300.
    float GetTypeMaxDistance(TCCarType type) const;
    float GetEnableTypeMaxDistance(TCCarType type) const;
    // Among the owned vehicles of the class (all of the class when none is
    // owned): the passenger task's chosen vehicle when it is one of them,
    // else the first; none when the class has no vehicle.
    TruckDataRef GetBestTruckData(TCCarType type) const;
    int GetKMMoney(TCCarType type) const;     // 50 without a vehicle
    int GetStartMoney(TCCarType type) const;  // 200 without a vehicle
    // The classes Economic .. Truck that have an owned vehicle, in order.
    std::vector<TCCarType> GetEnableCarTypeList() const;
    // One of them, uniformly at random (Economic when there is none).
    TCCarType GetRandomEnableCarType() const;

    // ---- trailer pictures: "guache/{0}" ----
    std::shared_ptr<Platform::Texture> getBodyTexture(const std::string& textureId) const;
    std::shared_ptr<Platform::Sprite> getBodySprite(const std::string& textureId) const;

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    TruckDataRef FirstTruck() const;
    TruckBodyRef FirstBody() const;
    static bool IsSmall(const TruckData& truck) { return truck.truckSize == TruckData::TruckSize::Small; }
};
