#pragma once
// The order generator: random orders from a city, their centres, and the
// list of all feasible orders of the active cities. It holds no data.
#include <memory>
#include <vector>

#include "career/data/tc_task_data.h"
#include "platform/core/behaviour.h"

class TCCityData;
class TCLogisticsCenterData;

// The kind of route an order is asked for.
enum class TaskPathType : int32_t { All = 0, SameCity = 1, BetweenCity = 2 };
// Which vehicle classes an order may need (Unable is treated as All).
enum class EnableType : int32_t { All = 0, Enable = 1, Unable = 2 };

class TCTaskDataManager : public Platform::Behaviour {
public:
    // The task data hub's order generator, or none.
    static TCTaskDataManager* Instance();

    // CreateRandomTaskDataUnit(city, pathType, EnableType::All).
    static std::shared_ptr<TCTaskData> CreateNormalRandomTaskDataUnit(TCCityData& cityData, TaskPathType pathType);
    // A new random order departing from the city: class, passengers, then
    // centres; a null order when no centres could be found (or, for
    // EnableType::Enable, when the player owns no vehicle at all).
    static std::shared_ptr<TCTaskData> CreateRandomTaskDataUnit(TCCityData& cityData, TaskPathType pathType,
                                                                EnableType enableType);
    // The random departure and destination centres of a new order, or two
    // nones.
    static void GetTaskLogisticsCenterByCityData(TCCityData& cityData, std::shared_ptr<TCLogisticsCenterData>& fromCenter,
                                                 std::shared_ptr<TCLogisticsCenterData>& toCenter, float maxDistance,
                                                 TaskPathType pathType);
    // The feasible, non-null orders of every active city, best paid first.
    static std::vector<std::shared_ptr<TCTaskData>> allTaskDataList();
};
