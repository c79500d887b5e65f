/*
 * Runs one opening of the luck draw, from the slide-in to the slide-out. onInit loads the table
 * once and fills the reel. A finished video then leads through VideoSuccess to onCj, which picks a
 * table row, stores the prize and only afterwards starts the animation. onEffect presents the
 * prize when that animation ends, and onCloseLingQu puts it away. The reel cells and preview lines
 * hold no link to the panel: they reach its table and pictures through the shared canvas. The
 * tweens started here use SetUpdate(true), because the panel holds the time scale near zero while
 * a game canvas exists.
 */
#include "menus/shop/luck_draw_panel.h"

#include <any>

#include "career/data/cn_daily_mission_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/popups/public_canvas.h"
#include "menus/shop/reward_panels.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"
#include "trip/game_canvas.h"

namespace {

// Local y of the main group before it slides in and after it slides out.
constexpr float kHiddenY = -1500.0f;

void SetActive(const Platform::Ref<Platform::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Null when there is no canvas or the canvas has no panel, so callers test the result before using
// it.
LuckDrawPanel* Panel() {
    PublicCanvas* canvas = PublicCanvas::Instance();
    return canvas ? canvas->luckDrawpanel.get() : nullptr;
}

// An item name the item table knows.
bool IsItem(const std::string& name) { return ItemConfig::getItemId(name) != 0 || name == "功能饮料"; }

// getItemId answers 0 both for "功能饮料" and for a name it does not know. Without the IsItem test an
// unknown name would report the count held of item 0.
int HeldItems(const std::string& name) {
    return IsItem(name) ? CNPlayerDataManager::GetItemNum(ItemConfig::getItemId(name)) : 0;
}

}  // namespace

// ---- the reel cell ----

void LuckDrawItem::OnRenderer() {
    const LuckDrawPanel* panel = Panel();
    // The pointer form of any_cast gives null for data that is not an int, where the reference
    // form would throw.
    const int* cell = std::any_cast<int>(&mData);
    if (!panel || !cell || panel->luckList.empty()) return;
    const int pictures = static_cast<int>(panel->sp.size());
    const int k = LuckDrawConfig::ReelRow(*cell, pictures);
    // k is derived from the number of pictures, not from the table, so it is checked against the
    // table length before it is used as an index.
    if (k >= static_cast<int>(panel->luckList.size())) return;
    const LuckDrawData& row = panel->luckList[static_cast<size_t>(k)];
    // A picture number outside sp falls back to white instead of reading past the end.
    auto picture = [&](int n) {
        return n >= 0 && n < pictures ? panel->sp[static_cast<size_t>(n)] : Platform::Color::white;
    };
    Platform::Color shown = picture(row.itemId);
    std::string name = row.name;
    // The fragment rows name their vehicle until the player holds a hundred.
    struct Swap {
        // Position in luckList, so these entries depend on the order of the table: moving a table
        // row means changing the number here too.
        int row;
        const char* fragment;
        const char* full;
        int picture;
    };
    static const Swap kSwaps[] = {{0, "国发J6碎片", "金条", 4}, {6, "淮发K5碎片", "修理箱", 7},
                                  {13, "闪龙F20碎片", "星选券", 10}};
    for (const Swap& s : kSwaps) {
        if (k != s.row) continue;
        // Only the shown name and picture change; the count below still comes from the row. For
        // row 0, a holding of 99 shows "国发J6碎片" with the row's own picture, and a holding of 100
        // shows "金条" with picture 4.
        if (HeldItems(row.name) < 100) {
            name = s.fragment;
        } else {
            name = s.full;
            shown = picture(s.picture);
        }
    }
    if (icon) icon->SetColor(shown);
    if (numText) numText->SetText("X" + std::to_string(row.num));
    if (nameText) nameText->SetText(name);
}

// Fills the cell directly, without cell data or a table lookup. onEffect uses it for the enlarged
// prize and sets the name itself.
void LuckDrawItem::onInit(const Platform::Color& picture, int shuliang) {
    if (icon) icon->SetColor(picture);
    if (numText) numText->SetText("X" + std::to_string(shuliang));
}

// ---- the prize preview ----

void LuckItemTips::onInit(int tp) {
    // Comes before the range check on tp, so the template is hidden even when no line is built.
    if (iconTemplate) iconTemplate->SetActive(false);
    const LuckDrawPanel* panel = Panel();
    if (panel) luckList = panel->luckList;
    static const char* kTitles[] = {"货币资源", "游戏道具", "车辆碎片"};
    if (tp < 0 || tp > 2) return;
    if (text) text->SetText(kTitles[tp]);
    std::vector<int> rows;
    // An empty table gives -1, which makes the loop below skip every listed row.
    const int last = static_cast<int>(luckList.size()) - 1;
    // The groups are fixed positions in the table, and only the third one grows with it. Rows 1, 2
    // and 4 appear in none of the three.
    if (tp == 0) rows = {0, 3};
    if (tp == 1)
        for (int n = 5; n <= 10; ++n) rows.push_back(n);
    if (tp == 2)
        for (int n = 11; n <= last; ++n) rows.push_back(n);
    if (!iconTemplate) return;
    for (int n : rows) {
        // A short table cuts the group off: with 8 rows last is 7, so group 1 shows only rows 5, 6
        // and 7.
        if (n > last) continue;
        Platform::GameObject* icon = Platform::Object::Instantiate(iconTemplate.get(), iconTemplate->transform()->parent());
        icon->SetName("Icon" + std::to_string(n));
        icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // The template was switched off above, so each copy is switched on explicitly.
        icon->SetActive(true);
        const int id = luckList[static_cast<size_t>(n)].id;
        if (auto* image = icon->GetComponent<Platform::Image>();
            image && panel && id >= 0 && id < static_cast<int>(panel->sp.size()))
            image->SetColor(panel->sp[static_cast<size_t>(id)]);
    }
}

// ---- the panel ----

int LuckDrawPanel::ReceiveCount() { return BWAnalyst::GetIntValue("ReceiveCount", 3); }

void LuckDrawPanel::OnEnable() {
    // The handler is kept in a field so that OnDisable can remove the one that was added here.
    success_ = Platform::Bind(this, &LuckDrawPanel::VideoSuccess);
    if (videoButton) {
        videoButton->videoSuccess.Remove(success_);
        videoButton->videoSuccess.Add(success_);
    }
}

void LuckDrawPanel::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(success_);
}

