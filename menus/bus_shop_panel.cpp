/*
 * Steps through the buses of the catalogue, sells them, and sells equipment for the selected one.
 * Opening and stepping both go through onInit, which puts the bus in the showroom before onRefresh
 * redraws the labels and buttons. SelectTruckID follows the owned bus being browsed,
 * SelectShowTruckID marks the one in use, and _curCarId holds the id that onClose writes back to
 * both. A purchase changes ownership and selection inside the payment callback and is reported
 * only after the payment succeeds.
 */
#include "menus/bus_shop_panel.h"

#include <algorithm>

#include "bus/bus_config_list.h"
#include "career/data/career_payment.h"
#include "career/data/cn_time_data_manager.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/data_manager.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"

using Platform::Format;

namespace {

// An unset reference is skipped, so a layout may leave out some of these objects.
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Keeps catalogue order, which is the order the arrows step through. The records are shared with
// the catalogue, so marking one as bought here changes it there too.
std::vector<std::shared_ptr<TruckData>> Buses() {
    std::vector<std::shared_ptr<TruckData>> out;
    if (TruckConfig* config = TruckConfig::Instance())
        for (const auto& record : config->truckList)
            if (record && record->type == TCCarType::Bus) out.push_back(record);
    return out;
}

// Indexed by the same number that onRefresh casts to BusConfigList::EquipType, so the order must
// match that enum and equipTexts.
const char* const kKindNames[] = {"空调", "电视", "WiFi", "座椅", "饮水机", "卫生间"};

}  // namespace

// ---- the shop ----

std::shared_ptr<TruckData> BusShopPanel::Shown() const {
    // The empty check has to come first: std::clamp needs a lower bound no greater than the upper
    // one, and an empty list would give 0 and -1.
    if (listData.empty()) return nullptr;
    return listData[static_cast<size_t>(std::clamp(_idx, 0, static_cast<int>(listData.size()) - 1))];
}

void BusShopPanel::Open() {
    listData = Buses();
    _curCarId = DataManager::SelectShowTruckID();
    int index = 0;
    for (size_t i = 0; i < listData.size(); ++i)
        if (listData[i]->id == _curCarId) index = static_cast<int>(i);
    Show();
    if (upgradePanel) upgradePanel->Hide();
    onInit(index);
}

void BusShopPanel::CreateNewTruck(int index) {
    if (listData.empty()) return;
    // The arrows pass the index without checking it; LeftButton on the first bus passes -1, which
    // stays at 0.
    _idx = std::clamp(index, 0, static_cast<int>(listData.size()) - 1);
    if (TruckShowCreater* show = TruckShowCreater::Instance()) show->CreateTruck(listData[static_cast<size_t>(_idx)]->id);
}

void BusShopPanel::onInit(int idx) {
    // This stores _idx, which onRefresh reads through Shown. In the other order the labels would
    // describe the previous bus.
    CreateNewTruck(idx);
    onRefresh();
}

void BusShopPanel::onRefresh() {
    std::shared_ptr<TruckData> truck = Shown();
    if (!truck) {
        Platform::Debug::LogWarning("BusShopPanel: the vehicle catalogue has no bus");
        return;
    }
    currentNumberID = truck->numberID;
    SetText(nameTxt, truck->title);
    SetText(moneyTxt, Format("{0:N0}", truck->payValue));
    // The equipment queries follow the selected vehicle: while browsing it
    // is the owned bus shown (onClose puts the one in use back). A bus not
    // owned is never selected, so a game ended while browsing never leaves
    // the career driving a vehicle it does not have.
    const bool owned = truck->HaveBuy();
    if (owned) DataManager::SetSelectTruckID(truck->id);
    // An arrow is hidden at its end of the list: with three buses and _idx 2, only the left one
    // shows.
    SetActive(leftButton, _idx > 0);
    SetActive(rightButton, _idx < static_cast<int>(listData.size()) - 1);
    SetActive(payButton, !owned);
    SetActive(goldButton, !owned && truck->goldValue > 0);
    SetActive(shiyongBtn, owned);
    SetActive(upgradeButton, owned);
    SetText(shiyongState, truck->id == DataManager::SelectShowTruckID() ? "使用中" : "使用");
    // Read after the selection above, because the names belong to the selected vehicle. For a bus
    // not owned that is still another vehicle, so the query is skipped and each kind reads as
    // none.
    BusConfigList* equipment = BusConfigList::Instance();
    for (int k = 0; k < BusConfigList::kKindCount; ++k) {
        std::string name =
            owned && equipment ? equipment->getEquipName(static_cast<BusConfigList::EquipType>(k)) : std::string();
        SetText(equipTexts[static_cast<size_t>(k)],
                Format("{0}：{1}", kKindNames[k], owned && !name.empty() ? name : std::string("无")));
    }
}

