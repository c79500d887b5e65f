#include "menus/neighbours/tc_map_panel.h"

#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "menus/task_city_widgets.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

void TCPhonePane::SetCityPoint(TaskCityPointUnit* cityPoint) {
    currentCityPoint = cityPoint;
    hasCity = cityPoint != nullptr;
    if (auto* panel = TCMapPanel::Instance())
        if (panel->cityLinkView) panel->cityLinkView->HideAllList();
}

void TCMapPanel::ResetMap() {
    if (cityLinkView) cityLinkView->HideAllList();
    if (cityPointView) cityPointView->HideAllSelect();
}

void TCMapPanel::SetMapCenter(const Platform::Vector2& point) {
    if (!mapScrollView || !mapScrollView->content) return;
    Platform::RectTransform* content = mapScrollView->content.get();
    Platform::Canvas* canvas = GetComponentInParent<Platform::Canvas>();
    Platform::RectTransform* root = canvas ? canvas->rootCanvas()->rectTransform() : nullptr;
    const Platform::Vector2 rootSize = root ? root->size() : Platform::Vector2{};
    Platform::RectTransform* phone = phonePane ? Platform::RectTransform::Of(phonePane.get()) : nullptr;
    const float phoneWidth = phone ? phone->width() : 0.0f;
    const float s = content->localScale().x;
    content->SetAnchoredPosition(point * -s +
                                 Platform::Vector2((rootSize.x - phoneWidth) * 0.5f, rootSize.y * -0.5f));
}

void TCMapPanel::SetMapScale(float distance) {
    if (mapScrollView) mapScrollView->SetContentScale(WantedScale(distance));
}

void TCMapPanel::ShowCity(TaskCityPointUnit* cityPoint) {
    if (phonePane) phonePane->SetCityPoint(cityPoint);
}
