/*
 * Runs the bus-line menu: a list of the selected city's lines, an editor that builds a new line,
 * and a pane for an unfinished task. The editor gathers stop ids in draft_, start first and end
 * last, and editing_ names the entry the next tap fills. Taps change the draft and then redraw the
 * editor from it, so the widgets hold no state of their own. SaveLine turns the draft into a line
 * of the city, while StartLine and ContinueTask set up the task or bus before entering the game
 * scene.
 */
#include "bus/bs_map_panel.h"

#include <algorithm>

#include "bus/bs_bus_manager.h"
#include "bus/bs_city_map_view.h"
#include "bus/bs_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/scene_flow/scene_config.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"

using namespace Platform;

void BSMapPanel::Awake() { Instance = this; }
void BSMapPanel::OnDestroy() {
    // Another panel may have replaced Instance by now, so only the panel still registered there
    // clears it.
    if (Instance == this) Instance = nullptr;
}

std::string BSMapPanel::LastSelectCityID() { return PlayerPrefs::GetString(kLastCityKey, "10000"); }

// The city is looked up by id at each call and not kept as a pointer; callers must handle null,
// which comes back without a manager.
BSCityData* BSMapPanel::city() const {
    auto* m = BSCityDataManager::Instance();
    return m ? m->GetCityByID(cityID_) : nullptr;
}

void BSMapPanel::Show() {
    gameObject()->SetActive(true);
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    if (taskPane) taskPane->SetActive(task != nullptr);
    if (task && taskText) {
        BSLineUnit* line = task->LineUnit();
        taskText->SetText(line ? Format("有未完成的公交任务：{0}路 {1} → {2}", line->lineName, line->startStationName(),
                                        line->endStationName())
                               : std::string("有未完成的公交任务"));
    }
    // The remembered id need not match a city, as SelectCity falls back to the first one in the
    // list.
    SelectCity(LastSelectCityID());
}

void BSMapPanel::Close() { gameObject()->SetActive(false); }

void BSMapPanel::SelectCity(const std::string& cityID) {
    auto* m = BSCityDataManager::Instance();
    if (!m) return;
    BSCityData* c = nullptr;
    for (auto& each : m->cityList)
        if (each->cityID == cityID) c = each.get();
    if (!c) c = m->cityList.empty() ? nullptr : m->cityList.front().get();
    if (!c) return;
    // The id of the city really found is kept and stored, so an unknown id is replaced by the
    // fallback city's. With no cities at all, the earlier return leaves both panes and the
    // preference as they were.
    cityID_ = c->cityID;
    PlayerPrefs::SetString(kLastCityKey, cityID_);
    if (editorPane) editorPane->SetActive(false);
    if (listPane) listPane->SetActive(true);
    ReflashList();
}

void BSMapPanel::Clear(GameObject* layout) {
    if (!layout) return;
    std::vector<GameObject*> children;
    // The children are gathered first because destroying them while walking by index would shift
    // the remaining indices and skip some.
    for (int i = 0; i < layout->transform()->childCount(); ++i) children.push_back(layout->transform()->GetChild(i)->gameObject());
    for (GameObject* go : children) Object::DestroyImmediate(go);
}

