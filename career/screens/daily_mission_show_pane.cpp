/*
 * Builds the mission rows once from a hidden template, sizes the scroll content to hold them, and
 * reorders them at each refresh. Rows are moved only among their siblings in the layout; unitList
 * keeps the order of the mission list.
 */
#include "career/screens/daily_mission_show_pane.h"

#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

void DailyMissionShowPane::CreateList() {
    if (unitClone) unitClone->gameObject()->SetActive(false);
    if (!unitList.empty()) {
        ReflashUI();
        return;
    }
    CNDailyMissionDataManager* missions = CNDailyMissionDataManager::Instance();
    if (!missions || !unitClone || !layout) {
        ReflashUI();
        return;
    }
    // Each row keeps a pointer to its mission, so missionList must not reallocate while the rows
    // exist.
    for (auto& mission : missions->missionList) {
        Platform::GameObject* copy = Platform::Object::Instantiate(unitClone->gameObject(), layout->transform());
        copy->transform()->SetLocalScale(Platform::Vector3::one);
        copy->transform()->SetLocalPosition(Platform::Vector3::zero);
        copy->SetActive(true);
        auto* row = copy->GetComponent<DailyMissionUnitPane>();
        row->Init(&mission);
        unitList.push_back(row);
    }
    if (layoutRect) {
        auto* templ = dynamic_cast<Platform::RectTransform*>(unitClone->transform());
        const float rowHeight = templ ? templ->height() : 0.0f;
        // One spacing is counted per row. With rows of 100, spacing 10, five missions and padding
        // 20 above and below, the height is 110 * 5 + 40 = 590.
        const float height = (rowHeight + layout->spacing) * static_cast<float>(missions->missionList.size()) +
                             static_cast<float>(layout->padding.top + layout->padding.bottom);
        layoutRect->SetSizeDelta({layoutRect->sizeDelta().x, height});
    }
    ReflashUI();
}

void DailyMissionShowPane::ReflashUI() {
    for (auto& row : unitList)
        if (row) row->ReflashUI();
    // Claimable rows first, then open ones, then claimed ones, each in list order.
    auto pass = [this](auto keep) {
        // Moving a row to the end puts it behind all rows moved before it, so the pass that runs
        // last fills the bottom. For A claimed, B open and C claimable, the passes leave C, B, A.
        for (auto& row : unitList)
            if (row && row->missionUnit && keep(*row->missionUnit)) row->transform()->SetAsLastSibling();
    };
    pass([](const CNDailyMissionUnit& m) { return !m.HaveGet() && m.HaveComplete(); });
    pass([](const CNDailyMissionUnit& m) { return !m.HaveGet() && !m.HaveComplete(); });
    pass([](const CNDailyMissionUnit& m) { return m.HaveGet(); });
}