void BusShopPanel::LeftButton() { onInit(_idx - 1); }
void BusShopPanel::RightButton() { onInit(_idx + 1); }

void BusShopPanel::Bought(TruckData& truck, const std::string& buyType) {
    BWAnalyst::Event("BuyTruck", truck.title);
    BWAnalyst::Event("BuyTruckType", truck.title + ":" + buyType);
    BWAnalyst::Event("BuyTruckHours", truck.title + ":" + std::to_string(CNTimeDataManager::TotalGameHours()));
    BWAnalyst::Event("BuyTruckDays", truck.title + ":" + std::to_string(CNTimeDataManager::TotalGameHours() / 24));
    BWAnalyst::Event("BuyTruckCount", "");
    // Closing the shop now keeps the new bus in use instead of going back to the earlier vehicle.
    _curCarId = truck.id;
    onRefresh();
}

void BusShopPanel::BuyButton() {
    std::shared_ptr<TruckData> truck = Shown();
    // A bus already owned is never charged for again.
    if (!truck || truck->HaveBuy()) return;
    // The bus, its use and its base equipment are stored with the payment.
    const bool paid = CareerPayment::CheckAndPay({PayCurrency::Money, "", truck->payValue}, [&truck] {
        truck->SetHaveBuy(true);
        DataManager::SetSelectTruckID(truck->id);
        DataManager::SetSelectShowTruckID(truck->id);
        // onOpenBus is given a kind but no vehicle, so the new bus must be selected before this
        // loop.
        if (BusConfigList* equipment = BusConfigList::Instance())
            for (int k = 0; k < BusConfigList::kKindCount; ++k) equipment->onOpenBus(static_cast<BusConfigList::EquipType>(k));
    });
    if (!paid) return;
    BWAnalyst::Event("BuyBus", truck->id);
    Bought(*truck, "金钱");
}

void BusShopPanel::GoldBuyButton() {
    std::shared_ptr<TruckData> truck = Shown();
    // A premium price of 0 or less means the bus is not sold this way; without the check it could
    // be had for nothing.
    if (!truck || truck->HaveBuy() || truck->goldValue <= 0) return;
    const bool paid = CareerPayment::CheckAndPay({PayCurrency::Diamond, "", truck->goldValue}, [&truck] {
        truck->SetHaveBuy(true);
        DataManager::SetSelectTruckID(truck->id);
        DataManager::SetSelectShowTruckID(truck->id);
        if (BusConfigList* equipment = BusConfigList::Instance())
            for (int k = 0; k < BusConfigList::kKindCount; ++k) equipment->onOpenBus(static_cast<BusConfigList::EquipType>(k));
    });
    if (!paid) return;
    Bought(*truck, "金条");
}

void BusShopPanel::onShiYong() {
    std::shared_ptr<TruckData> truck = Shown();
    if (!truck || !truck->HaveBuy()) return;
    // Remembered so that onClose keeps this choice. SelectTruckID needs no call here, as onRefresh
    // sets it for an owned bus.
    _curCarId = truck->id;
    DataManager::SetSelectShowTruckID(truck->id);
    onRefresh();
}

