/*
 * Reads the gift and item tables and runs the rewards that are claimed by watching videos. Free
 * gifts are claimed one after another and all reopen once a cooldown has passed; daily rewards
 * follow the same one-by-one order and reopen when the day changes. What has been claimed lives in
 * stored player data rather than in the cells, so each claim writes there first and then has its
 * panel redraw from it. A small pane showing the player's energy closes the file.
 */
#include "menus/shop/reward_panels.h"

#include <algorithm>

#include "career/data/career_payment.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "customisation/shop/lottery_data_manager.h"
#include "customisation/shop/player_energy.h"
#include "framework/popups/pop_up_panel.h"
#include "menus/menu_canvas.h"
#include "menus/shop/currency_popups.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/time.h"
#include "platform/core/wall_clock.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"

namespace {

using Platform::PlayerPrefs;

// Splits the text into lines and each line at its semicolons. Lines with fewer than three fields
// are dropped without a message, which also covers blank lines: "1;500;x" followed by a line break
// gives a single row.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    size_t start = 0;
    // The "<=" allows one more pass when the text ends in a line break. That pass yields an empty
    // line, which the field count rejects.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::vector<std::string> fields;
        size_t s = 0;
        while (true) {
            const size_t at = line.find(';', s);
            fields.push_back(line.substr(s, at == std::string::npos ? std::string::npos : at - s));
            if (at == std::string::npos) break;
            s = at + 1;
        }
        if (fields.size() >= 3) rows.push_back(std::move(fields));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}

// Throws for a missing or unreadable column. The ReadRows methods catch this row by row, so one
// bad row costs only itself and not the whole table.
int Int(const std::vector<std::string>& f, size_t i) {
    int out = 0;
    if (i >= f.size() || !Platform::TryParseInt(f[i], out)) throw std::runtime_error("column " + std::to_string(i));
    return out;
}

void SetText(const Platform::Ref<Platform::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool a) {
    if (go) go->SetActive(a);
}

void SlideIn(Platform::RectTransform* list) {
    if (!list) return;
    // Starts 1500 above the resting place; SetUpdate(true) lets the slide run whatever the time
    // scale is.
    list->SetAnchoredPosition({0.0f, 1500.0f});
    Platform::DOAnchorPos(list, {0.0f, 0.0f}, 0.6f).SetUpdate(true);
}

// Cells use this to have the whole list redrawn after a claim. Null when the menu or its gift
// panel does not exist.
ReceiveAward* Gifts() {
    MenuCanvas* menu = MenuCanvas::Instance();
    return menu && menu->receiveAwardPanel ? menu->receiveAwardPanel->GetComponent<ReceiveAward>() : nullptr;
}

}  // namespace

// ---- tables ----

std::vector<ReceiveAwardData> ReceiveAwardConfig::ReadRows(const std::string& text) {
    std::vector<ReceiveAwardData> out;
    for (const auto& f : Rows(text)) {
        try {
            // Only the first two columns are used, but Rows still demands a third.
            out.push_back({Int(f, 0), Int(f, 1)});
        } catch (const std::exception& e) {
            Platform::Debug::LogError(std::string("ReceiveAwardConfig: a row dropped: ") + e.what());
        }
    }
    return out;
}

// Replaces the whole list; without a text the list becomes empty rather than keeping old rows.
void ReceiveAwardConfig::Read() { ReceiveListConfig = receiveText ? ReadRows(receiveText->text) : std::vector<ReceiveAwardData>{}; }

std::vector<ItemData> ItemConfig::ReadRows(const std::string& text) {
    std::vector<ItemData> out;
    for (const auto& f : Rows(text)) {
        try {
            // Guards the direct reads of f[1] and f[4], which Int does not check. The size is also
            // the index of the first absent column: four fields report column 4.
            if (f.size() < 6) throw std::runtime_error("missing column " + std::to_string(f.size()));
            out.push_back({Int(f, 0), f[1], Int(f, 2), Int(f, 3), f[4], Int(f, 5)});
        } catch (const std::exception& e) {
            Platform::Debug::LogError(std::string("ItemConfig: a row dropped: ") + e.what());
        }
    }
    return out;
}

