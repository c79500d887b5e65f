#pragma once
// Points the career data's calls into the menus (CareerLinks) at the menu
// scene's panels while the scene lives: the warning popups, the reward and
// company popups, the exchange popup for money, the tutorial's step and the
// task map's hide. It unbinds them when its scene goes, so the career data
// falls back to its logged defaults outside the menu.
#include <string>

#include "platform/core/behaviour.h"

class CareerMenuLinks : public Platform::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    // Steps of CareerLinks::Navigate that the menu carries out.
    static void Navigate(const std::string& step);

private:
    // The binder in force; a menu that goes after a newer one has woken
    // leaves the newer one's bindings alone.
    static inline CareerMenuLinks* bound_ = nullptr;
};
