#pragma once
// "LoadingSceneYRD": the regional edition's start-up loading screen (the
// edition starts here: truckgame --scene LoadingSceneYRD). The real-name
// form asks for name, ID number and mobile number or lets the player go on
// as a tourist, the consent panel gates the menu, then the bar fills in 3 s
// and "MenuSceneYRD" loads.
//
// Object tree:
//   Canvas/Loading           LoadingYRD with its bar, truck and progress text
//   Canvas/WarningText       the health advisory (BWGameWarningText)
//   AuthenticationCanvas     persistent: the real-name check keeps counting
//                            play time for the rest of the run
//     Background             its backdrop (bg)
//     Login                  the form: YoukeGroup (tourist or real name),
//                            LoginGroup (the three fields, the tips button),
//                            ErrorTips
//     PolicyPanel, PopupPanel, TouristPanel
//   SDKManager               the channel adapter and its login (persistent)
//   InterfaceManager, AdManager (persistent), BWAnalyst, LoadingManager
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {

inline const std::string LoadingSceneYRDName = "LoadingSceneYRD";
inline const std::string MenuSceneYRDName = "MenuSceneYRD";

void BuildLoadingSceneYRD(Platform::Scene scene);

}  // namespace Scenes
