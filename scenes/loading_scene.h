#pragma once
// "LoadingScene" (build index 1): the start-up loading screen, reached from
// the consent scene once consent is stored. It builds the remote interface
// record, runs the first-start benchmark and enters the menu.
//
// Object tree:
//   LoadingCanvas/{Background, Title, Bar, TruckIcon, ProgressText}
//                            LoadingMenu on the canvas (its width is the truck's run)
//   InterfaceManager         the record, from kDefaultInterfaceRecord
//   PopupManager             the rate and update prompts
//   BWAnalyst                starts the analytics service on the record
//   PerformanceScore         the benchmark object (PerformanceScoreController)
//   LoadingManager           the scene changer; persistent from its start
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {

inline const std::string LoadingSceneName = "LoadingScene";

// The interface record this build ships with (the server fetch is off):
// a released build (review status 1) with every advert-network switch and
// both prompts off.
extern const char* const kDefaultInterfaceRecord;

void BuildLoadingScene(Platform::Scene scene);

}  // namespace Scenes
