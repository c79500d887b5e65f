#pragma once
// What the older mission map asks of the menu scene it opens in: the menu
// lies above the trip in the folder order, so the menu side implements this
// and binds it while it lives.
#include "platform/core/math.h"

struct MissionMapMenu {
    virtual ~MissionMapMenu() = default;
    // The menu's current page becomes the mission map.
    virtual void SetMissionMapPage() = 0;
    virtual void ShowCurrentJobPanel() = 0;
    virtual bool CurrentJobPanelShown() = 0;
    virtual void HideCurrentJobPanel() = 0;
    // Shows the menu hub, when the scene has one.
    virtual void ShowHub() = 0;
    // The menu canvas's size in canvas units.
    virtual Platform::Vector2 CanvasSize() = 0;
};
