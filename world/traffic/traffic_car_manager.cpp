/*
 * Chooses which vehicle prefab a path spawns and hands out the scene's two object pools. Waking
 * first cleans the template lists, so a later draw can index them directly. Draws go through named
 * random streams, and each pool is fetched on first request and hung under its manager.
 */
#include "world/traffic/traffic_car_manager.h"

#include <algorithm>

#include "framework/utilities/layer_enum.h"
#include "vehicle/data_manager.h"

using namespace Platform;

void TrafficCarManager::OnWake() {
    SingletonComponent::OnWake();
    // An empty entry is never spawned: every list is cleaned, last to first.
    for (auto* list : {&CarList, &BusList, &TruckList, &TractorList})
        for (size_t i = list->size(); i-- > 0;)
            if ((*list)[i].empty()) list->erase(list->begin() + static_cast<long>(i));
    // A mask that is already set is kept; zero stands for not set.
    if (targetMask == 0) {
        using L = LayerEnum::ELayer;
        targetMask = LayerEnum::Bits({L::Default, L::VehiclePhysics, L::TrafficCar, L::semaphore, L::people,
                                      L::player, L::car});
    }
}

RandomStream& TrafficCarManager::Rng() { return Random::Stream("traffic"); }

bool TrafficCarManager::TrafficOn() const { return runAllows && DataManager::OpenTrafficCar(); }

float TrafficCarManager::GetDensity(bool isHighWay) const {
    // A setting of 0 leaves the base 0.2 as it is, a setting of 2 makes it 0.6.
    return (isHighWay ? HighWayDensity : Density) * static_cast<float>(DataManager::TrafficCarDensity() + 1);
}

const std::string& TrafficCarManager::GetRandomCar(WalkPath::CarPathType type) const {
    static const std::string none;
    RandomStream& rng = Rng();
    const std::vector<std::string>* list = &CarList;
    using T = WalkPath::CarPathType;
    if (type == T::City) {
        const int r = rng.Range(0, 10);
        // Of ten equal draws, 0 to 6 give a car, 7 a truck, 8 and 9 a bus; Range leaves out its
        // upper bound, which the indexing below relies on.
        list = r <= 6 ? &CarList : (r == 7 ? &TruckList : &BusList);
    } else if (type == T::HighWaySlow || type == T::Unknow) {
        const int r = rng.Range(0, 13);
        list = r <= 6 ? &CarList : &TruckList;
    }
    if (list->empty()) list = &CarList;
    // An empty string means there is nothing to spawn; it is static because a reference is
    // returned.
    if (list->empty()) return none;
    const std::string& drawn = (*list)[static_cast<size_t>(rng.Range(0, static_cast<int>(list->size())))];
    if (type != T::City && type != T::Unknow && !TractorList.empty()) {
        RandomStream& own = Random::Stream("npc_trailer");
        if (own.value() < tractorShare)
            return TractorList[static_cast<size_t>(own.Range(0, static_cast<int>(TractorList.size())))];
    }
    return drawn;
}

ObjectPool* GamePoolManager::PoolOf(Ref<ObjectPool>& slot, const char* name) {
    if (!slot) {
        slot = ObjectPool::Get(name);
        slot->transform()->SetParent(transform(), false);
    }
    return slot.get();
}

ObjectPool* GamePoolManager::CarPool() {
    GamePoolManager* m = Instance();
    return m ? m->PoolOf(m->_carPool, "Car") : nullptr;
}

ObjectPool* GamePoolManager::PeoplePool() {
    GamePoolManager* m = Instance();
    return m ? m->PoolOf(m->_peoplePool, "People") : nullptr;
}
