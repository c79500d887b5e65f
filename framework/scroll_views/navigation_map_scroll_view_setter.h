#pragma once
// Gives the NavigationMapScrollView on its own object its zoom limits.
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "platform/core/behaviour.h"

class NavigationMapScrollViewSetter : public Platform::Behaviour {
public:
    Platform::Ref<NavigationMapScrollView> mapScrollView;
    float maxScale = 3.0f;
    float minScale = 0.7f;

    void Awake() override;
};