void ItemConfig::Read() { itemListConfig = itemText ? ReadRows(itemText->text) : std::vector<ItemData>{}; }

int ItemConfig::getItemId(const std::string& name) {
    // A name's position is its item id, and item counts are stored and read by that id. Reordering
    // the names would attach existing counts to other items, and the loop bound has to follow the
    // length of the list.
    static const char* kNames[] = {"功能饮料", "修理箱", "搬运机", "道歉电话", "油霸", "星选券",
                                   "特种车1蓝图碎片", "特种车2蓝图碎片", "特种车3蓝图碎片"};
    for (int i = 0; i < 9; ++i)
        if (name == kNames[i]) return i;
    // The same value as the id of the first name, so a caller that must tell an unknown name apart
    // has to compare the name as well.
    return 0;
}

// ---- free gifts ----

int ReceiveAwardItem::ReceiveCDTime() { return BWAnalyst::GetIntValue("ReceiveCDTime", 21600); }

// Remove comes before Add because onInit calls this again on a cell that may already be
// subscribed.
void ReceiveAwardItem::OnEnable() {
    success_ = Platform::Bind(this, &ReceiveAwardItem::VideoSuccess);
    if (videoButton) {
        videoButton->videoSuccess.Remove(success_);
        videoButton->videoSuccess.Add(success_);
    }
}

void ReceiveAwardItem::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(success_);
}

void ReceiveAwardItem::onInit(const ReceiveAwardData* row, int giftNumber) {
    if (isActiveAndEnabled()) OnEnable();
    SetActive(lockImage, false);
    SetActive(tickImage, false);
    if (videoButton) videoButton->gameObject()->SetActive(false);
    // getData returns null for a gift without a table row; such a cell shows an amount of 0.
    num = row ? row->openNum : 0;
    tp = giftNumber;
    SetText(numText, "X" + Platform::ToString(num, "N0"));
    SetActive(keyIcon, tp == 4);
    SetActive(moneyIcon, tp != 4);
    const int state = CNPlayerDataManager::GetReceiveAwardState(tp);
    // State 1 means not yet claimed and 2 means claimed. A gift opens only once the one before it
    // is claimed: states 2, 1, 1 give a tick on gift 0, the video button on gift 1 and the lock on
    // gift 2.
    const bool open = state == 1 && (tp == 0 || CNPlayerDataManager::GetReceiveAwardState(tp - 1) == 2);
    if (open && videoButton) videoButton->gameObject()->SetActive(true);
    else if (state == 1) SetActive(lockImage, true);
    else SetActive(tickImage, true);
}

void ReceiveAwardItem::VideoSuccess() {
    // Claimed in order, once: a stale cell grants nothing.
    const bool open = CNPlayerDataManager::GetReceiveAwardState(tp) == 1 &&
                      (tp == 0 || CNPlayerDataManager::GetReceiveAwardState(tp - 1) == 2);
    // The state is read again rather than trusting what the cell showed, since it may have changed
    // while the video played. The refresh then brings the list up to date.
    if (!open) {
        if (ReceiveAward* gifts = Gifts()) gifts->onRefresh();
        return;
    }
    // Payment, claimed mark and cooldown are stored as one batch, so a gift is not paid without
    // also being marked.
    PlayerPrefs::Together([&] {
        if (tp == 4)
            CNPlayerDataManager::AddDiamond(num);
        else
            CNPlayerDataManager::AddMoney(num);
        CNPlayerDataManager::SetReceiveAwardState(tp, 2);
        // Every claim moves the reset time, so the cooldown runs from the latest claim and not
        // from the first.
        CNPlayerDataManager::SetReceiveAwardCd(CNTimeDataManager::RealCurrentTimeSpan() + ReceiveCDTime());
    });
    // This rebuilds the list and destroys the very cell that is running here, so nothing after it
    // uses the cell's own fields.
    if (ReceiveAward* gifts = Gifts()) gifts->onRefresh();
    if (MenuCanvas* menu = MenuCanvas::Instance())
        if (menu->truckFactoryPanel && menu->truckFactoryPanel->showPane)
            menu->truckFactoryPanel->showPane->onRefreshReceiveAward();
    PopUpPanel::Show("领取成功", nullptr, "确定");
    BWAnalyst::EventAddTime("VideoFreeGift");
}

