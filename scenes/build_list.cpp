#include "scenes/build_list.h"

#include "platform/scene_manager.h"

namespace Scenes {

void RegisterBuildList() {
    // Scenes join the list as their subsystems are built.
    Platform::SceneManager::SetBuildList({});
}

}  // namespace Scenes
