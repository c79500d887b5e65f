#pragma once
// The developer's probe scenes, started by name (--scene), never from the
// game's menus:
//   "ProbeScene"     ten switchable cameras, a turning rig and a spinning
//                    box with its visibility flag, an animated figure, the
//                    physics layer and ray probe, the input-axis slider, UI
//                    hit and pointer probes, the load probes and the sample
//                    tables, each handler on a button of its own
//   "CharacterDemo"  a walking figure under the third-person camera, with
//                    its turn and look sliders, a look pad, walk buttons and
//                    the hold-to-pick-up button before a crate
// Both take screenshots with F1.
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {

inline const std::string ProbeSceneName = "ProbeScene";
inline const std::string CharacterDemoName = "CharacterDemo";

void BuildProbeScene(Platform::Scene scene);
void BuildCharacterDemo(Platform::Scene scene);

}  // namespace Scenes
