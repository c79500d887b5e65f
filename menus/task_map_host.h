#pragma once
// The map panel that the city widgets act on: the career task map, or the
// passenger-task map of the passenger modes. Selection, centring, scaling
// and line adding go to the map the widgets stand in; a widget outside any
// map uses the passenger-task map.
#include "platform/core/math.h"

namespace Platform {
class Component;
}

class TaskCityPointUnit;
class TaskCityPointView;
class TaskCityLinkView;
class NavigationMapScrollView;

class TaskMapHost {
public:
    virtual ~TaskMapHost() = default;

    // Hides the lines, clears the selection and every mark.
    virtual void ResetMap() = 0;
    // Puts the map point at the centre of the part of the screen the map shows.
    virtual void SetMapCenter(const Platform::Vector2& point) = 0;
    // max(1000 / distance, 4), clamped by the scroll view.
    virtual void SetMapScale(float distance) = 0;
    // The city (none: the whole country) chosen on the map.
    virtual void ShowCity(TaskCityPointUnit* cityPoint) = 0;
    virtual TaskCityLinkView* LinkView() = 0;
    virtual TaskCityPointView* PointView() = 0;
    virtual NavigationMapScrollView* MapScrollView() = 0;

    // The nearest map up the parents of c; else the passenger-task map; else none.
    static TaskMapHost* Of(const Platform::Component* c);
    // The scale rule of both maps.
    static float WantedScale(float distance);
};
