#pragma once
// "BSMenuScene": the menu scene. What the start-up leaves running meets it
// here: the SDK start-up manager with the channel adapter and the scene
// changer come along as persistent objects.
//
// Object tree:
//   MenuRoot                 the menu's canvas (MenuCanvas, TaskMapConfig)
//     Background
//     TruckFactoryPanel      the career hub: its bottom row of buttons into
//                            the task map, staff, garages, hiring and
//                            departments, the buy button and the free gift
//     TaskMapPanel           the career task map (inactive until opened)
//       MapView/Content      the pannable map: Outline, LinkView, PointView
//       InfoPane             the city pane with the order list
//       SelectListPane       the staff and garage lists
//     CurrentJobPanel        the running job, continue or give up
//     SelectAreaPanel        region selection
//     TopPanel               back, settings, add contact
//     WarningPopUpPanel      the typed warning popups
//     JumpButton             the channel's forum button ("论坛")
//   CareerData               the career hubs and their managers, the
//                            vehicle catalogue and the job manager
//   PublicCanvas             the shared top canvas with its popups and tips
//   BWADManager              the advert facade's cool-downs
#include "platform/core/scene_manager.h"

namespace Scenes {

void BuildBSMenuScene(Platform::Scene scene);

}  // namespace Scenes
