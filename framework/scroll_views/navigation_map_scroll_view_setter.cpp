/*
 * Awake copies both limits over the scroll view's own values once, so changing them here later has
 * no effect on it.
 */
#include "framework/scroll_views/navigation_map_scroll_view_setter.h"

#include "platform/core/debug.h"

void NavigationMapScrollViewSetter::Awake() {
    mapScrollView = GetComponent<NavigationMapScrollView>();
    if (!mapScrollView) {
        Platform::Debug::LogWarning("NavigationMapScrollViewSetter: no NavigationMapScrollView on " + name());
        return;
    }
    mapScrollView->maxScale = maxScale;
    mapScrollView->minScale = minScale;
}
