/*
 * Runs the paint shop's pages over one vehicle's painting data: hotspot taps choose the part and
 * its page, and the buttons change the data or the decals. Colour, finish, wrap, tire, part and
 * decal changes end in Edited, which saves, repaints the car and refreshes the texts, while moves
 * of a picked decal go through the lighter DecalEdited. Show has to load the data first, since
 * those buttons do nothing without vehicle data. While open, the panel borrows the hub's part
 * board, and Hide or OnDisable gives it back. picked_ is the index of the decal being edited, -1
 * for none.
 */
#include "menus/painting_system_panel.h"

#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/painting_card_manager.h"
#include "customisation/painting_cart.h"
#include <cmath>

#include "framework/popups/pop_up_panel.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "vehicle/cameras/focus_rotate_camera.h"
#include "vehicle/cameras/focus_rotate_camera_controller.h"
#include "vehicle/cameras/truck_show_creater.h"

using namespace Platform;

// A set carSource takes precedence over the show truck. The result is null when there is no show
// or it has no truck.
GameObject* PaintingSystemPanel::car() const {
    if (carSource) return carSource();
    TruckShowCreater* show = TruckShowCreater::Instance();
    return show ? show->currentShowTruck.get() : nullptr;
}

void PaintingSystemPanel::Show(std::function<void()> finishAction) {
    TruckShowCreater* show = TruckShowCreater::Instance();
    const std::string id = vehicleSource ? vehicleSource() : show ? show->currentShowID : std::string();
    // A failed Init is only logged; the panel opens all the same.
    if (!data_.Init(id)) Debug::LogWarning("paint shop: vehicle " + id + " has no painting data");
    slot_ = 0;
    if (decalManager) {
        // The target is set before the stored decals are read in, so they are not read in against
        // a car shown earlier.
        decalManager->SetTarget(car());
        decalManager->Deserialize(data_.runtimeData.decalStoreData);
    }
    PaintedCar::Apply(car(), data_.runtimeData);
    partType_ = FocusPartType::Roof;
    SetPage(PaintPageType::BodyColor);
    MenuBaseView::Show(std::move(finishAction));
    open_ = true;
    BorrowBoard();
    if (!anchors_ && createAnchors) anchors_ = createAnchors();
}

// Subscribed only while enabled and removed in OnDisable, so a tapped hotspot does not call into a
// disabled panel.
void PaintingSystemPanel::OnEnable() { FocusPartUIUnit::FocusPartSelect.Add(this, &PaintingSystemPanel::SelectPart); }

void PaintingSystemPanel::OnDisable() {
    FocusPartUIUnit::FocusPartSelect.Remove(this, &PaintingSystemPanel::SelectPart);
    ReturnBoard();
}

void PaintingSystemPanel::BorrowBoard() {
    // A set boardHome_ means the board is already on loan. Borrowing it again would record the
    // shop's own surface as its home, and ReturnBoard would then leave it there.
    if (!partBoard || !boardSurface || boardHome_) return;
    Transform* t = partBoard->transform();
    boardHome_ = t->parent();
    boardIndex_ = t->GetSiblingIndex();
    t->SetParent(boardSurface.get(), false);
    partBoard->SetShow(false);
    turned_ = false;
    // Counting starts from the current value, so drags made before the shop opened do not bring
    // the board up.
    seenDrags_ = FocusRotateCameraBoard::DragCount();
}

// The board goes back to the hub where it was, hidden: the hub shows it
// again after its own next turn.
void PaintingSystemPanel::ReturnBoard() {
    if (anchors_) Object::Destroy(anchors_.get());
    anchors_ = nullptr;
    // Hide and OnDisable both come here; the second call finds boardHome_ empty and leaves the
    // board alone.
    if (!partBoard || !boardHome_) return;
    partBoard->SetShow(false);
    Transform* t = partBoard->transform();
    t->SetParent(boardHome_.get(), false);
    // Set after the parent, because the index counts among the children of the hub's node.
    t->SetSiblingIndex(boardIndex_);
    boardHome_ = nullptr;
}