void ReceiveAward::onShow() { onInit(); }
void ReceiveAward::onInit() { Open(true); }
void ReceiveAward::onRefresh() { Open(false); }

// Opening and refreshing share this path and differ only in the slide. The reset must come before
// the cells are built, because each cell reads its state when it is initialised.
void ReceiveAward::Open(bool slide) {
    if (slide) SlideIn(listTransform.get());
    lastTime = CNPlayerDataManager::GetReceiveAwardCd();
    // A stored time of 0, meaning no cooldown is pending, also counts as passed and sets every
    // gift back to state 1.
    if (lastTime < CNTimeDataManager::RealCurrentTimeSpan()) {
        PlayerPrefs::Together([] {
            CNPlayerDataManager::SetReceiveAwardCd(0);
            for (int n = 0; n < kGifts; ++n) CNPlayerDataManager::SetReceiveAwardState(n, 1);
            CNPlayerDataManager::setCurReceAward("");
        });
        lastTime = 0;
    }
    if (ReceiveAwardConfig* config = ReceiveAwardConfig::Instance()) dataList = config->ReceiveListConfig;
    // A countdown that is already ticking keeps its place in the current second; only a stopped
    // one starts with a full second.
    if (!invoFlg) {
        invoFlg = lastTime > 0;
        tick_ = 1.0f;
    }
    // Writes the label at once instead of leaving it blank or outdated until the first tick.
    Timer();
    for (auto& cell : itemList)
        if (cell) Platform::Object::Destroy(cell.get());
    itemList.clear();
    if (!makeCell || !listTransform) return;
    for (int n = 0; n < kGifts; ++n) {
        Platform::GameObject* cell = makeCell(listTransform->transform());
        cell->SetName("Gift" + std::to_string(n));
        if (auto* item = cell->GetComponent<ReceiveAwardItem>()) item->onInit(getData(n), n);
        itemList.emplace_back(cell);
    }
}

void ReceiveAward::Update() {
    if (!invoFlg) return;
    // Unscaled time keeps the countdown going while the game's time scale is slowed.
    tick_ -= Platform::Time::unscaledDeltaTime();
    if (tick_ > 0.0f) return;
    // Adding instead of assigning carries the overshoot into the next second: a tick_ of -0.02
    // becomes 0.98, so late frames do not add up to a lagging clock.
    tick_ += 1.0f;
    Timer();
}

void ReceiveAward::Timer() {
    const int64_t now = CNTimeDataManager::RealCurrentTimeSpan();
    if (lastTime > 0 && now < lastTime) {
        invoFlg = true;
        SetText(timeLab, "重置倒计时:" + UpdateTime(lastTime - now));
        return;
    }
    invoFlg = false;
    SetText(timeLab, "");
    // Clears only the stored time. The gift states return to 1 at the next Open, which treats 0 as
    // a passed cooldown.
    if (lastTime > 0) CNPlayerDataManager::SetReceiveAwardCd(0);
}

void ReceiveAward::onClose() {
    invoFlg = false;
    gameObject()->SetActive(false);
}

// If several rows share an id the last one wins. The pointer refers into dataList, so it must not
// be kept beyond the next Open, which replaces that list.
const ReceiveAwardData* ReceiveAward::getData(int id) const {
    const ReceiveAwardData* found = nullptr;
    for (const auto& row : dataList)
        if (row.id == id) found = &row;
    return found;
}