void BSMapPanel::ReflashList() {
    BSCityData* c = city();
    // An empty std::function throws when called, so both makers are checked before any row is
    // built.
    if (!c || !lineLayout || !makeButton || !makeLabel) return;
    if (cityText) cityText->SetText(c->cityName + "公交线路");
    if (lockText) lockText->SetText(c->isUnlock() ? "" : c->describe);
    Clear(lineLayout.get());
    const auto& lines = c->lineGroup.lineList;
    for (size_t i = 0; i < lines.size(); ++i) {
        const BSLineUnit& l = *lines[i];
        // Rows run downwards 110 apart: row 0 lies at 180, row 1 at 70 and row 2 at -40.
        const float y = 180.0f - 110.0f * static_cast<float>(i);
        Text* info = makeLabel(lineLayout->transform(), "LineInfo" + std::to_string(i), {900.0f, 90.0f}, {-260.0f, y});
        std::string stops = l.startStationName();
        if (!l.middleStationList.empty()) stops += "->" + l.middleStationName();
        stops += "->" + l.endStationName();
        info->SetText(Format("{0}路 {1} {2:0.0}公里 票价{3} {4}", l.lineName, stops, l.totalDistance, l.unitPrice(),
                             l.LineStageString()));
        // The handlers capture the row's position, not the line. The rows must therefore be
        // rebuilt whenever lineList changes, or a button would act on a different line.
        const int index = static_cast<int>(i);
        makeButton(lineLayout->transform(), "StartLine" + std::to_string(i), "开始", {160.0f, 80.0f}, {330.0f, y})
            ->onClick.Add([this, index] { StartLine(index); });
        makeButton(lineLayout->transform(), "DeleteLine" + std::to_string(i), "删除", {160.0f, 80.0f}, {510.0f, y})
            ->onClick.Add([this, index] { DeleteLine(index); });
    }
    if (lineInfoText) lineInfoText->SetText(lines.empty() ? "还没有线路，点击新建线路" : "");
}

void BSMapPanel::NewLine() {
    BSCityData* c = city();
    if (!c) return;
    if (!c->isUnlock()) {
        PopUpPanel::Show(c->describe);
        return;
    }
    auto* xp = PlayerXPManager::Instance();
    auto* m = BSCityDataManager::Instance();
    if (xp && m) {
        const auto* row = xp->CurrentXPUnit();
        // The limit compares the manager's total with the level's allowance, not just this city's
        // list. With an allowance of 3, a third line can be started but a fourth is refused.
        if (row && m->TotalLineCount() >= row->lineCount) {
            PopUpPanel::Show(Format("当前等级最多拥有{0}条线路", row->lineCount));
            return;
        }
    }
    // Draft and entry are reset here, so nothing left from an earlier edit enters the new line.
    draft_.clear();
    editing_ = kNoEntry;
    if (listPane) listPane->SetActive(false);
    if (editorPane) editorPane->SetActive(true);
    ReflashEditor();
}

