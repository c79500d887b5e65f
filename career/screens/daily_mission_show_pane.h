#pragma once
// The mission list of the daily-mission screen: one row per mission,
// claimable rows first, open rows next, claimed rows last.
#include <vector>

#include "career/screens/daily_mission_unit_pane.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace Platform

class DailyMissionShowPane : public Platform::Behaviour {
public:
    // The row template, kept hidden.
    Platform::Ref<DailyMissionUnitPane> unitClone;
    Platform::Ref<Platform::VerticalLayoutGroup> layout;
    Platform::Ref<Platform::RectTransform> layoutRect;
    std::vector<Platform::Ref<DailyMissionUnitPane>> unitList;

    void Start() override { CreateList(); }
    void CreateList();
    void ReflashUI();
};