// Repeated every frame, so a time scale set elsewhere in the meantime does not last while the
// panel is active over a game.
void LuckDrawPanel::Update() {
    if (GameCanvas::Instance()) Platform::Time::SetTimeScale(1e-5f);
}

void LuckDrawPanel::ShowCount() {
    // The denominator is the usual three, whatever the parameter says.
    if (countText) countText->SetText("剩余次数: " + std::to_string(choujiangCount) + "/" + std::to_string(3));
}

void LuckDrawPanel::onInit() {
    SetActive(backButton, false);
    if (GameCanvas::Instance()) Platform::Time::SetTimeScale(1e-5f);
    // Taken afresh at each opening; draws left over from an earlier one are not carried on.
    choujiangCount = ReceiveCount();
    if (mainGroup) {
        mainGroup->transform()->SetLocalPosition({0.0f, kHiddenY, 0.0f});
        Platform::DOLocalMove(mainGroup->transform(), {0.0f, 0.0f, 0.0f}, 0.6f).SetUpdate(true);
    }
    if (unitClone1) unitClone1->gameObject()->SetActive(false);
    if (reel) reel->InitRendererList([this](DynamicInfinityItem* item) { OnSelectHandler(item); }, nullptr);
    if (videoButton) videoButton->gameObject()->SetActive(true);
    SetActive(drawButton, false);
    SetActive(claimGroup, false);
    // Dic, sortArray and maxNum are added to here, so this may run only while the table is empty.
    // A second pass over a reopened panel would otherwise be wasted work on the same weights. If
    // no config exists the table stays empty, and the next opening tries again.
    if (luckList.empty()) {
        if (LuckDrawConfig* config = LuckDrawConfig::Instance()) luckList = config->LuckListConfig;
        for (const LuckDrawData& row : luckList) {
            // Rows sharing a weight form one group, which counts once. Weights 10, 10 and 30 give
            // a maxNum of 40 and a sortArray of 10 and 30.
            if (Dic.count(row.gailv)) continue;
            maxNum += row.gailv;
            Dic[row.gailv] = row.gailv;
            sortArray.push_back(row.gailv);
        }
    }
    if (reel) {
        std::vector<std::any> cells;
        // Five copies of the table in a row give the reel cells to scroll through; onCj aims at
        // the fourth copy.
        for (int c = 0; c < 5 * static_cast<int>(luckList.size()); ++c) cells.emplace_back(c);
        reel->SetDataProvider(cells);
    }
    ShowCount();
    std::sort(sortArray.begin(), sortArray.end());
    // The template's active state doubles as the "not built yet" mark: it is switched off after
    // the loop, so later openings add no second set. This has to follow the loading of luckList,
    // because each line copies the panel's table in its own onInit.
    if (tipTemplate && tipTemplate->activeSelf()) {
        for (int tp = 0; tp < 3; ++tp) {
            Platform::GameObject* tip = Platform::Object::Instantiate(tipTemplate.get(), tipTemplate->transform()->parent());
            tip->SetName("Tips" + std::to_string(tp));
            tip->SetActive(true);
            if (auto* tips = tip->GetComponent<LuckItemTips>()) tips->onInit(tp);
        }
        tipTemplate->SetActive(false);
    }
    if (reel) reel->TweenMoveToPosInit();
}

