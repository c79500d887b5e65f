#pragma once
// The shared top canvas with its popups, the floating tip's template and
// the forbidden-word checker: one call adds them to a scene.
//
//   PublicCanvas* canvas = Scenes::BuildPublicCanvas();
//   canvas->luckDrawpanel = ...;   // the shop and luck-draw panels come with their scenes
//
// Object tree (paths from the root "PublicCanvas"):
//   TipPanel/Pane/ShowText                  the dormant slide-in tip panel
//   RoundPopup/Round                        waiting cover (inactive)
//   PopUpPanel/Pane/{ShowText, Button/Text}  one-button popup (inactive)
//   PopUpTwoButtonPanel/Pane/{ShowText, CloseButton/Text, OKButton/Text}
//   PopUpMarkPanel/Pane/{MarkImage, ShowText, Button/Text}
//   LightShakePopup/LightShake              light flash (inactive)
//   VideoRoundPopup/Round                   rewarded-video cover, a full-screen button (inactive)
//   TipPrefab/{MarkImage, ShowText}         floating tip template (inactive)
//   ShieldingWordsChecker                   the word list "ShieldingWords" of the data folder
#include "platform/core/game_object.h"

class PublicCanvas;

namespace Scenes {

// Builds the canvas under parent (a root of the scene being built when
// null) and returns its PublicCanvas with every popup field set.
PublicCanvas* BuildPublicCanvas(Platform::Transform* parent = nullptr);

}  // namespace Scenes
