#pragma once
// The first-mission switches that the game scene consults to run the first
// mission as a scripted tutorial. An ordinary career leaves both off, so the
// first mission is an ordinary order. The controls walkthrough with the
// camera fly-over, or the port's script, runs only for a save that asks for
// it: the stored "FirstMissionGameGuide" set to 1 (the walkthrough) or 2 (the
// port).
#include "platform/storage/player_prefs.h"

class GuideController {
public:
    static inline bool GuideOpen = true;
    static constexpr bool FirstMissionEnterGame = false;
    static constexpr const char* kFirstMissionKey = "FirstMissionGameGuide";
    static constexpr int kWalkthrough = 1, kPort = 2;
    // Which script the stored switch asks for (0: none).
    static int FirstMissionScript() {
        const int value = Platform::PlayerPrefs::GetInt(kFirstMissionKey, 0);
        return value == kWalkthrough || value == kPort ? value : 0;
    }
    static bool FirstMissionGameGuide() { return FirstMissionScript() != 0; }
};
