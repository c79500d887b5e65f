#include "scenes/build_list.h"

#include "platform/scene_manager.h"
#include "scenes/transition_scene.h"

namespace Scenes {

void RegisterBuildList() {
    // Scenes join the list as their subsystems are built. The game finds
    // them by name, never by index.
    Platform::SceneManager::SetBuildList({
        {"TransitionScene", BuildTransitionScene},
    });
}

}  // namespace Scenes
