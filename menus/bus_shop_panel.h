#pragma once
// The bus shop of the menu: the buses of the vehicle catalogue shown one by
// one in the showroom, bought with money (or premium currency where a bus
// has a premium price) and put to use; and the upgrade panel that sells the
// equipment levels of the selected bus, a tab per kind.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/panels/panel_view_base.h"
#include "platform/core/object.h"
#include "vehicle/truck_equip_data.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform
class TruckData;
class BusUpgradePanel;

class BusShopPanel : public PanelViewBase {
public:
    Platform::Ref<Platform::GameObject> leftButton, rightButton, payButton, goldButton, shiyongBtn, upgradeButton;
    Platform::Ref<Platform::Text> moneyTxt, nameTxt, shiyongState;
    // The equipment texts: air conditioner, television, WiFi, seats, water
    // dispenser, toilet.
    std::array<Platform::Ref<Platform::Text>, 6> equipTexts;
    Platform::Ref<BusUpgradePanel> upgradePanel;
    std::vector<std::shared_ptr<TruckData>> listData;
    std::string _curCarId;
    int _idx = 0;
    int currentNumberID = 0;

    // Opens the shop on the bus in use (the first bus when a truck is).
    void Open();
    void onInit(int idx);
    void onRefresh();
    void LeftButton();
    void RightButton();
    void BuyButton();
    void GoldBuyButton();
    void onShiYong();
    void UpgradeButton();
    void onClose();
    std::shared_ptr<TruckData> Shown() const;

private:
    void CreateNewTruck(int index);
    void Bought(TruckData& truck, const std::string& buyType);
};

class BusUpgradeItem : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> luckGroup, duigou, suo, buyBtn;
    Platform::Ref<Platform::Text> titleLab, moneyLab;
    TruckEquipData* _data = nullptr;

    void onInit(TruckEquipData* data);
    void onBuy();
};

class BusUpgradePanel : public PanelViewBase {
public:
    static constexpr int kTabCount = 5;
    std::array<Platform::Ref<Platform::GameObject>, kTabCount> selectGroup;
    // The small layout (up to three offers) and the large one.
    Platform::Ref<Platform::GameObject> layout1, layout2;
    std::vector<Platform::Ref<BusUpgradeItem>> itemList1, itemList2;
    Platform::Ref<Platform::Text> busText;
    int _type = 0;

    void onInit();
    void onRefresh() { onClickItem(_type); }
    // Tabs 0-3: that kind's levels for sale; 4: the water dispenser's and the
    // toilet's.
    void onClickItem(int type);
    void onClose();
    // The levels a tab offers (a price above 0), in list order.
    static std::vector<TruckEquipData*> Offers(int type);
};
