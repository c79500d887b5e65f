#pragma once
// The passenger-task settings shared by the orders and the passenger-task
// menus: the stored task or free mode, the vehicle-class names, how many
// vehicles the free mode asks for, and the vehicle picked for the next task.
// Static values only.
#include <cstdint>
#include <string>

#include <memory>

#include "career/data/tc_car_type.h"

class TruckData;

class TCGameConfig {
public:
    enum class GameMode : int32_t { Task = 0, Free = 1 };

    // -1 until the stored mode is read.
    static inline int32_t gameModeInt = -1;
    // The catalogue vehicle picked for the next passenger task; none at start
    // and never stored. The pay look-ups prefer it.
    static inline std::shared_ptr<TruckData> taskCarData;

    // The int key "TCGameMode" (default 0), read once; writing stores and
    // saves at once.
    static int32_t gameMode();
    static void SetGameMode(int32_t mode);
    // "打工模式" for 0, "自由模式" for 1, else empty text.
    static std::string GetModeName(int32_t mode);
    static std::string ModeName();
    // "经济型" ... "货车" for 0..7, else empty text.
    static std::string CarTypeName(TCCarType carType);
    static std::string CarTypeName(int carType);
    // The online parameter "FreeModeNeedCarCount", default 3.
    static int FreeModeNeedCarCount();
};
