/*
 * Indexes the slots of the editor scene's chunks and counts how often each theme is used. Both
 * jobs read chuncks, which must be filled beforehand, and both skip its empty entries.
 */
#include "world/building_editor_manager.h"

#include <algorithm>

#include "platform/core/debug.h"
#include "world/chunck.h"
#include "world/config_data_manager.h"

using namespace Platform;

void BuildingEditorManager::RebuildQuadTree(const Rect& bounds) {
    // The new tree replaces the old one before slots is cleared, and both are refilled together so
    // that they cover the same slots.
    quadTreeSlot = std::make_unique<QuadTree<ChunckSlot>>(bounds, 8, 8);
    slots.clear();
    for (auto& c : chuncks)
        if (c)
            for (auto& s : c->slots)
                if (s) {
                    slots.push_back(s);
                    quadTreeSlot->Add(s.get());
                }
}

std::shared_ptr<BuildingAnalysisData> BuildingAnalysisData::Create() {
    ConfigDataManager* hub = ConfigDataManager::Instance();
    if (!hub) {
        Debug::Log("null");
        return nullptr;
    }
    auto out = std::make_shared<BuildingAnalysisData>();
    // Without an editor scene the result is an empty list, not null.
    if (BuildingEditorManager* editor = BuildingEditorManager::Instance())
        for (auto& c : editor->chuncks) {
            const ChunckThemeData* theme = c ? c->data.themeData() : nullptr;
            if (!theme) continue;
            auto it = std::find_if(out->themeUsedInfo.begin(), out->themeUsedInfo.end(),
                                   [&](const BuldingAnalysisThemeItem& i) { return i.id == theme->id; });
            // Themes 200, 100, 200 give 200 twice and 100 once, which the sort then puts as 100,
            // 200.
            if (it == out->themeUsedInfo.end())
                out->themeUsedInfo.push_back({theme->id, theme->path, 1});
            else
                ++it->num;
        }
    std::stable_sort(out->themeUsedInfo.begin(), out->themeUsedInfo.end(),
                     [](const auto& a, const auto& b) { return a.id < b.id; });
    Debug::Log("BuildingAnalysisData finish");
    return out;
}
