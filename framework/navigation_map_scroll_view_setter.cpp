/*
 * Copies its own scale limits to the NavigationMapScrollView on the same object in Awake; without
 * one it only logs a warning.
 */
#include "framework/navigation_map_scroll_view_setter.h"

#include "platform/debug.h"

void NavigationMapScrollViewSetter::Awake() {
    mapScrollView = GetComponent<NavigationMapScrollView>();
    if (!mapScrollView) {
        Platform::Debug::LogWarning("NavigationMapScrollViewSetter: no NavigationMapScrollView on " + name());
        return;
    }
    mapScrollView->maxScale = maxScale;
    mapScrollView->minScale = minScale;
}