void BusShopPanel::UpgradeButton() {
    std::shared_ptr<TruckData> truck = Shown();
    // Requiring ownership makes sure the upgrade panel, which works on the selected vehicle, sells
    // for the bus on screen.
    if (!truck || !truck->HaveBuy() || !upgradePanel) return;
    upgradePanel->Show();
    upgradePanel->onInit();
}

void BusShopPanel::onClose() {
    if (upgradePanel) upgradePanel->Hide();
    // Undoes the effect of browsing. If A is in use and the owned B was looked at last,
    // SelectTruckID is B until this puts A back in both selections and in the showroom. An empty
    // id leaves everything as it is.
    if (!_curCarId.empty()) {
        DataManager::SetSelectTruckID(_curCarId);
        DataManager::SetSelectShowTruckID(_curCarId);
        if (TruckShowCreater* show = TruckShowCreater::Instance()) show->CreateTruck(_curCarId);
    }
    if (gameObject()->activeSelf()) Hide();
}

// ---- the upgrades ----

std::vector<TruckEquipData*> BusUpgradePanel::Offers(int type) {
    // The pointers are borrowed from busEquipList, which keeps ownership; they must not be used
    // after their entries are gone.
    std::vector<TruckEquipData*> out;
    BusConfigList* equipment = BusConfigList::Instance();
    if (!equipment) return out;
    for (const auto& e : equipment->busEquipList) {
        if (!e || e->payValue <= 0) continue;
        const int kind = static_cast<int>(e->equipType);
        // Tabs 0 to 3 match one kind each, while the last tab gathers kind 4 and above: kind 3
        // goes to tab 3, kind 5 to tab 4.
        if ((type < 4 && kind == type) || (type == 4 && kind >= 4)) out.push_back(e.get());
    }
    return out;
}

void BusUpgradePanel::onInit() {
    SetText(busText, Format("当前车辆：{0}", [] {
                TruckConfig* config = TruckConfig::Instance();
                auto truck = config ? config->GetTruckDataFromID(DataManager::SelectTruckID()) : nullptr;
                return truck ? truck->title : std::string();
            }()));
    onClickItem(0);
}

void BusUpgradePanel::onClickItem(int type) {
    if (type < 0 || type >= kTabCount) return;
    _type = type;
    for (auto& tab : selectGroup) SetActive(tab, false);
    SetActive(selectGroup[static_cast<size_t>(type)], true);
    const std::vector<TruckEquipData*> offers = Offers(type);
    // Three offers still use the small layout, a fourth switches to the large one.
    const bool large = offers.size() >= 4;
    SetActive(layout1, !large);
    SetActive(layout2, large);
    auto& slots = large ? itemList2 : itemList1;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        // Slots past the last offer are hidden, so nothing from a fuller tab stays visible.
        slots[i]->gameObject()->SetActive(i < offers.size());
        if (i < offers.size()) slots[i]->onInit(offers[i]);
    }
}

void BusUpgradePanel::onClose() { Hide(); }

void BusUpgradeItem::onInit(TruckEquipData* data) {
    // Stored even when null, which makes onBuy do nothing for an empty item.
    _data = data;
    if (!data) return;
    SetActive(suo, false);
    const bool owned = data->HaveBuy();
    SetActive(luckGroup, !owned);
    SetActive(buyBtn, !owned);
    SetActive(duigou, owned);
    SetText(titleLab, data->level.empty() ? data->title : data->title + " " + data->level);
    SetText(moneyLab, Format("{0:N0}", data->payValue));
}

void BusUpgradeItem::onBuy() {
    // A failed purchase leaves the item as it was. After a successful one the marks are switched
    // directly, to the same state onInit would show for an owned level.
    if (!_data || !BusConfigList::Buy(*_data)) return;
    SetActive(luckGroup, false);
    SetActive(buyBtn, false);
    SetActive(duigou, true);
    BWAnalyst::Event("BuyBusItem", _data->title + _data->level + DataManager::SelectTruckID());
}
