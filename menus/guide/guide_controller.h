#pragma once
// The first-mission switches that the game scene consults to run the first
// mission as a scripted tutorial. In this edition the first mission is an
// ordinary order: both are off, and the scripted panes stay switched off.
class GuideController {
public:
    static inline bool GuideOpen = true;
    static constexpr bool FirstMissionEnterGame = false;
    static constexpr bool FirstMissionGameGuide = false;
};
