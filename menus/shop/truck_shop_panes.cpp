/*
 * Sells vehicles and trailers through two routes. In the first, the arrows change the vehicle on
 * the stand, and TruckShowPane notices the change in Update and passes the record to
 * TruckShopInfoPane. In the second, paged lists build cells that judge level and ownership when
 * they are initialised. Both routes buy vehicles through BuyVehicle, while trailers pay in their
 * own cell. A purchase from a list rebuilds the page so that the cells read the new state. The
 * list panels must fill listData before the base Start, which builds the first page.
 */
#include "menus/shop/truck_shop_panes.h"

#include <algorithm>

#include "career/data/career_payment.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "menus/menu_canvas.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/data_manager.h"
#include "vehicle/truck_body_config.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"

namespace {

using Platform::GameObject;

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const Platform::Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

const std::vector<std::shared_ptr<TruckData>>& Catalogue() {
    // Callers receive a reference, so the case without a config needs an empty list that outlives
    // the call.
    static const std::vector<std::shared_ptr<TruckData>> none;
    TruckConfig* config = TruckConfig::Instance();
    return config ? config->truckList : none;
}

// The vehicle on the stand; the stored shown vehicle without a stand.
std::shared_ptr<TruckData> ShownVehicle() {
    // A stand without a record falls through to the stored ID, and the result can still be null.
    if (TruckShowCreater* show = TruckShowCreater::Instance())
        if (auto record = show->CurrentTruckData()) return record;
    TruckConfig* config = TruckConfig::Instance();
    return config ? config->GetTruckDataFromID(DataManager::SelectShowTruckID()) : nullptr;
}

void ShowOnStand(int index) {
    const auto& list = Catalogue();
    // An empty list would give the clamp an upper bound of -1, below its lower bound, which
    // std::clamp does not allow. With five vehicles, -1 becomes 0 and 7 becomes 4.
    if (list.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (TruckShowCreater* show = TruckShowCreater::Instance()) show->CreateTruck(list[index]->id);
}

// Finds the position by ID, not by pointer. A vehicle outside the catalogue counts as position 0.
int NumberOf(const TruckData& vehicle) {
    const auto& list = Catalogue();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->id == vehicle.id) return static_cast<int>(i);
    return 0;
}

// The reports of a bought vehicle.
void ReportPurchase(const TruckData& vehicle, const std::string& currencyWord) {
    BWAnalyst::Event("BuyTruck", vehicle.title);
    BWAnalyst::Event("BuyTruck", vehicle.title);
    BWAnalyst::Event("BuyTruckType", vehicle.title + ":" + currencyWord);
    BWAnalyst::Event("BuyTruckHours", vehicle.title + ":" + std::to_string(CNTimeDataManager::TotalGameHours()));
    BWAnalyst::Event("BuyTruckDays", vehicle.title + ":" + std::to_string(CNTimeDataManager::TotalGameDay()));
    BWAnalyst::EventAddTime("BuyTruckCount");
}

// Buys a catalogue vehicle: the price, the owned flag and the vehicle in
// use are stored together; the bought vehicle is the one the next trip drives.
bool BuyVehicle(const std::shared_ptr<TruckData>& vehicle, bool premium) {
    // An owned vehicle is refused before any payment, so a second press cannot charge for it
    // again.
    if (!vehicle || vehicle->HaveBuy()) return false;
    // The currency and the amount are chosen by the same flag and must stay paired: goldValue is
    // an amount of premium currency, payValue an amount of money.
    const PayPrice price{premium ? PayCurrency::Diamond : PayCurrency::Money, "",
                         premium ? vehicle->goldValue : vehicle->payValue};
    // The changes sit in the payment's callback and not after the call, which ties them to the
    // payment. The result tells the caller whether to report and redraw.
    return CareerPayment::CheckAndPay(price, [&] {
        vehicle->SetHaveBuy(true);
        DataManager::SetSelectTruckID(vehicle->id);
        DataManager::SetSelectShowTruckID(vehicle->id);
    });
}

}  // namespace

