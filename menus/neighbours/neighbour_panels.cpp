#include "menus/neighbours/neighbour_panels.h"

#include "menus/menu_canvas.h"
#include "menus/task_city_widgets.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/data_manager.h"


MenuGuidePanel::GuideStep MenuGuidePanel::CurrentStep() {
    return static_cast<GuideStep>(Platform::PlayerPrefs::GetInt("MenuGuideStep", 0));
}

void MenuGuidePanel::SetCurrentStep(GuideStep step) {
    Platform::PlayerPrefs::SetInt("MenuGuideStep", static_cast<int>(step));
    Platform::PlayerPrefs::Save();
}

void MenuGuidePanel::ShowGirlTalk(const std::string& text) { Platform::Debug::Log("MenuGuide: " + text); }