void PaintingSystemPanel::Update() {
    if (!partBoard || !boardHome_) return;
    if (FocusRotateCameraBoard::DragCount() != seenDrags_) {
        seenDrags_ = FocusRotateCameraBoard::DragCount();
        turned_ = true;
    }
    FocusRotateCameraController* focus = FocusRotateCameraController::Instance();
    const bool focused = focus && focus->targetPoint;
    // Being focused on a part cancels the earlier turn, so the board stays hidden after the focus
    // ends until the player drags again. It shows only on the colour page with no decal being
    // edited.
    if (focused) turned_ = false;
    const bool show = turned_ && page_ == PaintPageType::BodyColor && picked_ < 0;
    // SetShow is called on a change only, not every frame.
    if (show != partBoard->isShow) partBoard->SetShow(show);
}

std::string PaintingSystemPanel::ItemRowOf(FocusPartType part) {
    // The roof's things stand on the cab's roof row.
    return part == FocusPartType::Roof ? std::string("RoofPart") : FocusPartConfig::GetBlueprintModifiedRowID(part);
}

void PaintingSystemPanel::SelectPart(FocusPartType part) {
    if (!open_) return;  // still fading out: the taps are the hub's
    flew_ = true;  // the hotspot has flown the camera to the part
    switch (part) {
        case FocusPartType::Body:
        case FocusPartType::BodyColor:
            // The part is stored before SetPage in each case, since SetPage takes the item row and
            // the title from partType_. Show keeps the same order.
            partType_ = part;
            SetPage(PaintPageType::BodyColor);
            break;
        case FocusPartType::WheelFront:
        case FocusPartType::WheelBack:
            partType_ = part;
            SetPage(PaintPageType::WheelHub);
            break;
        case FocusPartType::Roof:
        case FocusPartType::Trunk:
        case FocusPartType::Hood:
        case FocusPartType::BumperFront:
        case FocusPartType::BumperBack:
        case FocusPartType::BumperSide:
        case FocusPartType::Door:
            partType_ = part;
            SetPage(PaintPageType::ItemEntity);
            break;
        default:
            break;  // lights, glass and the plate have no page here
    }
}

void PaintingSystemPanel::SetPage(PaintPageType page) {
    // Decals are edited on the colour page only, so going to another page ends the edit and hides
    // its strip.
    if (page != PaintPageType::BodyColor) DoneButton();
    page_ = page;
    for (const auto& go : colorPageObjects)
        if (go) go->SetActive(page == PaintPageType::BodyColor);
    if (itemEntityPage) itemEntityPage->SetActive(page == PaintPageType::ItemEntity);
    // Rows are matched by ID, so at a part with no row of its own every row is hidden.
    const std::string row = ItemRowOf(partType_);
    for (const ItemRow& r : itemRows)
        if (r.node) r.node->SetActive(r.rowId == row);
    if (itemEntityTitle)
        itemEntityTitle->SetText(partType_ == FocusPartType::Roof    ? std::string("车身部件")
                                 : partType_ == FocusPartType::Trunk ? std::string("尾翼")
                                 : partType_ == FocusPartType::Door  ? std::string("车门打开方式")
                                                                     : FocusPartConfig::FocusPartName(partType_));
    if (wheelHubPage) wheelHubPage->SetActive(page == PaintPageType::WheelHub);
    if (wrapPage) wrapPage->SetActive(page == PaintPageType::Wrap);
    if (page == PaintPageType::Wrap) WrapCategoryButton(0);  // the list starts on every wrap
    RefreshTexts();
}

