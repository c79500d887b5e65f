/*
 * Switches between the menu's panels and converts points between screen and canvas. A button
 * handler hides its own panel and shows the next one, which it finds through the BSMenuCanvas or
 * TCMenuCanvas singleton; a missing canvas or panel is skipped, while the handler's own panel
 * still hides. The layout part adjusts one rectangle at start and keeps the root rectangle and
 * camera that the point conversions share.
 */
#include "framework/panels/menu_canvases.h"

#include <algorithm>

#include "career/data/tc_game_config.h"
#include "framework/popups/pop_up_panel.h"
#include "menus/neighbours/tc_map_panel.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/text/text_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_channel_manager.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"

using Platform::RectTransform;
using Platform::Vector2;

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

// Opens the map of TCMenuCanvas, whereas ToMapButton opens that of BSMenuCanvas. Both refusals
// return before Hide, so this panel stays up behind the message.
void TCMainPanel::MapButton(int mode) {
    if (mode != 0) {
        // With a need of 5 and 3 owned vehicles, the message names 5 and the map stays closed. A
        // need of 100 or more is refused before the owned count is looked at.
        const int need = TCGameConfig::FreeModeNeedCarCount();
        if (need >= 100) {
            PopUpPanel::Show("敬请期待", nullptr, "确定");
            return;
        }
        TruckConfig* config = TruckConfig::Instance();
        // A missing config counts as locked.
        if (!config || config->TruckGetHaveNum() < need) {
            PopUpPanel::Show(Platform::Format("拥有{0}辆车解锁", need), nullptr, "确定");
            return;
        }
    }
    if (TCMenuCanvas* canvas = TCMenuCanvas::Instance())
        if (canvas->mapPanel) canvas->mapPanel->Show(mode);
    Hide();
}

void TCMainPanel::CarShopButton() {
    if (BSMenuCanvas* canvas = BSMenuCanvas::Instance())
        if (canvas->paintingPanel) canvas->paintingPanel->Show();
    Hide();
}

// The label names do not tell what is shown: speedText gets qibuMoney, powerText kmMoney and
// torqueText chengke. Labels that are not set are skipped.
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

// ---- layout helpers ----

bool SafeAreaLayout::isIPhoneX() {
    // The exact float comparison also accepts sizes of the same ratio, such as 375 x 812, but not
    // the landscape 2436 x 1125.
    return static_cast<float>(Platform::Screen::width()) / static_cast<float>(Platform::Screen::height()) ==
           1125.0f / 2436.0f;
}

// The screen is checked only here, so a later change of its size does not move the rectangle.
void SafeAreaLayout::Start() {
    if (!isIPhoneX()) return;
    if (RectTransform* rect = RectTransform::Of(this)) {
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    }
}

void UI_Manager::OnWake() {
    SingletonComponent::OnWake();
    if (rootRt) canvasScaler = rootRt->GetComponent<Platform::CanvasScaler>();
    // Without an object of this tag, uiCamera keeps the value it had.
    if (Platform::GameObject* camera = Platform::GameObject::FindWithTag("UI Camera"))
        uiCamera = camera->GetComponent<Platform::Camera>();
}

void UI_Manager::Start() {
    // Canvas units per screen pixel: a 720 wide root on a 1080 wide screen gives about 0.67. It is
    // computed once, and stays 1 without a root or a screen width.
    if (rootRt && Platform::Screen::width() > 0) S2U = rootRt->width() / static_cast<float>(Platform::Screen::width());
}

Platform::Rect UI_Manager::UIRect(const RectTransform* rt) {
    // x and y are the anchored position, not a computed corner. rt must not be null.
    const Vector2 p = rt->anchoredPosition();
    const Vector2 s = rt->size();
    return {p.x, p.y, s.x, s.y};
}

// Goes from the root's local space through world space to the screen. Without an instance or root,
// the point comes back unchanged.
Vector2 UI_Manager::UIToScreenPoint(const Vector2& point) {
    UI_Manager* self = Instance();
    if (!self || !self->rootRt) return point;
    const Platform::Vector3 world = self->rootRt->TransformPoint({point.x, point.y, 0.0f});
    return Platform::RectTransformUtility::WorldToScreenPoint(self->uiCamera.get(), world);
}

Vector2 UI_Manager::ScreenToUIPoint(const Vector2& point) {
    UI_Manager* self = Instance();
    Vector2 local = point;
    if (self && self->rootRt)
        Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(self->rootRt.get(), point,
                                                                           self->uiCamera.get(), local);
    return local;
}

Vector2 UI_Manager::ClampDragUIPos(const Vector2& screenPoint) const {
    Vector2 p = ScreenToUIPoint(screenPoint);
    // Half the root's height limits both axes, so the range is a square around the origin: height
    // 1280 allows -640 to 640 on x and y. Without a root the result is (0, 0).
    const float half = rootRt ? rootRt->height() * 0.5f : 0.0f;
    p.x = std::clamp(p.x, -half, half);
    p.y = std::clamp(p.y, -half, half);
    return p;
}

Vector2 UI_Manager::ClampDragPos(const Vector2& screenPoint) const { return UIToScreenPoint(ClampDragUIPos(screenPoint)); }