// Hours are not wrapped at 24, while minutes and seconds are. 3725 seconds give 01:02:05.
std::string ReceiveAward::UpdateTime(int64_t s) {
    auto two = [](int64_t v) { return (v <= 9 ? "0" : "") + std::to_string(v); };
    return two(s / 3600) + ":" + two((s / 60) % 60) + ":" + two(s % 60);
}

// ---- daily video rewards ----

bool DayVideoRewardData::HaveGet() const { return PlayerPrefs::GetInt(GetKey(), 0) != 0; }

void DayVideoRewardData::SetHaveGet(bool value) const { PlayerPrefs::SetInt(GetKey(), value ? 1 : 0); }

// Returns true only when the reward was paid by this call, which lets the caller send its events
// once per gift.
bool DayVideoRewardData::GetReward(int count) const {
    if (HaveGet()) return false;
    PlayerPrefs::Together([&] {
        SetHaveGet(true);
        switch (rewardType) {
            case DayRewardType::Lottery:
                LotteryDataManager::AddPlayerLotteryTime(rewardCount);
                break;
            case DayRewardType::Diamond:
                CNPlayerDataManager::AddDiamond(rewardCount);
                break;
            case DayRewardType::Money:
                CNPlayerDataManager::AddMoney(rewardCount);
                break;
        }
        // The last reward also marks the day as finished: with five rewards that is ID 4. It
        // relies on IDs being list positions, as CreateList assigns them.
        if (ID >= count - 1) DayVideoRewardPopUp::SetTodayIsFinish(1);
    });
    PopUpPanel::Show("恭喜，领取成功", nullptr, "确定");
    return true;
}

void DayVideoRewardUnit::Init(const DayVideoRewardData& data, int i) {
    if (isActiveAndEnabled()) OnEnable();
    rewardData = data;
    index = i;
    ReflashUI();
}

void DayVideoRewardUnit::ReflashUI() {
    SetText(numberText, std::to_string(index + 1));
    SetText(rewardCountText, Platform::Format("x{0:N0}", rewardData.rewardCount));
    const DayVideoRewardPopUp* popup = DayVideoRewardPopUp::Instance();
    // Only the first unclaimed reward shows its video button; later ones show neither button nor
    // claimed mark.
    const bool current = popup && rewardData.ID == popup->CurrentRewardID();
    if (videoButton) videoButton->gameObject()->SetActive(current);
    SetActive(haveGetObj, rewardData.HaveGet());
}

void DayVideoRewardUnit::OnEnable() {
    success_ = Platform::Bind(this, &DayVideoRewardUnit::VideoSuccess);
    if (videoButton) {
        videoButton->videoSuccess.Remove(success_);
        videoButton->videoSuccess.Add(success_);
    }
}

void DayVideoRewardUnit::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(success_);
}

void DayVideoRewardUnit::VideoSuccess() {
    DayVideoRewardPopUp* popup = DayVideoRewardPopUp::Instance();
    const int count = popup ? static_cast<int>(popup->rewardDataList.size()) : 0;
    // Only the current gift is claimed, and only once.
    if (popup && rewardData.ID == popup->CurrentRewardID() && rewardData.GetReward(count)) {
        BWAnalyst::EventAddTime("VideoDayReward");
        BWAnalyst::Event("WatchVideo", "每日礼包");
    }
    // Runs even when nothing was granted, so an outdated cell corrects itself. After a claim it
    // moves the button on to the next reward.
    if (popup) popup->Reflash();
}

