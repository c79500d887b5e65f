#pragma once
// The driving display of the game scene: one call adds the game canvas with
// its panel, floating tips, the trip event pages, the pause and time-up
// pages and the goods settlement, every field wired.
//
// Object tree (paths from the root "GameCanvas"):
//   GamePanel/{PauseButton, CruiseButton, PhotoButton, Forfeit, RemainDistance}
//   GamePanel/TimeUpPane/{Title, VideoButton, CoinButton, CancelButton}   (inactive)
//   EffectPane/TopWarning/Text
//   TruckTriggerEvent/{SkipParking, EventButton, InfoPane, ProgressPane, ArrivePane, ReplenishPane}
//   OverPages/InfoLine/Text   (the centre's name, drawn over the pages)
//   PausePanel/{Resume, Quit, GiveUp, Shortcuts/{Fuel, Fix, Rest}}          (inactive)
//   OverPanel/{State, figures..., VideoButton, NextButton}                  (inactive)
#include "platform/core/game_object.h"

class GameCanvas;

namespace Scenes {

GameCanvas* BuildTripCanvas(Platform::Transform* parent = nullptr);

}  // namespace Scenes
