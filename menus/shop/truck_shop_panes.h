#pragma once
// The showroom's screens on the hub: the information pane of the vehicle on
// the stand with its buy and use buttons, the left / right browsing of the
// catalogue, and the tractor-unit and trailer lists with their buy buttons.
// Every purchase goes through the career's check-and-pay, so the price and
// the owned flag are stored together.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customisation/shop/new_truck_config.h"
#include "framework/panels/panel_view_base.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Platform

class TruckData;
class TruckBodyConfig;

class TruckShopInfoPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> typeText, qibuText, kmText, chengkeText, distanceText, nameText;
    Platform::Ref<Platform::GameObject> payButton, goldButton, shiyongBtn, downGroup, qidaiTips;
    Platform::Ref<Platform::Text> moneyLab, goldLab, shiyongState;
    std::string curCarId;
    int idx = 0;
    int currentNumberID = 0;

    void Start() override;
    // Fills the pane for the vehicle on the stand.
    void SetData(const TruckData& vehicle);
    // Buy the shown vehicle for money / premium currency.
    void BuyButton();
    void GoldBuyButton();
    // Makes the shown vehicle the one in use (the one the next trip drives).
    void onShiYong();
    // The stand shows the vehicle in use again.
    void onClose();
    void LeftButton();
    void RightButton();

private:
    void Buy(bool premium);
};

class TruckShowPane : public PanelViewBase {
public:
    Platform::Ref<Platform::GameObject> leftButton, rightButton;
    Platform::Ref<TruckShopInfoPane> infoPane;
    int currentNumberID = 0;

    void Start() override;
    // Follows the stand: redraws whenever another vehicle stands there.
    void Update() override;
    void Reflash();
    void LeftButton();
    void RightButton();

private:
    std::string drawnId_;
    bool drawnOwned_ = false;
};

// One cell of the tractor list: a truck table row and the catalogue vehicle
// of the same id.
class TruckHeadItem : public Platform::Behaviour {
public:
    NewTruckData data;
    int idx = 0;
    std::shared_ptr<TruckData> vehicle;
    Platform::Ref<Platform::Text> nameText, priceText, lockText;
    Platform::Ref<Platform::GameObject> buyButton, lockedMarker, openMarker, infoButton;

    void Init(const NewTruckData& row, int index);
    void onGetTrailer();
    void onInfo();
};

class TrailerItem : public Platform::Behaviour {
public:
    std::shared_ptr<TruckBodyConfig> data;
    Platform::Ref<Platform::Text> nameText, priceText, lockText;
    Platform::Ref<Platform::GameObject> buyButton, lockedMarker, openMarker;

    void Init(const std::shared_ptr<TruckBodyConfig>& record);
    void onGetTrailer();
};

// The two lists share their paging: 4 cells a page, the next / previous
// buttons shown where there is a page to go to.
class ShopListPanelBase : public PanelViewBase {
public:
    static constexpr int kPageSize = 4;
    int curPage = 1;
    Platform::Ref<Platform::GameObject> nextButton, previousButton, closeButton;
    // Builds one cell (its item component, widgets and buttons) under the grid.
    std::function<Platform::GameObject*(Platform::Transform*)> makeCell;
    Platform::Ref<Platform::RectTransform> grid;

    void Start() override;
    void NextPage();
    void PreviousPage();
    void CloseButton();
    // Destroys the cells and builds the current page anew.
    void Rebuild();

protected:
    virtual int Size() const = 0;
    virtual void InitCell(Platform::GameObject* cell, int index) = 0;
    std::vector<Platform::Ref<Platform::GameObject>> cells_;
};

class TruckHeadListViewPanel : public ShopListPanelBase {
public:
    std::vector<NewTruckData> listData;
    // The page of the truck's technical data.
    Platform::Ref<Platform::GameObject> infoGroup;
    Platform::Ref<Platform::Text> maliText, youhaoText, youxiangText, qianyinText, speedText, qudongText, nameText;

    void Start() override;
    void ShowInfo(const NewTruckData& row);
    void HideInfo();

protected:
    int Size() const override { return static_cast<int>(listData.size()); }
    void InitCell(Platform::GameObject* cell, int index) override;
};

class TrailerListViewPanel : public ShopListPanelBase {
public:
    std::vector<std::shared_ptr<TruckBodyConfig>> listData;
    void Start() override;

protected:
    int Size() const override { return static_cast<int>(listData.size()); }
    void InitCell(Platform::GameObject* cell, int index) override;
};