int DayVideoRewardPopUp::TodayIsFinish() { return PlayerPrefs::GetInt("DayVideoRewardTodayIsFinish", 0); }
void DayVideoRewardPopUp::SetTodayIsFinish(int value) { PlayerPrefs::SetInt("DayVideoRewardTodayIsFinish", value); }
// No day of the year is -1, so the first check on a new installation always cleans.
int DayVideoRewardPopUp::LastCleanDay() { return PlayerPrefs::GetInt("DayVideoRewardLastCleanDay", -1); }
void DayVideoRewardPopUp::SetLastCleanDay(int value) { PlayerPrefs::SetInt("DayVideoRewardLastCleanDay", value); }

// Returns a list position, which callers compare with a reward's ID. With the first two claimed it
// gives 2; with all claimed it gives -1, which matches no cell.
int DayVideoRewardPopUp::CurrentRewardID() const {
    for (size_t i = 0; i < rewardDataList.size(); ++i)
        if (!rewardDataList[i].HaveGet()) return static_cast<int>(i);
    return -1;
}

DayVideoRewardPopUp* DayVideoRewardPopUp::Create(Platform::Transform* parent) {
    // A popup that is already visible is brought up to date and returned instead of placing a
    // second one over it.
    if (DayVideoRewardPopUp* open = Instance(); open && open->gameObject()->activeInHierarchy()) {
        open->Show();
        return open;
    }
    Platform::GameObject* go = Platform::Prefabs::Instantiate(TemplatePath, parent);
    if (!go) return nullptr;
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* rect = Platform::RectTransform::Of(go)) rect->SetSizeDelta({0.0f, 0.0f});
    return go->GetComponent<DayVideoRewardPopUp>();
}

void DayVideoRewardPopUp::Awake() { instance = this; }

void DayVideoRewardPopUp::Start() {
    // Comes first so that the cells are drawn from the new day's flags and not yesterday's.
    CheckClean();
    CreateList();
}

void DayVideoRewardPopUp::Show() {
    // Checked again here because a popup left open past midnight has already run Start.
    CheckClean();
    if (!built_) CreateList();
    Reflash();
}

void DayVideoRewardPopUp::CheckClean() {
    const int today = Platform::WallClock::DayOfYear();
    PlayerPrefs::Together([&] {
        // Any change of day number triggers the reset. The flags and the day are stored in one
        // batch, so a day is not recorded as cleaned while old claims remain.
        if (today != LastCleanDay()) {
            for (const auto& data : rewardDataList) data.SetHaveGet(false);
            SetTodayIsFinish(0);
        }
        SetLastCleanDay(today);
    });
}

void DayVideoRewardPopUp::CreateList() {
    built_ = true;
    if (unitClone) unitClone->SetActive(false);
    if (!makeCell || !layoutGroup) return;
    for (size_t i = 0; i < rewardDataList.size(); ++i) {
        // Set before Init hands the data to the cell, because the cell compares this ID to find
        // out whether it is the current reward.
        rewardDataList[i].ID = static_cast<int>(i);
        Platform::GameObject* cell = makeCell(layoutGroup.get());
        cell->SetName("Reward" + std::to_string(i));
        auto* unit = cell->GetComponent<DayVideoRewardUnit>();
        if (!unit) continue;
        unit->Init(rewardDataList[i], static_cast<int>(i));
        unitList.emplace_back(unit);
    }
}

void DayVideoRewardPopUp::Reflash() {
    for (auto& unit : unitList)
        if (unit) unit->ReflashUI();
}

// Destroys the popup instead of hiding it, so the next Create builds a new one from the prefab.
void DayVideoRewardPopUp::CloseButton() { Platform::Object::Destroy(gameObject()); }

// Rereads the energy and the remaining time every frame, so no other code has to notify the pane
// of a change.
void PlayerEnergyPane::Update() {
    SetText(energyCountText, Platform::Format("{0}/{1}", PlayerEnergyDataManager::PlayerEnergy(),
                                              PlayerEnergyDataManager::PlayerEnergyMax()));
    SetText(remainTimeText, PlayerEnergyDataManager::NextAddTimeShow());
}

void PlayerEnergyPane::AddButton() { BuyEnergyPopUp::Show(); }
