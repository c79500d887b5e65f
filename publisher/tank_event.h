#pragma once
// TankEvent: the older reporter that talks to the analytics service
// directly (its events bypass "UMClose"). Its first start in a run sends
// "StartGame"; its overseas report requests stay off in this build.
#include <string>

#include "platform/core/behaviour.h"

class TankEvent : public Platform::Behaviour {
public:
    static TankEvent* Instance() { return instance_.get(); }
    // True until the first start of a TankEvent in the run.
    static inline bool firstGame = true;
    // The overseas report address: empty in this build.
    static inline const std::string hostUrl = "";

    // The overseas report (only while ServiceConfig::IsOverSea is set).
    void StartEvent(const std::string& pos_type, const std::string& pos_num, const std::string& status);
    void EventStartLevel(int level);
    void EventLevelEnd(int level, bool isWin);

    void Awake() override;
    void Start() override;

private:
    Platform::Coroutine Report(std::string pos_type, std::string pos_num, std::string status);
    static inline Platform::Ref<TankEvent> instance_;
};
