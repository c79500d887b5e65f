#pragma once
// The first-mission switches that the game scene consults to run the first
// mission as a scripted tutorial. An ordinary career leaves both off, so the
// first mission is an ordinary order. The controls walkthrough with the
// camera fly-over runs only for a save that asks for it: the stored
// "FirstMissionGameGuide" set to 1 (a save of the scripted first mission).
#include "platform/storage/player_prefs.h"

class GuideController {
public:
    static inline bool GuideOpen = true;
    static constexpr bool FirstMissionEnterGame = false;
    static constexpr const char* kFirstMissionKey = "FirstMissionGameGuide";
    static bool FirstMissionGameGuide() { return Platform::PlayerPrefs::GetInt(kFirstMissionKey, 0) == 1; }
};