void BSMapPanel::ReflashEditor() {
    BSCityData* c = city();
    if (!c) return;
    if (editorMap) {
        editorMap->picked.clear();
        // Cleared entries stay in the draft as empty strings to hold their place, but the map gets
        // only real stop ids.
        for (const auto& id : draft_)
            if (!id.empty()) editorMap->picked.push_back(id);
        editorMap->onPick = [this](BSStationData* s) { TapStation(s); };
        // Without an entry being picked there is no filter on the map. Otherwise the filter reads
        // editing_ when it is called, so it follows the current entry.
        if (editing_ == kNoEntry) editorMap->offer = nullptr;
        else editorMap->offer = [this](BSStationData* s) { return Offered(s); };
        editorMap->Show(c);
    }
    if (entryLayout && makeButton) {
        Clear(entryLayout.get());
        auto* m = BSStationDataManager::Instance();
        // An empty or unknown id shows the placeholder caption passed by the caller.
        auto name = [m](const std::string& id, const char* empty) {
            BSStationData* s = m && !id.empty() ? m->GetStationByID(id) : nullptr;
            return s ? s->stationName : std::string(empty);
        };
        std::vector<std::pair<int, std::string>> entries;
        entries.push_back({kStartEntry, "始发站：" + name(EntryStation(kStartEntry), "选择站点")});
        for (int i = 0; i < MiddleCount(); ++i)
            entries.push_back({i, Format("途径站{0}：", i + 1) + name(EntryStation(i), "点击添加")});
        entries.push_back({kEndEntry, "终点站：" + name(EntryStation(kEndEntry), "选择站点")});
        // The extra row carries the index just past the last middle stop, which SetEntry takes as
        // an insertion. With two middle stops it is entry 2, captioned as number 3; with four it
        // is left out.
        if (MiddleCount() < kMaxMiddle)
            entries.push_back({MiddleCount(), Format("途径站{0}：点击添加", MiddleCount() + 1)});
        for (size_t k = 0; k < entries.size(); ++k) {
            const int entry = entries[k].first;
            Platform::Button* b = makeButton(entryLayout->transform(), "Entry" + std::to_string(k), entries[k].second,
                                             {320.0f, 70.0f}, {0.0f, 240.0f - 85.0f * static_cast<float>(k)});
            b->onClick.Add([this, entry] { TouchEntry(entry); });
            if (entry == editing_)
                if (auto* image = b->gameObject()->GetComponent<Platform::Image>()) image->SetColor({0.25f, 0.78f, 0.42f, 1.0f});
        }
    }
    if (stationLayout) Clear(stationLayout.get());
    // The button grid is built only when there is no map. It has four columns, so stop 5 falls in
    // column 1 of row 1, at x -200 and y 90.
    for (size_t i = 0; !editorMap && stationLayout && makeButton && i < c->stationList.size(); ++i) {
        BSStationData* s = c->stationList[i];
        std::string caption = s->stationName;
        if (!s->HaveBuy()) caption += Format(" {0}勋章", s->unlockPrice);
        else if (!s->isUnlock()) caption += Format(" {0}级", s->unlockLevel);
        const float x = -600.0f + 400.0f * static_cast<float>(i % 4);
        const float y = 200.0f - 110.0f * static_cast<float>(i / 4);
        makeButton(stationLayout->transform(), "Station" + s->stationID, caption, {360.0f, 90.0f}, {x, y})
            ->onClick.Add([this, s] { TapStation(s); });
    }
    if (editorText) {
        std::string text = "选择站点：";
        auto* m = BSStationDataManager::Instance();
        for (size_t i = 0; i < draft_.size(); ++i) {
            BSStationData* s = m ? m->GetStationByID(draft_[i]) : nullptr;
            if (draft_[i].empty()) continue;
            // The arrow is added only once something follows the prefix. A draft with an empty
            // start and a chosen end thus shows the end alone, without a leading arrow.
            if (text.size() > std::string("选择站点：").size()) text += " → ";
            text += s ? s->stationName : draft_[i];
        }
        editorText->SetText(text);
    }
}

// A tap is settled in a fixed order: buy the stop, check its level, fill the entry being picked,
// and only then extend the line. Buying ends the tap, so a stop just bought needs another tap to
// be chosen, and editing_ stays set for it.
void BSMapPanel::TapStation(BSStationData* s) {
    if (!s) return;
    if (!s->HaveBuy()) {
        // The stop and its price go together.
        if (!CNPlayerDataManager::CheckCanBuyDiamond(s->unlockPrice)) return;
        PlayerPrefs::Together([s] {
            CNPlayerDataManager::AddDiamond(-s->unlockPrice);
            s->SetHaveBuy(true);
        });
        ReflashEditor();
        return;
    }
    if (!s->isUnlock()) {
        PopUpPanel::Show(Format("站点需要{0}级解锁", s->unlockLevel));
        return;
    }
    if (editing_ != kNoEntry) {
        // Picking for an entry: its own stop again clears it.
        if (!Offered(s)) return;
        // The entry is copied because editing_ is reset before the redraw, which would otherwise
        // still highlight the row and filter the map.
        const int entry = editing_;
        editing_ = kNoEntry;
        SetEntry(entry, EntryStation(entry) == s->stationID ? std::string() : s->stationID);
        ReflashEditor();
        return;
    }
    // Without an entry the stops are taken in their order on the line:
    // an empty start or end first, else the next stop ends the line.
    if (!draft_.empty() && draft_.front().empty()) {
        draft_.front() = s->stationID;
        ReflashEditor();
        return;
    }
    if (draft_.size() >= 2 && draft_.back().empty()) {
        draft_.back() = s->stationID;
        ReflashEditor();
        return;
    }
    // Tapping the current end again does nothing, which keeps a stop from following itself.
    if (!draft_.empty() && draft_.back() == s->stationID) return;
    if (static_cast<int>(draft_.size()) >= kMaxMiddle + 2) {
        PopUpPanel::Show("一条线路最多六个站点");
        return;
    }
    // The former end becomes a middle stop by position alone: start A and end B, then a tap on C,
    // gives A, B, C with B in the middle.
    draft_.push_back(s->stationID);
    ReflashEditor();
}

