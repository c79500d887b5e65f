#pragma once
// Points the career data's calls into the menus (CareerLinks) at the menu
// scene's panels while the scene lives: the warning popups, the reward and
// company popups, the exchange popup for money, the tutorial's step and the
// task map's hide. It unbinds them when its scene goes, so the career data
// falls back to its logged defaults outside the menu.
#include "platform/core/behaviour.h"

class CareerMenuLinks : public Platform::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    // Steps of CareerLinks::Navigate that the menu carries out.
    static void Navigate(const std::string& step);
};
