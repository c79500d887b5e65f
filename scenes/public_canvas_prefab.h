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
#include <string>

#include "platform/core/game_object.h"

class PublicCanvas;
class TipsUnit;

namespace Scenes {

// Builds the canvas under parent (a root of the scene being built when
// null) and returns its PublicCanvas with every popup field set.
PublicCanvas* BuildPublicCanvas(Platform::Transform* parent = nullptr);

// A floating tip's template (inactive) under parent: a dark band across the
// upper middle of the screen with an optional mark and one line of text. The
// top canvas and the driving display copy theirs from it.
TipsUnit* BuildFloatingTip(const std::string& name, Platform::Transform* parent);

}  // namespace Scenes