void BSMapPanel::TouchEntry(int entry) {
    editing_ = entry;
    ReflashEditor();
}

// Maps an entry to its place in the draft; middle index 0 is draft_[1]. A lone stop counts as the
// start, so the end is empty until the draft has two places. The row for adding a stop also yields
// an empty string.
std::string BSMapPanel::EntryStation(int entry) const {
    if (entry == kStartEntry) return draft_.empty() ? "" : draft_.front();
    if (entry == kEndEntry) return draft_.size() >= 2 ? draft_.back() : "";
    return entry >= 0 && entry < MiddleCount() ? draft_[static_cast<size_t>(entry) + 1] : "";
}

bool BSMapPanel::Offered(BSStationData* s) const {
    if (!s) return false;
    // A stop still to be bought or opened keeps its lock to tap.
    if (!s->HaveBuy() || !s->isUnlock()) return true;
    // Middle entries are numbered from 0, while start and end are negative, so the sign tells them
    // apart.
    const bool middle = editing_ >= 0;
    // Start and end take only Master stops, middle entries only Middle ones.
    if ((s->stationType() == BSStationType::Middle) != middle) return false;
    const std::string own = EntryStation(editing_);
    // The entry's own stop must pass before the duplicate checks below, or it could not be tapped
    // again to clear it.
    if (s->stationID == own) return true;
    if (middle) {
        for (int i = 0; i < MiddleCount(); ++i)
            if (EntryStation(i) == s->stationID) return false;
        return true;
    }
    // Rejecting the stops of both ends keeps one stop from being start and end at once.
    return s->stationID != EntryStation(kStartEntry) && s->stationID != EntryStation(kEndEntry);
}

// Keeps the draft's shape while one entry changes. Clearing the start or end leaves an empty
// string so the others keep their places, whereas clearing a middle stop removes it, so no empty
// middle remains.
void BSMapPanel::SetEntry(int entry, const std::string& id) {
    if (entry == kStartEntry) {
        if (draft_.empty()) draft_.push_back(id);
        else draft_.front() = id;
    } else if (entry == kEndEntry) {
        // An end chosen first needs an empty start before it; otherwise it would be read as the
        // start.
        if (draft_.empty()) draft_.push_back("");
        if (draft_.size() == 1) draft_.push_back(id);
        else draft_.back() = id;
    } else if (entry >= 0 && entry < MiddleCount()) {
        if (id.empty()) draft_.erase(draft_.begin() + 1 + entry);
        else draft_[static_cast<size_t>(entry) + 1] = id;
    } else if (entry >= 0 && !id.empty() && MiddleCount() < kMaxMiddle) {
        while (draft_.size() < 2) draft_.push_back("");
        // Inserting before the last place keeps the end last. For a draft holding only A, the
        // padding gives A and an empty end, and adding M makes A, M, empty.
        draft_.insert(draft_.end() - 1, id);
    }
    // Nothing chosen at all is an empty line again.
    if (std::all_of(draft_.begin(), draft_.end(), [](const std::string& x) { return x.empty(); })) draft_.clear();
}

