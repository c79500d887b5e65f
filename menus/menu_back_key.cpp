#include "menus/menu_back_key.h"

#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/popups/public_canvas.h"
#include "framework/settings/setting_units.h"
#include "menus/current_job_panes.h"
#include "menus/menu_canvas.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/task_city_widgets.h"
#include "menus/truck_factory_panel.h"
#include "menus/select_area_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_view.h"

namespace {

bool Up(const Platform::GameObject* go) { return go && go->activeInHierarchy(); }
bool Up(const Platform::Component* c) { return c && Up(c->gameObject()); }
// A view counts as open while it is shown or showing.
bool Open(const Platform::UIView* view) { return Up(view) && !view->IsHidden() && !view->IsHiding(); }

}  // namespace

bool MenuBackKey::HandleBackKey() {
    // A popup of the shared canvas waits for its own buttons.
    if (PublicCanvas* canvas = PublicCanvas::Instance())
        if (Up(canvas->popUpPanel.get()) || Up(canvas->popUpTwoButtonPanel.get())) return true;
    MenuCanvas* menu = MenuCanvas::Instance();
    if (!menu) return false;
    if (SettingPanel* setting = menu->settingPanel.get(); setting && (Open(setting->paneView.get()) || Open(setting->uiView.get()))) {
        setting->Close();
        return true;
    }
    if (Up(menu->receiveAwardPanel.get())) {
        menu->receiveAwardPanel->SetActive(false);
        return true;
    }
    if (WarningPopUpPanel::isShow()) {
        if (WarningPopUpPanel* warning = WarningPopUpPanel::Instance()) warning->CloseButton();
        return true;
    }
    if (CurrentJobPanel* job = menu->currentJobPanel.get(); job && Open(job->uiView())) {
        job->Close();
        return true;
    }
    if (CompanyInfoPanel* company = menu->companyInfoPanel.get(); company && Open(company->uiView())) {
        company->Hide();
        return true;
    }
    if (SelectAreaPanel* areas = menu->selectAreaPanel.get(); areas && Up(areas)) {
        // The first opening must end in a headquarters: it is not left.
        if (areas->backButton && areas->backButton->gameObject()->activeSelf()) areas->Hide();
        return true;
    }
    // A page opened from the hub: its bottom row is away (or still going),
    // which is what puts "返回" on the top bar.
    TruckFactoryPanel* hub = menu->truckFactoryPanel.get();
    const bool pageUp = hub && hub->downPane && (hub->downPane->IsHidden() || hub->downPane->IsHiding());
    if (TopPanel* top = menu->topPanel.get(); top && (pageUp || Up(top->backButton.get()))) {
        top->BackButton();
        return true;
    }
    return false;
}