// ---- the information pane ----

void TruckShopInfoPane::Start() {
    if (auto shown = ShownVehicle()) curCarId = DataManager::SelectShowTruckID();
}

void TruckShopInfoPane::SetData(const TruckData& vehicle) {
    SetText(nameText, vehicle.title);
    // A vehicle in show state 1 is only announced: the tip is shown, and both the use and the
    // purchase buttons are hidden.
    if (vehicle.showState == 1) {
        SetActive(qidaiTips, true);
        SetActive(shiyongBtn, false);
        SetActive(payButton, false);
        SetActive(goldButton, false);
        SetActive(downGroup, false);
        return;
    }
    SetActive(qidaiTips, false);
    SetText(typeText, TruckData::GetCarName(vehicle.type));
    SetText(qibuText, Platform::ToString(vehicle.qibuMoney));
    SetText(kmText, Platform::ToString(vehicle.kmMoney));
    SetText(chengkeText, vehicle.chengke);
    SetText(distanceText, Platform::ToString(vehicle.maxDistance));
    currentNumberID = NumberOf(vehicle);
    // This is more than drawing: the body on the stand also becomes the stored selected body, so
    // viewing a vehicle changes that selection.
    if (TruckShowCreater* show = TruckShowCreater::Instance())
        if (auto body = show->CurrentTruckBody()) DataManager::SetSelectTruckBodyID(body->id);
    // Everything is switched off first, and the branches below turn on only what applies.
    // Otherwise the buttons of the previously shown vehicle would stay visible.
    SetActive(shiyongBtn, false);
    SetActive(payButton, false);
    SetActive(goldButton, false);
    SetActive(downGroup, false);
    // An owned vehicle shows no price (nor the last one shown).
    SetText(moneyLab, "");
    SetText(goldLab, "");
    if (vehicle.HaveBuy()) {
        SetActive(downGroup, true);
        SetActive(shiyongBtn, true);
        // Owning and using are separate: of the owned vehicles, only the one whose ID is stored as
        // shown reads as in use.
        SetText(shiyongState, DataManager::SelectShowTruckID() == vehicle.id ? "使用中" : "使用");
        return;
    }
    // A goldValue above 0 decides the currency. With goldValue 30 and payValue 5000 the pane
    // offers 30 in premium currency and no money button; with goldValue 0 it offers 5000 in money.
    if (vehicle.goldValue > 0) {
        SetText(goldLab, Platform::ToString(vehicle.goldValue, "N0"));
        SetActive(goldButton, true);
    } else {
        SetText(moneyLab, Platform::ToString(vehicle.payValue, "N0"));
        SetActive(payButton, true);
    }
}

// Both purchase buttons end here and differ only in the flag. The vehicle is looked up at the
// press, so the one bought is the one on the stand at that moment.
void TruckShopInfoPane::Buy(bool premium) {
    auto vehicle = ShownVehicle();
    if (!vehicle) return;
    // A vehicle sold for premium currency is never sold for money.
    if (!premium && vehicle->goldValue > 0) return;
    // The report and the redraw follow only a completed purchase. SetData then finds the vehicle
    // owned and replaces the price with the use button.
    if (!BuyVehicle(vehicle, premium)) return;
    curCarId = vehicle->id;
    ReportPurchase(*vehicle, premium ? "金币" : "钞票");
    SetData(*vehicle);
}

void TruckShopInfoPane::BuyButton() { Buy(false); }
void TruckShopInfoPane::GoldBuyButton() { Buy(true); }

void TruckShopInfoPane::onShiYong() {
    auto vehicle = ShownVehicle();
    // The button may be pressed for whatever is on the stand, so ownership is checked again here.
    if (!vehicle || !vehicle->HaveBuy()) return;
    SetText(shiyongState, "使用中");
    curCarId = vehicle->id;
    // Two selections are kept, the vehicle shown and the vehicle used. Both are set, as BuyVehicle
    // does, so that they name the same one.
    DataManager::SetSelectShowTruckID(vehicle->id);
    DataManager::SetSelectTruckID(vehicle->id);
}

