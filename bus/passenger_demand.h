#pragma once
// What the passengers ask for while they ride: the demand table, the rules
// that pick a row and judge it, the bubbles of the driving display that wait
// for a demand to be met, and the complaint popup that counts against the
// bus-line task's stars.
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "vehicle/truck_equip_data.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform

enum class PassengerDemandType {
    Drink = 0,
    Toilet = 1,
    AirConditioner = 2,
    TV = 3,
    Wifi = 4,
    Chair = 5,
    CarHit = 6,
    Violate = 7,
    Door = 8,
    Met = 9,
    Unmet = 10,
    Count = 11,
};

enum class AppraiseType { Require = 0, Praise = 1, Complaint = 2, Count = 3 };

// One row of the demand table.
struct PassengerDemandUnit {
    std::string demandTypeString;
    std::string demandTip;
    std::string demandTalk;
    std::string appraiseTypeString;
    float waitTime = 0.0f;
    float moodAdd = 0.0f;

    PassengerDemandType demandType() const;
    AppraiseType appraiseType() const;
    // The table key of a demand type.
    static std::string KeyOf(PassengerDemandType type);
};

// The rows of one demand type, in table order.
class PassengerDemandGroup {
public:
    PassengerDemandType demandType = PassengerDemandType::Drink;
    std::vector<PassengerDemandUnit*> unitList;

    // The equipment's level: the position of the last level of the mapped
    // kind the selected vehicle owns (0 without the equipment catalogue).
    int CurrentLevel() const;
    // The row a new bubble shows.
    PassengerDemandUnit* CurrentDemand() const;
    bool IsMetRequire(const PassengerDemandUnit* unit) const;
    PassengerDemandUnit* PraiseDemand() const;
    PassengerDemandUnit* ComplaintDemand() const;
    bool IsPassengerRequire() const { return demandType <= PassengerDemandType::Chair; }

private:
    PassengerDemandUnit* At(int index) const;
    PassengerDemandUnit* Random() const;
};

class PassengerDemandDataManager : public Tarn::Template::SingletonComponent<PassengerDemandDataManager> {
public:
    static constexpr const char* kTablePath = "world/bus/passenger_demands.txt";
    std::string demandDataFile;
    std::vector<std::shared_ptr<PassengerDemandUnit>> demandList;
    std::vector<PassengerDemandGroup> groupList;

    // The requirement of a demand type holds (equipment switched on, a rest
    // stop reached with open doors, the door open); false for the types that
    // cannot be met and without a bus.
    static bool GetDemandIsOpen(PassengerDemandType type);
    static TruckEquipData::TruckEquipType GetEquipTypeByDemandType(PassengerDemandType type);
    PassengerDemandGroup* GetDemandGroup(PassengerDemandType type);
    // One of the six passenger wishes, uniformly (the seeded "demand" stream).
    PassengerDemandGroup* GetPassengerRandomGroup();
    void ReadData();
    void UseShippedTable();

protected:
    void OnWake() override;
    void Update() override;
};

class DemandPaneUnit;

// The bubble list of the driving display.
class DemandPaneController : public Tarn::Template::SingletonComponent<DemandPaneController> {
public:
    Platform::Ref<DemandPaneUnit> unitClone;
    Platform::Ref<Platform::GameObject> layout;
    Platform::Ref<Platform::RectTransform> layoutRect;
    float unitHeight = 90.0f, spacing = 10.0f, padding = 10.0f;
    std::vector<Platform::Ref<DemandPaneUnit>> unitList;
    float requareTime = 0.0f;
    float doorTime = 0.0f;

    static void Create(PassengerDemandType type);
    void CreateUnit(PassengerDemandGroup* group);
    void RemoveUnit(DemandPaneUnit* unit);
    void CleanCDTime() { requareTime = 0.0f; }

protected:
    void OnWake() override;
    void Start() override;
    void Update() override;

private:
    void Relayout();
};

class DemandPaneUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> moodImage, bar, infoImage;
    Platform::Ref<Platform::Text> tipText;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    PassengerDemandGroup* demandGroup = nullptr;
    PassengerDemandUnit* demandUnit = nullptr;
    float remainTime = 15.0f, waitTime = 15.0f;
    bool needAddDemand = true;

    void Init(PassengerDemandGroup* group);
    void Reflash();
    void InfoButton();
    void Update() override;

private:
    Platform::Coroutine WaitRoutine();
    Platform::Coroutine FinishRoutine();
    Platform::CoroutineHandle routine_;
};

// The complaint popup; each complaint shown counts in the bus-line task.
class BusPassengerUIController : public Tarn::Template::SingletonComponent<BusPassengerUIController> {
public:
    // Indexed by AppraiseType.
    std::vector<std::shared_ptr<Platform::Sprite>> appraiseSprite, appraiseInfoSprite, appraiseBarSprite;
    Platform::Ref<Platform::GameObject> passengerComplaintPopUp;
    Platform::Ref<Platform::Text> passengerComplaintText;
    float showCD = 0.0f;

    static void ShowComplaint(const std::string& text);
    void Complaint(const std::string& text);

protected:
    void OnWake() override;
    void OnDestroyed() override;
    void Update() override;

private:
    void Demand(int type);
};
