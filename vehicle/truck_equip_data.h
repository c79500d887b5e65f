#pragma once
// One buyable equipment item of a bus (air conditioning, television, ...),
// owned per selected vehicle.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/resources.h"
#include "platform/ui/sprite.h"

class TruckEquipData : public Platform::Asset {
public:
    enum class TruckEquipType : int32_t {
        KongTiao = 0,
        DianShi = 1,
        WiFi = 2,
        ZuoYi = 3,
        YinShuiJi = 4,
        WeiShengJian = 5,
        Count = 6,
    };

    std::string id;
    std::string title;
    TruckEquipType equipType = TruckEquipType::KongTiao;
    int32_t payValue = 10000;
    std::string level;
    float npcAddPer = 0.0f;  // passenger bonus
    float moneyAdd = 0.0f;   // money bonus
    std::shared_ptr<Platform::Sprite> sp;
    std::string data;

    // "TruckData" + id.
    std::string SaveKey() const;
    // Stores data under SaveKey when the key is not empty.
    void SaveData();

    // "TruckHaveEquipBuy" + selected vehicle id + "equip" + id, read and
    // written for the vehicle selected at the time.
    bool HaveBuy() const;
    void SetHaveBuy(bool owned);

private:
    std::string HaveBuyKey() const;
};