void TruckShopInfoPane::onClose() {
    // Browsing moves only the stand, so closing brings back the stored vehicle. After a purchase
    // that is the bought one, because BuyVehicle stored its ID.
    if (TruckShowCreater* show = TruckShowCreater::Instance()) show->CreateTruck(DataManager::SelectShowTruckID());
}

void TruckShopInfoPane::LeftButton() {
    // TruckShowPane::Reflash sets idx to the vehicle it draws, so these arrows continue from
    // there.
    if (idx > 0) --idx;
    ShowOnStand(idx);
}

void TruckShopInfoPane::RightButton() {
    // The size is cast before the subtraction: an empty catalogue then gives -1, where an unsigned
    // size would wrap to a huge number.
    if (idx < static_cast<int>(Catalogue().size()) - 1) ++idx;
    ShowOnStand(idx);
}

// ---- browsing on the hub ----

void TruckShowPane::Start() { Reflash(); }

void TruckShowPane::Update() {
    auto shown = ShownVehicle();
    if (!shown) return;
    // The pane compares on each update because the stand can change without calling it, for
    // instance through the information pane's arrows. Ownership is compared too, since a purchase
    // leaves the ID as it was.
    if (shown->id != drawnId_ || shown->HaveBuy() != drawnOwned_) Reflash();
}

void TruckShowPane::Reflash() {
    auto shown = ShownVehicle();
    if (!shown) return;
    // Remembering what is drawn is what stops Update from redrawing every time.
    drawnId_ = shown->id;
    drawnOwned_ = shown->HaveBuy();
    currentNumberID = NumberOf(*shown);
    SetActive(leftButton, currentNumberID != 0);
    SetActive(rightButton, currentNumberID < static_cast<int>(Catalogue().size()) - 1);
    if (infoPane) {
        infoPane->idx = currentNumberID;
        infoPane->SetData(*shown);
    }
}

void TruckShowPane::LeftButton() {
    // The stand is moved before the number changes. From 3 this shows 2 and then stores 2; in the
    // opposite order it would show 1.
    ShowOnStand(currentNumberID - 1);
    currentNumberID = std::max(0, currentNumberID - 1);
}

void TruckShowPane::RightButton() {
    ShowOnStand(currentNumberID + 1);
    // Uses the same upper limit as ShowOnStand, so the number and the stand agree. With five
    // vehicles a press at 4 asks for 5, and both stay at 4.
    currentNumberID = std::min(static_cast<int>(Catalogue().size()) - 1, currentNumberID + 1);
}

// ---- the lists ----

void ShopListPanelBase::Start() {
    // Connects a button to a method of this panel; an unset object or one without a Button
    // component is skipped, so a panel may leave out any of the three.
    auto hook = [this](const Platform::Ref<GameObject>& go, void (ShopListPanelBase::*method)()) {
        if (go)
            if (auto* b = go->GetComponent<Platform::Button>()) b->onClick.Add(Platform::Bind(this, method));
    };
    hook(nextButton, &ShopListPanelBase::NextPage);
    hook(previousButton, &ShopListPanelBase::PreviousPage);
    hook(closeButton, &ShopListPanelBase::CloseButton);
    // Pages are counted from 1, which the row arithmetic in Rebuild relies on.
    curPage = 1;
    Rebuild();
}

void ShopListPanelBase::NextPage() {
    // Moves on only if rows remain after this page. With 13 rows and a page size of 6, page 2 ends
    // at 12 and page 3 follows; page 3 would end at 18, so it is the last.
    if (curPage * kPageSize < Size()) ++curPage;
    Rebuild();
}

void ShopListPanelBase::PreviousPage() {
    if (curPage > 1) --curPage;
    Rebuild();
}

void ShopListPanelBase::CloseButton() { gameObject()->SetActive(false); }