void LuckDrawPanel::VideoSuccess() {
    // onConfirm sets the count to zero, so a video that finishes while the panel is closing draws
    // nothing.
    if (choujiangCount <= 0) return;
    // Keeps a second video from starting during the animation. onEffect shows the button again if
    // draws remain.
    if (videoButton) videoButton->gameObject()->SetActive(false);
    --choujiangCount;
    ShowCount();
    if (choujiangCount <= 0) {
        SetActive(drawButton, false);
        if (videoButton) videoButton->gameObject()->SetActive(false);
    }
    // onCj returns false before it stores anything, so giving the draw back leaves the player
    // where they were.
    if (!onCj()) {
        // Nothing could be drawn: the draw is given back.
        ++choujiangCount;
        ShowCount();
        if (videoButton) videoButton->gameObject()->SetActive(true);
        PopUpPanel::Show("本次未抽中奖品，抽奖次数已返还", nullptr, "确定");
        return;
    }
    BWAnalyst::EventAddTime("VideoLuckBoard");
    CNDailyMissionDataManager::AddMissionTypeCount(CNDailyMissionType::LotteryDraw, 1);
}

// The order matters: choose, store, then animate. The prize is already the player's when the reel
// starts, so closing the panel midway loses nothing.
bool LuckDrawPanel::onCj() {
    SetActive(drawButton, false);
    if (unitClone1) {
        unitClone1->gameObject()->SetActive(false);
        // A scale tween from the previous presentation could still be running and would work
        // against the reset to zero.
        Platform::DOKill(unitClone1->transform());
        unitClone1->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (reel) reel->TweenMoveToPosInit();
    beixuanLuckList.clear();
    firstDraw_ = CNPlayerDataManager::LuckFirst() == 0;
    LuckDrawWeights weights;
    weights.sortArray = sortArray;
    weights.maxNum = maxNum;
    const int loginDay = CNPlayerDataManager::PlayerLoginDay();
    Platform::RandomStream& dice = Platform::Random::Stream("luckdraw");
    int row = -1;
    // The first draw throws no dice: it gives table row 0 and leaves the candidate list empty.
    if (firstDraw_) {
        idx = 0;
        row = luckList.empty() ? -1 : 0;
    } else if (!luckList.empty()) {
        const int r = dice.Range(0, 2 * maxNum);
        beixuanLuckList =
            LuckDrawConfig::Candidates(luckList, LuckDrawConfig::DrawnWeight(weights, r), loginDay, HeldItems);
        if (!beixuanLuckList.empty()) {
            // Candidates share an equal chance. idx is a position in the candidate list, not in
            // the table: with candidates 4 and 9, an idx of 1 gives table row 9.
            idx = dice.Range(0, static_cast<int>(beixuanLuckList.size()));
            row = beixuanLuckList[static_cast<size_t>(idx)];
        }
    }
    if (row < 0) {
        Platform::Debug::Log("luck draw: no prize left in the drawn group");
        return false;
    }
    prize_ = row;
    const LuckDrawData& prize = luckList[static_cast<size_t>(row)];
    // The day's count, the prize and the first-draw flag are stored together.
    Platform::PlayerPrefs::Together([&] {
        CNPlayerDataManager::SetLuckAwardCount(CNPlayerDataManager::LuckAwardCount() + 1);
        onSave(prize);
        // Stored in the same batch as the prize, so the fixed first prize and the flag that ends
        // it cannot drift apart.
        if (firstDraw_) CNPlayerDataManager::SetLuckFirst(1);
    });
    Platform::Debug::Log("CNPlayerDataManager.LuckAwardCount " + std::to_string(CNPlayerDataManager::LuckAwardCount()));
    const int n = static_cast<int>(luckList.size());
    if (reel) {
        // For ids from 0 to n - 1 this lands in the fourth of the five copies. With 16 rows, id 2
        // gives cell 50 of 0 to 79.
        const int target = prize.id + 3 * n;
        reel->LocateRenderItemAtTarget(
            [target](const std::any& v) {
                const int* c = std::any_cast<int>(&v);
                return c && *c == target;
            },
            4.0f);
    }
    if (unitClone1) {
        Platform::Ref<LuckDrawPanel> self(this);
        // Serves as the timer for onEffect. The cell is still inactive, so its growth to 1.1 is
        // not seen, and the 4.1 seconds outlast the 4.0f given to the reel.
        Platform::DOScale(unitClone1->transform(), 1.1f, 4.1f).SetUpdate(true).OnComplete([self] {
            if (self) self->onEffect();
        });
    }
    return true;
}

int LuckDrawPanel::onGetAwardNum(const LuckDrawData& row) const {
    return LuckDrawConfig::DayAllowance(row, CNPlayerDataManager::PlayerLoginDay(), HeldItems(row.name));
}

void LuckDrawPanel::onSave(const LuckDrawData& row) {
    Platform::Debug::Log("data.name " + row.name);
    // The name alone decides how a prize is paid. A name of no known kind is logged and sends no
    // gift event, but the return leaves only this method: onCj still stores the count and the
    // flag.
    if (row.name == "金钱") {
        CNPlayerDataManager::AddMoney(row.num);
    } else if (row.name == "金条") {
        CNPlayerDataManager::AddDiamond(row.num);
    } else if (IsItem(row.name)) {
        CNPlayerDataManager::addItemNum(ItemConfig::getItemId(row.name), row.num);
    } else {
        Platform::Debug::LogError("luck draw: the prize \"" + row.name + "\" is no money, premium currency or item");
        return;
    }
    BWAnalyst::Event("VideoLuckBoardGift", row.name + ":" + std::to_string(row.num));
}

void LuckDrawPanel::onEffect() {
    const LuckDrawData* prize = Prize();
    if (!prize || !unitClone1) return;
    const int picture = prize->itemId;
    unitClone1->onInit(picture >= 0 && picture < static_cast<int>(sp.size()) ? sp[static_cast<size_t>(picture)]
                                                                             : Platform::Color::white,
                       prize->num);
    if (unitClone1->nameText) unitClone1->nameText->SetText(prize->name);
    unitClone1->gameObject()->SetActive(true);
    SetActive(claimGroup, true);
    // Stays hidden until both scale steps are done, 0.5 and then 0.4 seconds, so the prize cannot
    // be dismissed while it is still popping up.
    SetActive(claimButton, false);
    Platform::Ref<LuckDrawPanel> self(this);
    Platform::Transform* cell = unitClone1->transform();
    Platform::DOScale(cell, 3.0f, 0.5f).SetUpdate(true).OnComplete([self] {
        if (!self || !self->unitClone1) return;
        Platform::DOScale(self->unitClone1->transform(), 1.8f, 0.4f)
            .SetEase(Platform::Ease::Linear)
            .SetUpdate(true)
            .OnComplete([self] {
                if (self) SetActive(self->claimButton, true);
            });
    });
    // VideoSuccess has already taken this draw off the count, so zero means it was the last one.
    // Only then does the back button, hidden since onInit, appear.
    if (choujiangCount <= 0) {
        SetActive(drawButton, false);
        if (videoButton) videoButton->gameObject()->SetActive(false);
        SetActive(backButton, true);
    } else if (videoButton) {
        videoButton->gameObject()->SetActive(true);
    }
}

void LuckDrawPanel::onCloseLingQu() {
    // Hidden at once so that a second press cannot start another shrink. Nothing is paid here,
    // since onCj has already stored the prize.
    SetActive(claimButton, false);
    if (!unitClone1) {
        SetActive(claimGroup, false);
        return;
    }
    Platform::Ref<LuckDrawPanel> self(this);
    Platform::DOScale(unitClone1->transform(), 0.0f, 0.5f).SetUpdate(true).OnComplete([self] {
        if (self) SetActive(self->claimGroup, false);
    });
}

// Asks first while draws remain, because leaving forfeits them.
void LuckDrawPanel::onClose() {
    if (choujiangCount > 0) {
        Platform::Ref<LuckDrawPanel> self(this);
        PopUpTwoButtonPanel::Show(
            "还有剩余抽奖次数未使用，退出后将失去机会，确定退出",
            [self] {
                if (self) self->onConfirm();
            },
            "确定", "取消");
        return;
    }
    onConfirm();
}

void LuckDrawPanel::onConfirm() {
    SetActive(exitConfirmGroup, false);
    choujiangCount = 0;
    if (mainGroup) {
        Platform::Ref<LuckDrawPanel> self(this);
        Platform::DOLocalMove(mainGroup->transform(), {0.0f, kHiddenY, 0.0f}, 0.5f).SetUpdate(true).OnComplete([self] {
            if (!self) return;
            // Deactivating comes before the time scale is restored, since an active panel's Update
            // would slow time again on the next frame.
            self->gameObject()->SetActive(false);
            Platform::Time::SetTimeScale(1.0f);
        });
    }
    // Called right away, while the slide-out is still running.
    if (PublicCanvas* canvas = PublicCanvas::Instance()) canvas->onResetTime();
}

void LuckDrawPanel::onCancel() { SetActive(exitConfirmGroup, false); }
void LuckDrawPanel::onShowTips() { SetActive(tipsGroup, true); }
void LuckDrawPanel::closeTips() { SetActive(tipsGroup, false); }
// Hides the panel at once; unlike onConfirm it leaves the draw count and the time scale as they
// are.
void LuckDrawPanel::onHide() { gameObject()->SetActive(false); }

void LuckDrawPanel::OnSelectHandler(DynamicInfinityItem* item) {
    const int* cell = item ? std::any_cast<int>(&item->GetData()) : nullptr;
    Platform::Debug::Log("on select " + (cell ? std::to_string(*cell) : std::string("none")));
}
