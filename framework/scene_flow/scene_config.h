#pragma once
// SceneConfig: the menu and game scenes of this edition and the two entry
// points the game calls to change between them. With a LoadingManager
// registered the change runs through the transition screen; without one
// (a scene started on its own) the target loads directly.
#include <string>

#include "platform/core/behaviour.h"

class SceneConfig : public Platform::Behaviour {
public:
    static inline const std::string MenuScene = "BSMenuScene";
    static inline const std::string GameScene = "BSGameScene";
    static inline const std::string GameSceneTest = "GameSceneTest";

    static void EnterGameScene();
    // Removes the paint shop's system object first (CleanupScene).
    static void EnterMenuScene();
    // Destroys the active object named "PaintingSystem", when there is one,
    // immediately.
    static void CleanupScene();

private:
    static void Enter(const std::string& sceneName);
};