// Throws away the current cells and builds the page anew. It therefore serves both for turning
// pages and for refreshing after a purchase.
void ShopListPanelBase::Rebuild() {
    for (auto& cell : cells_)
        if (cell) Platform::Object::Destroy(cell.get());
    cells_.clear();
    // Rounds up: 13 rows with a page size of 6 give 18 / 6 = 3 pages. An empty list gives 0,
    // raised to 1 so that the clamp below has a valid range.
    const int pages = std::max(1, (Size() + kPageSize - 1) / kPageSize);
    curPage = std::clamp(curPage, 1, pages);
    SetActive(previousButton, curPage > 1);
    SetActive(nextButton, curPage < pages);
    if (!makeCell || !grid) return;
    // The last page may be short: page 3 of those 13 rows runs from row 12 up to, but not
    // including, 13, which is one cell.
    const int end = std::min(curPage * kPageSize, Size());
    for (int i = (curPage - 1) * kPageSize; i < end; ++i) {
        GameObject* cell = makeCell(grid->transform());
        if (!cell) continue;
        // The name counts from the start of the page, so row 12 on page 3 is Cell0 again, whereas
        // InitCell receives the row's index in the whole list.
        cell->SetName("Cell" + std::to_string(i - (curPage - 1) * kPageSize));
        InitCell(cell, i);
        cells_.emplace_back(cell);
    }
}

void TruckHeadListViewPanel::Start() {
    // The rows must be in place before the base Start, which counts them to build the first page.
    if (NewTruckConfig* config = NewTruckConfig::Instance()) listData = config->truckDataList;
    ShopListPanelBase::Start();
}

void TruckHeadListViewPanel::InitCell(GameObject* cell, int index) {
    if (auto* item = cell->GetComponent<TruckHeadItem>()) item->Init(listData[index], index);
}

void TruckHeadListViewPanel::ShowInfo(const NewTruckData& row) {
    // The texts are filled before the group is switched on at the end.
    SetText(maliText, std::to_string(row.maxMaLi) + "马力");
    SetText(youhaoText, std::to_string(row.youhao) + "升/百公里");
    SetText(youxiangText, std::to_string(row.youxiang) + "升");
    SetText(qianyinText, std::to_string(row.qianyin) + "吨");
    SetText(speedText, std::to_string(row.maxSpeed) + "公里/时");
    SetText(qudongText, row.qudong);
    SetText(nameText, row.pinpai + " " + row.tp);
    SetActive(infoGroup, true);
}

void TruckHeadListViewPanel::HideInfo() { SetActive(infoGroup, false); }

void TrailerListViewPanel::Start() {
    // Trailers come from the body list of TruckConfig, again loaded before the base class builds
    // its page.
    if (TruckConfig* config = TruckConfig::Instance()) listData = config->truckBodyList;
    ShopListPanelBase::Start();
}

void TrailerListViewPanel::InitCell(GameObject* cell, int index) {
    if (auto* item = cell->GetComponent<TrailerItem>()) item->Init(listData[index]);
}

// ---- the cells ----

void TruckHeadItem::Init(const NewTruckData& row, int index) {
    data = row;
    idx = index;
    // The row's vehicle is the catalogue vehicle of the same id, so the
    // vehicle shown is the vehicle sold.
    vehicle.reset();
    for (const auto& v : Catalogue())
        if (v->id == std::to_string(row.id)) vehicle = v;
    // A row without a catalogue vehicle is logged and shown as not yet available. The return
    // matters, because everything below reads the vehicle; onGetTrailer refuses such a cell as
    // well.
    if (!vehicle) {
        Platform::Debug::LogError("TruckHeadItem: no catalogue vehicle " + std::to_string(row.id));
        SetText(nameText, row.tp);
        SetText(priceText, "");
        SetText(lockText, "暂未开放");
        SetActive(buyButton, false);
        SetActive(lockedMarker, true);
        SetActive(openMarker, false);
        return;
    }
    SetText(nameText, Platform::Format("{0} ({1})", row.tp, TruckData::TruckTypeName(vehicle->truckType)));
    // The price is read from the catalogue vehicle and not from the row, since that is the amount
    // BuyVehicle charges.
    SetText(priceText, Platform::ToString(vehicle->payValue, "N0"));
    // The level is judged before ownership, so an owned vehicle above the company's level still
    // shows as locked. Reaching the level is enough: with openLv 5, level 4 is locked and level 5
    // is not.
    if (CNPlayerDataManager::CompanyLevel() < row.openLv) {
        SetText(lockText, "公司等级" + std::to_string(row.openLv) + "解锁购买");
        SetActive(lockedMarker, true);
        SetActive(buyButton, false);
        SetActive(openMarker, false);
    } else if (vehicle->HaveBuy()) {
        SetText(lockText, "已拥有");
        SetActive(lockedMarker, false);
        SetActive(buyButton, false);
        SetActive(openMarker, true);
    } else {
        SetText(lockText, "");
        SetActive(buyButton, true);
        SetActive(openMarker, false);
        // The locked marker stays on although the vehicle can be bought; here it stands for not
        // owned yet, and the empty lock text shows that the level suffices.
        SetActive(lockedMarker, true);
    }
}

