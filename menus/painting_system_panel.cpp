#include "menus/painting_system_panel.h"

#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/painting_cart.h"
#include "framework/popups/pop_up_panel.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "vehicle/cameras/truck_show_creater.h"

using namespace Platform;

GameObject* PaintingSystemPanel::car() const {
    if (carSource) return carSource();
    TruckShowCreater* show = TruckShowCreater::Instance();
    return show ? show->currentShowTruck.get() : nullptr;
}

void PaintingSystemPanel::Show(std::function<void()> finishAction) {
    TruckShowCreater* show = TruckShowCreater::Instance();
    const std::string id = vehicleSource ? vehicleSource() : show ? show->currentShowID : std::string();
    if (!data_.Init(id)) Debug::LogWarning("paint shop: vehicle " + id + " has no painting data");
    slot_ = 0;
    if (decalManager) {
        decalManager->SetTarget(car());
        decalManager->Deserialize(data_.runtimeData.decalStoreData);
    }
    PaintedCar::Apply(car(), data_.runtimeData);
    RefreshTexts();
    MenuBaseView::Show(std::move(finishAction));
}

void PaintingSystemPanel::Edited() {
    if (decalManager) {
        data_.runtimeData.decalStoreData = decalManager->Serialize();
        decalManager->Apply();
    }
    data_.SaveCurrent();
    PaintedCar::Apply(car(), data_.runtimeData);
    RefreshTexts();
}

void PaintingSystemPanel::ColourButton(int k) {
    const auto& colors = Database::Shipped().colors;
    if (k < 0 || k >= static_cast<int>(colors.size()) || !data_.vehicleData) return;
    data_.SetBodyColor(static_cast<size_t>(slot_), colors[k]);
    Edited();
}

void PaintingSystemPanel::SlotButton() {
    slot_ = slot_ == 0 ? 1 : 0;
    RefreshTexts();
}

void PaintingSystemPanel::FinishButton(const std::string& materialId) {
    if (!data_.vehicleData) return;
    data_.SetBodyMaterial(materialId);
    Edited();
}

void PaintingSystemPanel::DecalButton(const std::string& decalId) {
    const Database& db = Database::Shipped();
    const DecalData* decal = db.GetDecalData(decalId);
    if (!decal) decal = db.GetStickerData(decalId);
    if (!decal || !decalManager || !data_.vehicleData) return;
    const auto spots = PaintedCar::Spots(car());
    if (spots.empty()) return;
    const auto& spot = spots[decalManager->commandManager.commands.size() % spots.size()];
    decalManager->Apply();  // a new decal, never a replacement of the last
    decalManager->currentSize = spot.size;
    decalManager->AddDecal(decal, spot.position, spot.rotation);
    Edited();
}

void PaintingSystemPanel::RemoveLastDecal() {
    if (!decalManager || decalManager->commandManager.commands.empty()) return;
    decalManager->RemoveCommandDecal(static_cast<int>(decalManager->commandManager.commands.size()) - 1);
    Edited();
}

void PaintingSystemPanel::MirrorButton() {
    if (!decalManager) return;
    decalManager->currentMirror = !decalManager->currentMirror;
    RefreshTexts();
}

void PaintingSystemPanel::PayButton() {
    const auto items = PaintingCart::Items(data_);
    if (items.empty()) {
        PopUpPanel::Show("没有需要购买的涂装", nullptr, "确定");
        return;
    }
    if (!PaintingCart::Pay(data_)) return;  // the shortage popup says why
    PopUpPanel::Show("购买成功", nullptr, "确定");
    RefreshTexts();
}

void PaintingSystemPanel::BackButton() {
    if (data_.vehicleData) {
        data_.RemoveUnlockItem();
        if (decalManager) decalManager->Deserialize(data_.runtimeData.decalStoreData);
        PaintedCar::Apply(car(), data_.runtimeData);
    }
    Hide();
    if (onBack) onBack();
}

void PaintingSystemPanel::RefreshTexts() {
    if (slotText) slotText->SetText(slot_ == 0 ? "调色：车头" : "调色：货厢");
    if (decalCountText)
        decalCountText->SetText("贴纸 " + std::to_string(data_.runtimeData.decalStoreData.rowDatas.size()) + " 张");
    if (mirrorText && decalManager) mirrorText->SetText(decalManager->currentMirror ? "镜像：开" : "镜像：关");
    if (!cartText) return;
    const auto items = PaintingCart::Items(data_);
    if (items.empty()) {
        cartText->SetText("购物车：空");
        return;
    }
    std::string line = "购物车：";
    for (size_t i = 0; i < items.size(); ++i)
        line += (i ? "、" : "") + items[i].name + " " + std::to_string(items[i].price);
    line += "\n合计 " + std::to_string(PaintingCart::Total(items));
    cartText->SetText(line);
}
