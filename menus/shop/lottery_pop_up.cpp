/*
 * Runs a prize reel whose result is settled before it moves. LotteryRoundPane fills the reel with
 * randomly drawn cells and marks one as the target; the popup copies that cell's prize, stores it
 * together with the spin's cost, and then waits for the reel to scroll there. When the scroll
 * ends, the target becomes the current cell and AddList extends the reel with a new target, ready
 * for the next spin. Spinning flags on the popup and the pane keep spins from overlapping.
 */
#include "menus/shop/lottery_pop_up.h"

#include "customisation/customisation_database.h"
#include "framework/popups/pop_up_panel.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"

namespace {
void SetActive(Platform::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

// ---- one cell ----

void LotteryItemUnit::Init(const LotteryItemData& item) {
    itemData = item;
    const size_t level = static_cast<size_t>(item.itemLevel());
    // A rarity beyond the configured colours leaves the background unchanged, and the mark's
    // colour below is guarded the same way.
    if (backImage && level < levelSprites.size()) backImage->SetColor(levelSprites[level]);
    // A decal cell shows a general caption, not the decal's name; PrizeName supplies that once the
    // reel has stopped.
    if (item.itemType() == LotteryItemType::Decal) {
        if (nameText) nameText->SetText("涂鸦卡片");
        if (markImage) markImage->SetColor(Platform::Color::white);
    } else {
        if (nameText) nameText->SetText(Platform::Format("x{0:N0}", item.count));
        const size_t type = static_cast<size_t>(item.itemType());
        if (markImage && type < typeSprites.size()) markImage->SetColor(typeSprites[type]);
    }
}

// ---- the reel ----

void LotteryRoundPane::Start() { StartCoroutine(StartRoutine()); }

Platform::Coroutine LotteryRoundPane::StartRoutine() {
    SetActive(unitClone.get(), false);
    AddList();
    // The new cells get a frame to be laid out before the reel is placed, without animation, on
    // the starting cell.
    co_await Platform::WaitForEndOfFrame();
    if (layout && currentItem) layout->SetAnchoredPosition(GetLayoutPos(currentItem.get()));
}

// Appends cells to unitList but puts each at the front of its siblings, so the list runs from
// oldest to newest while the hierarchy runs the other way. Earlier cells are kept, since the reel
// still rests on one of them.
void LotteryRoundPane::AddList() {
    LotteryDataManager* data = LotteryDataManager::Instance();
    if (!unitClone || !layout || !data) return;
    Platform::RandomStream& dice = Platform::Random::Stream("lottery");
    const int n = dice.Range(15, 20);
    for (int k = 0; k < n; ++k) {
        const LotteryItemData* item = data->GetRandomItem(dice);
        // A null draw means there is nothing to offer, so filling stops with the cells made so
        // far.
        if (!item) break;
        Platform::GameObject* cell = Platform::Object::Instantiate(unitClone.get(), layout->transform());
        cell->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        cell->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        cell->transform()->SetAsFirstSibling();
        cell->SetName("Cell" + std::to_string(unitList.size()));
        cell->SetActive(true);
        auto* unit = cell->GetComponent<LotteryItemUnit>();
        if (!unit) continue;
        unit->Init(*item);
        unitList.emplace_back(unit);
    }
    if (unitList.empty()) return;
    // Applies to the first fill; on later calls RoundAction has already set currentItem to the
    // cell the reel stopped on.
    if (!currentItem && unitList.size() > 1) currentItem = unitList[1];
    if (!currentItem) currentItem = unitList.front();
    // The target is the second newest cell, which leaves one cell beyond it. With 15 cells it is
    // index 13; after 16 more it is index 29 of 31. This choice fixes the next prize, as
    // StartRoundAction reads it from this cell.
    targetItem = unitList.size() > 1 ? unitList[unitList.size() - 2] : unitList.back();
    // Forces the layout now, so that GetLayoutPos reads a height and cell positions that include
    // the new cells.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(layout.get());
}

Platform::Vector2 LotteryRoundPane::GetLayoutPos(const LotteryItemUnit* cell) const {
    if (!layout || !cell) return {};
    const Platform::RectTransform* rect = Platform::RectTransform::Of(cell->gameObject());
    const float cellY = rect ? rect->anchoredPosition().y : 0.0f;
    // With a layout height of 2000, a cell at y -1900 gives -100 and one at -300 gives -1700. If
    // 500 of new cells push the first cell to -2400 in a height of 2500, the result is still -100,
    // so growing the reel at the top does not shift its resting place.
    return {layout->anchoredPosition().x, -(layout->rect().height + cellY)};
}

Platform::Coroutine LotteryRoundPane::RoundAction() {
    if (!layout || !targetItem) co_return;
    spinning_ = true;
    roundTweener = Platform::DOAnchorPos(layout.get(), GetLayoutPos(targetItem.get()), 2.0f)
                       .SetEase(Platform::Ease::InOutSine);
    while (roundTweener.IsPlaying()) co_await Platform::WaitForEndOfFrame();
    // Must come before AddList, which points targetItem at the next prize. spinning_ stays true
    // until that is done.
    currentItem = targetItem;
    AddList();
    spinning_ = false;
}

// ---- the popup ----

LotteryPopUp* LotteryPopUp::Create(Platform::Transform* parent) {
    // One popup at a time: while an instance is registered, a further request returns null and
    // builds nothing.
    if (Instance()) return nullptr;
    Platform::GameObject* go = Platform::Prefabs::Instantiate(TemplatePath, parent);
    if (!go) return nullptr;
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* rect = Platform::RectTransform::Of(go)) rect->SetSizeDelta({0.0f, 0.0f});
    return go->GetComponent<LotteryPopUp>();
}

void LotteryPopUp::Awake() { instance = this; }

void LotteryPopUp::OnEnable() {
    success_ = Platform::Bind(this, &LotteryPopUp::VideoSuccess);
    if (videoButton) {
        // Removed before it is added, so that enabling again leaves one subscription and a video
        // starts one spin.
        videoButton->videoSuccess.Remove(success_);
        videoButton->videoSuccess.Add(success_);
    }
}

void LotteryPopUp::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(success_);
}