void TruckHeadItem::onGetTrailer() {
    // The level is checked again at the press and does not depend on what the cell showed when it
    // was drawn.
    if (!vehicle || CNPlayerDataManager::CompanyLevel() < data.openLv) return;
    if (!BuyVehicle(vehicle, false)) return;
    BWAnalyst::Event("BuyTruck", vehicle->title);
    // Rebuild destroys this cell along with the others, so it comes last and nothing after it may
    // use the cell.
    if (MenuCanvas* menu = MenuCanvas::Instance())
        if (menu->truckHeadListViewPanel) menu->truckHeadListViewPanel->Rebuild();
}

void TruckHeadItem::onInfo() {
    if (MenuCanvas* menu = MenuCanvas::Instance())
        if (menu->truckHeadListViewPanel) menu->truckHeadListViewPanel->ShowInfo(data);
}

void TrailerItem::Init(const std::shared_ptr<TruckBodyConfig>& record) {
    data = record;
    // The empty record is kept in data, so a press on this cell is refused in onGetTrailer.
    if (!record) return;
    SetText(nameText, record->name);
    SetText(priceText, Platform::ToString(record->payValue, "N0"));
    // Follows the same order as the vehicle cells: level first, then ownership.
    if (CNPlayerDataManager::CompanyLevel() < record->unlockLevel) {
        SetText(lockText, "公司等级" + std::to_string(record->unlockLevel) + "解锁购买");
        SetActive(buyButton, false);
        SetActive(lockedMarker, true);
        SetActive(openMarker, false);
    } else if (!record->HaveBuy()) {
        SetText(lockText, "");
        SetActive(buyButton, true);
        SetActive(lockedMarker, true);
        SetActive(openMarker, false);
    } else {
        SetText(lockText, "已拥有");
        SetActive(buyButton, false);
        SetActive(lockedMarker, false);
        SetActive(openMarker, true);
    }
}

void TrailerItem::onGetTrailer() {
    // Ownership and level are settled before the payment, so neither an owned nor a locked trailer
    // can be charged for.
    if (!data || data->HaveBuy() || CNPlayerDataManager::CompanyLevel() < data->unlockLevel) return;
    // Each trailer has its own flag, named by its ID: ID 12 gives "TruckHaveBuy12". The flag is
    // handed over inside the payment callback, so an unpaid attempt does not set it.
    const std::string key = "TruckHaveBuy" + data->id;
    const bool paid = CareerPayment::TryPay({PayCurrency::Money, "", data->payValue},
                                            [&] { CareerPayment::PendingSaveStoreFlag(key); });
    if (!paid) {
        PopUpPanel::Show("抱歉，你的金钱不足", nullptr, "确定");
        return;
    }
    // The new cells read ownership again, which turns the purchase button into the owned mark.
    if (MenuCanvas* menu = MenuCanvas::Instance())
        if (menu->trailerListViewPanel) menu->trailerListViewPanel->Rebuild();
}
