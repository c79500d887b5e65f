#pragma once
// The paint shop: the hub's shown truck painted with the colours, finishes
// and decals the player taps, what is not owned yet listed in the cart with
// its total, paid through the career's payment; leaving unpaid strips the
// unpaid items again. Every edit is written into the truck's working copy
// at once and the truck is repainted from it.
#include <functional>
#include <string>
#include <vector>

#include "customisation/car_painting_data.h"
#include "customisation/focus_part.h"
#include "framework/panels/panel_view_base.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class Graphic;
class Text;
class Transform;
}  // namespace Platform
class DecalManager;

// The pages of the paint shop reached from its tabs.
enum class PaintPageType { ItemEntity = 2, BodyColor = 3, Wrap = 4, WheelHub = 8 };

class PaintingSystemPanel : public MenuBaseView {
public:
    // The colour, finish and decal controls (the body colour page) and the
    // other pages' roots; the cart and the way out show on every page.
    std::vector<Platform::Ref<Platform::GameObject>> colorPageObjects;
    Platform::Ref<Platform::GameObject> itemEntityPage, wheelHubPage, wrapPage;
    // Each page's line naming what the truck wears there.
    Platform::Ref<Platform::Text> itemEntityText, wheelHubText, wrapText, tireText;
    Platform::Ref<Platform::Text> cartText, slotText, decalCountText, mirrorText;
    // The decal editing strip, shown while a decal is picked by touch, and
    // its line naming the decal.
    Platform::Ref<Platform::GameObject> editStrip;
    Platform::Ref<Platform::Text> editText;
    Platform::Ref<DecalManager> decalManager;
    // The wrap page's cells (each with its wrap's category) and its
    // category strip: "全部" first, then one cell per wrap category of the
    // database; the cells shown are laid out from wrapCellTop in rows of
    // three.
    struct WrapCell {
        std::string category;
        Platform::Ref<Platform::GameObject> node;
    };
    std::vector<WrapCell> wrapCells;
    std::vector<Platform::Ref<Platform::Graphic>> wrapCategoryCells;
    float wrapCellTop = 0.0f;
    // Where the panel goes back to (the hub's main panel).
    std::function<void()> onBack;
    // The truck to paint and its vehicle id: the hub's shown truck unless
    // the scene says otherwise (the editor's own car).
    std::function<Platform::GameObject*()> carSource;
    std::function<std::string()> vehicleSource;
    // The part hotspots: the hub's board, borrowed over the touch surface
    // while the shop is open (none in a scene without one), and the shop's
    // own anchors put on the shown truck while it is open.
    Platform::Ref<FocusPartBoard> partBoard;
    Platform::Ref<Platform::Transform> boardSurface;
    std::function<Platform::GameObject*()> createAnchors;
    // The ItemEntity page's cells of each customisation row, its title and
    // the line shown for a part with nothing to change.
    struct ItemRow {
        std::string rowId;
        Platform::Ref<Platform::GameObject> node;
    };
    std::vector<ItemRow> itemRows;
    Platform::Ref<Platform::Text> itemEntityTitle;

    void Show(std::function<void()> finishAction = nullptr) override;
    void SetPage(PaintPageType page);
    PaintPageType pageType() const { return page_; }
    // A hotspot was tapped: the part's page opens (the roof and the other
    // body parts on the parts page, the wheels on the wheel page, the body
    // on the colour page; lights, glass and the plate change nothing).
    void SelectPart(FocusPartType part);
    FocusPartType partType() const { return partType_; }
    // The customisation row the parts page lists for the tapped part.
    static std::string ItemRowOf(FocusPartType part);
    // A decal is being edited by touch (drags move it, not the camera).
    bool editingDecal() const { return picked_ >= 0; }
    void OnEnable() override;
    void OnDisable() override;
    // The hotspots show on the colour page once the camera has been turned,
    // and wait for the next turn while it is flown to a part.
    void Update() override;
    // A wrap over the body finish, or a part variant on its row.
    void WrapButton(const std::string& wrapId);
    // Shows every wrap (n = 0) or only those of wrap category n (from 1).
    void WrapCategoryButton(int n);
    int wrapCategory() const { return wrapCategory_; }
    void ItemEntityButton(const std::string& rowId, const std::string& itemId);
    // Thicker or thinner tyres on every axle (free).
    void TireButton(float delta);
    // Palette colour k on the colour slot being edited.
    void ColourButton(int k);
    // Switches the palette between the cab (slot 0) and the cargo box (slot 1).
    void SlotButton();
    void FinishButton(const std::string& materialId);
    // The decal at the next spot on the body.
    void DecalButton(const std::string& decalId);
    void RemoveLastDecal();
    // The next decals also paint their mirrored copy on the other side.
    void MirrorButton();
    void PayButton();
    // Touches on the truck (screen pixels from the bottom left): a touch
    // picks the decal under it (else keeps the picked one, else the last);
    // a drag slides the picked decal over the car; a tap away from it sets
    // it at the tapped point.
    void TouchDown(const Platform::Vector2& screenPos);
    void TouchDrag(const Platform::Vector2& screenPos);
    void TouchEnd(const Platform::Vector2& screenPos);
    void TouchTap(const Platform::Vector2& screenPos);
    // The picked decal turned (degrees, anticlockwise) or scaled.
    void TurnButton(float degrees);
    void SizeButton(float factor);
    // Ends editing the picked decal.
    void DoneButton();
    void Hide() override;
    void BackButton();

    // The truck being painted and its working copy.
    Platform::GameObject* car() const;
    const CarPaintingData& data() const { return data_; }

private:
    void Edited();
    void RefreshTexts();
    // The picked decal's edit written into the working copy, the pick kept.
    void DecalEdited();
    void BorrowBoard();
    void ReturnBoard();
    Platform::Ref<Platform::Transform> boardHome_;
    int boardIndex_ = 0;
    bool turned_ = false, flew_ = false, open_ = false;
    int seenDrags_ = 0;
    Platform::Ref<Platform::GameObject> anchors_;
    FocusPartType partType_ = FocusPartType::Roof;
    int picked_ = -1;
    bool pickedByThisTouch_ = false;
    CarPaintingData data_;
    int slot_ = 0;
    int wrapCategory_ = 0;
    PaintPageType page_ = PaintPageType::BodyColor;
};
