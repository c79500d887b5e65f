#pragma once
// RewardAdClass: the Vivo adapter's rewarded-video steps and the two flags
// all its listeners share (both false at the start of every run).
class RewardAdClass {
public:
    // A rewarded video is loaded and may be shown: set by onAdReady, cleared
    // when a rewarded video closes.
    static inline bool isRewardReady = false;
    // The video being shown reached its end.
    static inline bool isRewardComp = false;

    // Asks the Java side to load a rewarded video, with a new reward
    // listener (its close guard at 1) and a new media listener.
    static void LoadReward();
    // Shows the loaded rewarded video.
    static void Reward();
};