void PaintingSystemPanel::WrapCategoryButton(int n) {
    const auto& categories = Database::Shipped().wrapCategories;
    // The count itself is a valid n, because 0 stands for every wrap and category n sits at index
    // n - 1: with 4 categories, n = 4 reads categories[3].
    if (n < 0 || n > static_cast<int>(categories.size())) return;
    wrapCategory_ = n;
    Debug::Log("******CurrentIndex:" + std::to_string(n));
    int shown = 0;
    for (const WrapCell& cell : wrapCells) {
        if (!cell.node) continue;
        const bool show = n == 0 || cell.category == categories[n - 1].ID;
        cell.node->SetActive(show);
        if (!show) continue;
        // Only shown cells take a place, three to a row, so a filtered list has no gaps. The fifth
        // shown cell (shown = 4) lands at x = -230 + 1 * 230 = 0 and y = wrapCellTop - 130.
        if (auto* rt = RectTransform::Of(cell.node.get()))
            rt->SetAnchoredPosition({-230.0f + (shown % 3) * 230.0f, wrapCellTop - (shown / 3) * 130.0f});
        ++shown;
    }
    for (size_t i = 0; i < wrapCategoryCells.size(); ++i)
        if (wrapCategoryCells[i])
            wrapCategoryCells[i]->SetColor(static_cast<int>(i) == n ? Color(0.95f, 0.6f, 0.15f, 1.0f)
                                                                     : Color(0.25f, 0.3f, 0.4f, 1.0f));
}

void PaintingSystemPanel::WrapButton(const std::string& wrapId) {
    // An ID that the database does not know is dropped here and never reaches the data.
    if (!data_.vehicleData || !Database::Shipped().GetWrapData(wrapId)) return;
    data_.SetWrap(wrapId);
    Edited();
}

void PaintingSystemPanel::TireButton(float delta) {
    if (!data_.vehicleData) return;
    // delta is a step from the present thickness, negative for a thinner tire.
    data_.SetTireThickness(data_.TireThickness() + delta);
    Edited();
}

void PaintingSystemPanel::ItemEntityButton(const std::string& rowId, const std::string& itemId) {
    if (!data_.vehicleData) return;
    data_.SetItemEntity(rowId, itemId);
    Edited();
}