void BSMapPanel::SaveLine() {
    BSCityData* c = city();
    if (!c) return;
    if (!draft_.empty() && draft_.front().empty()) {
        PopUpPanel::Show("未选择始发站");
        return;
    }
    if (draft_.size() >= 2 && draft_.back().empty()) {
        PopUpPanel::Show("未选择终点站");
        return;
    }
    if (draft_.size() < 2) {
        PopUpPanel::Show("请至少选择起点站和终点站");
        return;
    }
    auto line = std::make_shared<BSLineUnit>();
    int number = 1;
    for (bool taken = true; taken; ++number) {
        taken = false;
        for (const auto& l : c->lineGroup.lineList)
            if (l->lineName == std::to_string(number)) taken = true;
        if (!taken) break;
    }
    line->lineName = std::to_string(number);
    line->startStationID = draft_.front();
    line->endStationID = draft_.back();
    line->middleStationIDList.assign(draft_.begin() + 1, draft_.end() - 1);
    line->InitValue();
    // Consecutive stops each need a path, so four stops need three. If only two were found, 2 + 1
    // is less than 4 and the line is refused before it joins the city.
    if (line->pathList.size() + 1 < line->stationDataList.size()) {
        PopUpPanel::Show("所选站点之间没有道路相连");
        return;
    }
    c->AddLine(line);
    draft_.clear();
    if (editorPane) editorPane->SetActive(false);
    if (listPane) listPane->SetActive(true);
    ReflashList();
}

void BSMapPanel::CancelEdit() {
    draft_.clear();
    editing_ = kNoEntry;
    if (editorPane) editorPane->SetActive(false);
    if (listPane) listPane->SetActive(true);
    ReflashList();
}

void BSMapPanel::StartLine(int index) {
    BSCityData* c = city();
    auto* tasks = BSTaskDataManager::Instance();
    if (!c || !tasks || index < 0 || index >= static_cast<int>(c->lineGroup.lineList.size())) return;
    // Only one task is held at a time, and starting here would overwrite its city, line and bus.
    if (BSTaskDataManager::CurrentTaskData()) {
        PopUpPanel::Show("请先完成或放弃未完成的公交任务");
        return;
    }
    BSLineUnit* line = c->lineGroup.lineList[index].get();
    if (line->pathList.empty()) {
        PopUpPanel::Show("线路没有可行驶的路段");
        return;
    }
    // The task is set and saved before the scene changes, since the scene call takes no line of
    // its own.
    tasks->SetTaskData(c->cityID, index);
    SceneConfig::EnterGameScene();
}

void BSMapPanel::DeleteLine(int index) {
    BSCityData* c = city();
    if (!c || index < 0 || index >= static_cast<int>(c->lineGroup.lineList.size())) return;
    // The running line cannot go; the task finds its line by the line's
    // number, so removing another line leaves it on its own.
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    // The pointer is taken before the removal, both to compare it with the task's line and to name
    // the line to delete.
    BSLineUnit* line = c->lineGroup.lineList[index].get();
    if (task && task->cityID == c->cityID && task->LineUnit() == line) {
        PopUpPanel::Show("线路正在运营中，无法删除");
        return;
    }
    c->DeleteLine(line);
    if (task && task->cityID == c->cityID) {
        // Positions shift when an earlier line goes: a task on the third line moves from index 2
        // to 1. The stored index is brought up to date and saved at once.
        task->lineIndex = c->IndexOf(task->LineUnit());
        if (auto* m = BSTaskDataManager::Instance()) m->SaveData();
    }
    ReflashList();
}

void BSMapPanel::ContinueTask() {
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    if (!task) return;
    if (!task->LineUnit() || !task->CurrentPath()) {
        PopUpPanel::Show("任务线路已不存在");
        return;
    }
    // Selects the bus recorded when the task was set, in case another has been selected since.
    BSBusManager::SetSelectBusID(task->busID);
    SceneConfig::EnterGameScene();
}

void BSMapPanel::GiveUpTask() {
    // Cleaning also saves the blank task, so the abandoned one is not offered again at the next
    // Show.
    if (auto* m = BSTaskDataManager::Instance()) m->CleanData();
    BWAnalyst::Event("TaskEnd", "主页放弃任务");
    if (taskPane) taskPane->SetActive(false);
}
