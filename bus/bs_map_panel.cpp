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
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"

using namespace Platform;

void BSMapPanel::Awake() { Instance = this; }
void BSMapPanel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::string BSMapPanel::LastSelectCityID() { return PlayerPrefs::GetString(kLastCityKey, "10000"); }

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
    cityID_ = c->cityID;
    PlayerPrefs::SetString(kLastCityKey, cityID_);
    if (editorPane) editorPane->SetActive(false);
    if (listPane) listPane->SetActive(true);
    ReflashList();
}

void BSMapPanel::Clear(GameObject* layout) {
    if (!layout) return;
    std::vector<GameObject*> children;
    for (int i = 0; i < layout->transform()->childCount(); ++i) children.push_back(layout->transform()->GetChild(i)->gameObject());
    for (GameObject* go : children) Object::DestroyImmediate(go);
}

void BSMapPanel::ReflashList() {
    BSCityData* c = city();
    if (!c || !lineLayout || !makeButton || !makeLabel) return;
    if (cityText) cityText->SetText(c->cityName + "公交线路");
    if (lockText) lockText->SetText(c->isUnlock() ? "" : c->describe);
    Clear(lineLayout.get());
    const auto& lines = c->lineGroup.lineList;
    for (size_t i = 0; i < lines.size(); ++i) {
        const BSLineUnit& l = *lines[i];
        const float y = 180.0f - 110.0f * static_cast<float>(i);
        Text* info = makeLabel(lineLayout->transform(), "LineInfo" + std::to_string(i), {900.0f, 90.0f}, {-260.0f, y});
        std::string stops = l.startStationName();
        if (!l.middleStationList.empty()) stops += "->" + l.middleStationName();
        stops += "->" + l.endStationName();
        info->SetText(Format("{0}路 {1} {2:0.0}公里 票价{3} {4}", l.lineName, stops, l.totalDistance, l.unitPrice(),
                             l.LineStageString()));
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
        if (row && m->TotalLineCount() >= row->lineCount) {
            PopUpPanel::Show(Format("当前等级最多拥有{0}条线路", row->lineCount));
            return;
        }
    }
    draft_.clear();
    if (listPane) listPane->SetActive(false);
    if (editorPane) editorPane->SetActive(true);
    ReflashEditor();
}

void BSMapPanel::ReflashEditor() {
    BSCityData* c = city();
    if (!c) return;
    if (editorMap) {
        editorMap->picked = draft_;
        editorMap->onPick = [this](BSStationData* s) { TapStation(s); };
        editorMap->Show(c);
    }
    if (stationLayout) Clear(stationLayout.get());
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
            if (i) text += " → ";
            text += s ? s->stationName : draft_[i];
        }
        editorText->SetText(text);
    }
}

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
    if (!draft_.empty() && draft_.back() == s->stationID) return;
    if (static_cast<int>(draft_.size()) >= kMaxMiddle + 2) {
        PopUpPanel::Show("一条线路最多六个站点");
        return;
    }
    draft_.push_back(s->stationID);
    ReflashEditor();
}

void BSMapPanel::SaveLine() {
    BSCityData* c = city();
    if (!c) return;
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
    if (editorPane) editorPane->SetActive(false);
    if (listPane) listPane->SetActive(true);
    ReflashList();
}

void BSMapPanel::StartLine(int index) {
    BSCityData* c = city();
    auto* tasks = BSTaskDataManager::Instance();
    if (!c || !tasks || index < 0 || index >= static_cast<int>(c->lineGroup.lineList.size())) return;
    if (BSTaskDataManager::CurrentTaskData()) {
        PopUpPanel::Show("请先完成或放弃未完成的公交任务");
        return;
    }
    BSLineUnit* line = c->lineGroup.lineList[index].get();
    if (line->pathList.empty()) {
        PopUpPanel::Show("线路没有可行驶的路段");
        return;
    }
    tasks->SetTaskData(c->cityID, index);
    SceneConfig::EnterGameScene();
}

void BSMapPanel::DeleteLine(int index) {
    BSCityData* c = city();
    if (!c || index < 0 || index >= static_cast<int>(c->lineGroup.lineList.size())) return;
    // The running line cannot go; the task finds its line by the line's
    // number, so removing another line leaves it on its own.
    BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
    BSLineUnit* line = c->lineGroup.lineList[index].get();
    if (task && task->cityID == c->cityID && task->LineUnit() == line) {
        PopUpPanel::Show("线路正在运营中，无法删除");
        return;
    }
    c->DeleteLine(line);
    if (task && task->cityID == c->cityID) {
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
    BSBusManager::SetSelectBusID(task->busID);
    SceneConfig::EnterGameScene();
}

void BSMapPanel::GiveUpTask() {
    if (auto* m = BSTaskDataManager::Instance()) m->CleanData();
    BWAnalyst::Event("TaskEnd", "主页放弃任务");
    if (taskPane) taskPane->SetActive(false);
}