void LotteryPopUp::LotteryButton() {
    if (LotteryDataManager::PlayerLotteryTime() <= 0) return;
    StartLottery(true);
}

void LotteryPopUp::VideoSuccess() {
    StartLottery(false);
    BWAnalyst::EventAddTime("VideoLottery");
}

void LotteryPopUp::CloseButton() { Platform::Object::Destroy(gameObject()); }

void LotteryPopUp::ReflashUI() {
    const int n = LotteryDataManager::PlayerLotteryTime();
    // Offers one way to pay at a time: the saved-spin button while any spins remain, the video
    // button at zero.
    if (videoButton) videoButton->gameObject()->SetActive(n <= 0);
    SetActive(lotteryButton.get(), n > 0);
    if (leaveTimeText) leaveTimeText->SetText(Platform::Format("{0}", n));
}

std::string LotteryPopUp::PrizeName(const LotteryItemData& item) {
    switch (item.itemType()) {
        case LotteryItemType::Money:
        case LotteryItemType::Diamond:
            return item.showName + " " + Platform::Format("x{0:N0}", item.count);
        case LotteryItemType::Decal:
            break;
    }
    // Reached by decals through the break above; without decal data the item's showName stands in.
    const std::string name = item.decalData ? item.decalData->descriptionName : item.showName;
    return "涂鸦卡片 " + name;
}

void LotteryPopUp::StartLottery(bool paidWithSpin) {
    // The popup's flag covers the whole spin, the pane's flag the reel's movement. Either one
    // turns a further request away before anything is spent or granted.
    if (!roundPane || roundPane->Spinning() || spinning_) return;
    StartCoroutine(StartRoundAction(paidWithSpin));
}

Platform::Coroutine LotteryPopUp::StartRoundAction(bool paidWithSpin) {
    LotteryItemUnit* target = roundPane ? roundPane->targetItem.get() : nullptr;
    if (!target) {
        // No prize left to draw: nothing is spent, nothing is granted.
        PopUpPanel::Show("奖池已空，暂时无法抽奖", nullptr, "确定");
        ReflashUI();
        co_return;
    }
    spinning_ = true;
    // Both ways to pay are hidden for the length of the spin; ReflashUI brings back the fitting
    // one at the end.
    if (videoButton) videoButton->gameObject()->SetActive(false);
    SetActive(lotteryButton.get(), false);
    if (roundPane) SetActive(roundPane->finishEffect.get(), false);
    // A copy, because RoundAction moves targetItem on to the next prize before the winner is
    // announced below.
    const LotteryItemData prize = target->itemData;
    // The spin and its prize are one store transaction.
    Platform::PlayerPrefs::Together([&] {
        // A spin paid by video leaves the saved count untouched.
        if (paidWithSpin) LotteryDataManager::AddPlayerLotteryTime(-1);
        prize.GetReward();
    });
    Platform::Debug::Log("lottery prize " + PrizeName(prize));
    // Writes just the count, since ReflashUI here would bring a pay button back during the spin.
    if (leaveTimeText) leaveTimeText->SetText(Platform::Format("{0}", LotteryDataManager::PlayerLotteryTime()));
    // Runs the scroll as the pane's own coroutine and waits for it; the prize is already stored,
    // so this part is display.
    co_await roundPane->StartCoroutine(roundPane->RoundAction());
    spinning_ = false;
    if (roundPane && roundPane->finishEffect) roundPane->finishEffect->SetActive(true);
    if (prizeText) prizeText->SetText("恭喜获得 " + PrizeName(prize));
    ReflashUI();
}

// Parents the popup to the root of the button's hierarchy, not to the button itself.
void LotteryButton::TouchButton() { LotteryPopUp::Create(transform()->root()); }
