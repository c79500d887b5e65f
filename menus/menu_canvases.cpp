/*
 * Moves the player between the main panel, settings, map and paint shop by hiding one panel and
 * showing the next, found through the canvas singletons. The two canvases run the same start
 * sequence, and the main panel uses both: MapButton opens the map held by TCMenuCanvas, while its
 * other buttons go through BSMenuCanvas.
 */
#include "menus/menu_canvases.h"

#include "career/data/tc_game_config.h"
#include "framework/popups/pop_up_panel.h"
#include "menus/neighbours/tc_map_panel.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_channel_manager.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"

using Platform::RectTransform;

Platform::RectTransform* BSMenuCanvas::rectSelf() const { return RectTransform::Of(this); }

void BSMenuCanvas::Start() {
    BWChannelManager::CertificationOneTime();
    BWADManager::ShowSpashADOneTime();
}

Platform::RectTransform* TCMenuCanvas::rectSelf() const { return RectTransform::Of(this); }

void TCMenuCanvas::Start() {
    BWChannelManager::CertificationOneTime();
    BWADManager::ShowSpashADOneTime();
}

// ---- the main panel ----

void TCMainPanel::SettingButton() {
    Hide();
    if (BSMenuCanvas* canvas = BSMenuCanvas::Instance())
        if (canvas->settingPanel) canvas->settingPanel->Show();
}

void TCMainPanel::ToMapButton() {
    if (BSMenuCanvas* canvas = BSMenuCanvas::Instance())
        if (canvas->mapPanel) canvas->mapPanel->Show();
    Hide();
}

void TCMainPanel::MapButton(int mode) {
    if (mode != 0) {
        const int need = TCGameConfig::FreeModeNeedCarCount();
        if (need >= 100) {
            PopUpPanel::Show("敬请期待", nullptr, "确定");
            return;
        }
        TruckConfig* config = TruckConfig::Instance();
        // A missing config counts as too few vehicles. With need at 3, two owned vehicles bring up
        // the popup with 3 in its text, and three let the player through.
        if (!config || config->TruckGetHaveNum() < need) {
            PopUpPanel::Show(Platform::Format("拥有{0}辆车解锁", need), nullptr, "确定");
            return;
        }
    }
    if (TCMenuCanvas* canvas = TCMenuCanvas::Instance())
        if (canvas->mapPanel) canvas->mapPanel->Show(mode);
    // Both popups return before this point, so the main panel stays up behind them.
    Hide();
}

void TCMainPanel::CarShopButton() {
    if (BSMenuCanvas* canvas = BSMenuCanvas::Instance())
        if (canvas->paintingPanel) canvas->paintingPanel->Show();
    Hide();
}

// The labels show other values than their names suggest: speedText gets qibuMoney, powerText
// kmMoney and torqueText chengke.
void TCMainPanel::SetData(const TruckData& data) {
    if (typeText) typeText->SetText(TruckData::GetCarName(data.type));
    if (speedText) speedText->SetText(std::to_string(data.qibuMoney));
    if (powerText) powerText->SetText(std::to_string(data.kmMoney));
    if (torqueText) torqueText->SetText(data.chengke);
    if (disText) disText->SetText(Platform::ToString(data.maxDistance));
}

void TCSettingPanel::BackButton() {
    Hide();
    if (BSMenuCanvas* canvas = BSMenuCanvas::Instance())
        if (canvas->mainPanel) canvas->mainPanel->Show();
}