void PaintingSystemPanel::Edited() {
    if (decalManager) {
        // Decals are changed in the manager, so they are copied into the data before SaveCurrent.
        // With the order reversed, a decal just added or removed would be missing from the save.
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
    // Slot 0 is the cab and slot 1 the cargo box, as the label in RefreshTexts says; ColourButton
    // paints the slot chosen here.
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
    // Decals are searched before stickers, so an ID present in both gives the decal.
    if (!decal) decal = db.GetStickerData(decalId);
    if (!decal || !decalManager || !data_.vehicleData) return;
    const auto spots = PaintedCar::Spots(car());
    if (spots.empty()) return;
    // New decals go round the car's spots by the number already on it: with 4 spots and 5 decals,
    // 5 % 4 = 1 picks the second spot. After the last decal is removed, the next one takes its
    // spot again.
    const auto& spot = spots[decalManager->commandManager.commands.size() % spots.size()];
    DoneButton();
    decalManager->Apply();  // a new decal, never a replacement of the last
    // The size goes through the manager, as AddDecal is given only the position and the rotation.
    decalManager->currentSize = spot.size;
    decalManager->AddDecal(decal, spot.position, spot.rotation);
    Edited();
}

void PaintingSystemPanel::RemoveLastDecal() {
    if (!decalManager || decalManager->commandManager.commands.empty()) return;
    // The edit is ended first, because picked_ may be the very index that is about to go.
    DoneButton();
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
    // Both shortages return before the success popup and leave the texts as they are; any other
    // result counts as paid and rebuilds the cart line.
    switch (PaintingCart::PayAll(data_)) {
        case PaintingCart::PayResult::ShortOfCards:
            PopUpPanel::Show("卡片不足，可在卡盒中获得", nullptr, "确定");
            return;
        case PaintingCart::PayResult::ShortOfMoney: return;  // the shortage popup says why
        default: break;
    }
    PopUpPanel::Show("购买成功", nullptr, "确定");
    RefreshTexts();
}

void PaintingSystemPanel::BackButton() {
    if (data_.vehicleData) {
        // Here the data leads and the rest follows, the reverse of Edited: RemoveUnlockItem
        // changes the data, then the decal manager and the car are set from it. Without those two
        // steps the car would go on showing the state from before the removal.
        data_.RemoveUnlockItem();
        if (decalManager) decalManager->Deserialize(data_.runtimeData.decalStoreData);
        PaintedCar::Apply(car(), data_.runtimeData);
    }
    // Hidden before onBack runs, so the part board is already back in the hub when the callback
    // starts.
    Hide();
    if (onBack) onBack();
}

void PaintingSystemPanel::TouchDown(const Vector2& screenPos) {
    pickedByThisTouch_ = false;
    if (!decalManager || decalManager->commandManager.commands.empty()) return;
    // A touch near another decal picks that one, and a touch near none keeps the present pick.
    // With no valid pick the newest decal is taken, index 2 of 3. pickedByThisTouch_ tells
    // TouchTap whether the pick changed in this touch.
    const int near = decalManager->NearestAt(screenPos);
    if (near >= 0 && near != picked_) {
        picked_ = near;
        pickedByThisTouch_ = true;
    } else if (picked_ < 0 || picked_ >= static_cast<int>(decalManager->commandManager.commands.size())) {
        picked_ = static_cast<int>(decalManager->commandManager.commands.size()) - 1;
        pickedByThisTouch_ = true;
    }
    decalManager->SelectCommandDecal(picked_);
    decalManager->BeginDrag(screenPos);
    if (editStrip) editStrip->SetActive(true);
    RefreshTexts();
}

void PaintingSystemPanel::TouchDrag(const Vector2& screenPos) {
    if (picked_ < 0 || !decalManager) return;
    // Edited calls the manager's Apply without clearing picked_, for instance after a colour
    // change in mid-edit, so the picked decal is selected again before each move, turn or resize.
    decalManager->SelectCommandDecal(picked_);
    decalManager->Drag(screenPos);
}

void PaintingSystemPanel::TouchEnd(const Vector2& screenPos) {
    if (picked_ < 0 || !decalManager) return;
    decalManager->SelectCommandDecal(picked_);
    decalManager->EndDrag(screenPos);
    // A drag is saved once, when the finger lifts, and not at every move.
    DecalEdited();
}

void PaintingSystemPanel::TouchTap(const Vector2& screenPos) {
    if (picked_ < 0 || !decalManager) return;
    // TouchDown has already begun a drag, and a tap does not pass through EndDrag, so the flag is
    // cleared here.
    decalManager->isDrag = false;
    // A touch that picked the decal only picks it; a tap elsewhere on the
    // car sets the picked decal there.
    if (pickedByThisTouch_ || decalManager->NearestAt(screenPos) == picked_) return;
    decalManager->SelectCommandDecal(picked_);
    // One Drag call serves as a jump to the tapped point; the decal is saved only when that call
    // returns true.
    if (decalManager->Drag(screenPos)) DecalEdited();
}

void PaintingSystemPanel::TurnButton(float degrees) {
    if (picked_ < 0 || !decalManager) return;
    decalManager->SelectCommandDecal(picked_);
    decalManager->TurnSelected(degrees);
    DecalEdited();
}

void PaintingSystemPanel::SizeButton(float factor) {
    if (picked_ < 0 || !decalManager) return;
    decalManager->SelectCommandDecal(picked_);
    decalManager->ResizeSelected(factor);
    DecalEdited();
}

// Also used by SetPage, DecalButton and RemoveLastDecal to end an edit, whether or not a decal is
// picked. It saves nothing itself, since DecalEdited has done so after each change.
void PaintingSystemPanel::DoneButton() {
    picked_ = -1;
    if (decalManager) decalManager->Apply();
    if (editStrip) editStrip->SetActive(false);
    RefreshTexts();
}

// The camera focus is dropped only when a hotspot tap during this visit flew the camera, which
// flew_ records. open_ is cleared before the base Hide, so that SelectPart ignores taps from then
// on.
void PaintingSystemPanel::Hide() {
    picked_ = -1;
    // The hub gets its own view back.
    if (FocusRotateCameraController* focus = FocusRotateCameraController::Instance())
        if (flew_ && focus->targetPoint) focus->CancalFocus();
    flew_ = false;
    open_ = false;
    ReturnBoard();
    if (editStrip) editStrip->SetActive(false);
    MenuBaseView::Hide();
}

// Unlike Edited, this neither calls the manager's Apply nor repaints the car, so the picked decal
// can be adjusted further.
void PaintingSystemPanel::DecalEdited() {
    if (!decalManager) return;
    data_.runtimeData.decalStoreData = decalManager->Serialize();
    data_.SaveCurrent();
    RefreshTexts();
}

void PaintingSystemPanel::RefreshTexts() {
    if (slotText) slotText->SetText(slot_ == 0 ? "调色：车头" : "调色：货厢");
    if (decalCountText)
        decalCountText->SetText("贴纸 " + std::to_string(data_.runtimeData.decalStoreData.rowDatas.size()) + " 张");
    if (mirrorText && decalManager) mirrorText->SetText(decalManager->currentMirror ? "镜像：开" : "镜像：关");
    if (editText && decalManager && picked_ >= 0 &&
        picked_ < static_cast<int>(decalManager->commandManager.commands.size())) {
        const DecalCommand& c = decalManager->commandManager.commands[picked_];
        // The player sees decals counted from 1, so index 0 reads as the first. Angle and size are
        // rounded, not cut: a size of 1.256 reads 126%.
        editText->SetText("编辑贴纸：第 " + std::to_string(picked_ + 1) + " 张 " +
                          (c.decal ? c.decal->descriptionName : std::string()) + "\n转角 " +
                          std::to_string(static_cast<int>(std::lround(c.degree))) + "° 大小 " +
                          std::to_string(static_cast<int>(std::lround(c.decalSize * 100))) + "%");
    }
    const Database& db = Database::Shipped();
    // An ID without item data reads as the factory part.
    auto named = [&db](const std::string& id) {
        const ItemEntityData* e = db.GetItemEntityData(id);
        return e ? e->descriptionName : std::string("原厂");
    };
    if (itemEntityText) {
        const std::string row = ItemRowOf(partType_);
        // Tells a row with nothing to swap from one still on its factory part; named alone would
        // call both factory.
        const bool listed = !db.GetItemEntities(row).empty();
        const std::string part = partType_ == FocusPartType::Roof ? std::string("车顶") : FocusPartConfig::FocusPartName(partType_);
        itemEntityText->SetText(part + "：" + (listed ? named(data_.ItemEntity(row)) : std::string("暂无可换部件")));
    }
    if (wheelHubText) wheelHubText->SetText("轮毂：" + named(data_.ItemEntity("WheelHub")));
    if (tireText)
        tireText->SetText("轮胎厚度 " + std::to_string(static_cast<int>(std::lround(data_.TireThickness()))));
    if (wrapText) {
        const WrapData* w = db.GetWrapData(data_.WrapId());
        wrapText->SetText("彩绘：" + (w ? w->descriptionName : std::string("无彩绘")));
    }
    if (!cartText) return;
    const auto items = PaintingCart::Items(data_);
    if (items.empty()) {
        cartText->SetText("购物车：空");
        return;
    }
    // A card kind that the manager does not know is shown by its ID, so the price never stands
    // without a card.
    auto cardName = [](const std::string& id) {
        const PaintingCardKind* kind = PaintingCardManager::Shipped().GetCard(id);
        return kind ? kind->showName : id;
    };
    std::string line = "购物车：";
    for (size_t i = 0; i < items.size(); ++i) {
        // A price in cards gets the measure word and the card's name after its number; a price
        // without a card ID stays a bare number.
        line += (i ? "、" : "") + items[i].name + " " + std::to_string(items[i].price);
        if (!items[i].cardId.empty()) line += "张" + cardName(items[i].cardId);
    }
    line += "\n合计 " + std::to_string(PaintingCart::Total(items));
    // Card sums follow the total one kind at a time, each with its own name.
    for (const GamePriceData& c : PaintingCart::CardTotals(items))
        line += "，" + std::to_string(c.value) + "张" + cardName(c.cardId);
    cartText->SetText(line);
}
