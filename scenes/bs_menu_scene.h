#pragma once
// "BSMenuScene": the menu scene. What the start-up leaves running meets it
// here: the SDK start-up manager with the channel adapter and the scene
// changer come along as persistent objects.
//
// Object tree:
//   MenuRoot                 the menu's canvas (MenuCanvas,
//                            TaskMapConfig, ControlSetting), in drawing order:
//     TruckFactoryPanel      the career hub over the showroom: the intro logo,
//                            its bottom row into the task map, staff, garages,
//                            hiring and departments, the side panes (free
//                            gift, entry into regions, buy), the first-naming
//                            panel and the list switcher
//     MainPanel              the main menu that the hub's own back leads to
//     TaskMapPanel           the career task map (inactive until opened)
//       MapView/Content      the pannable map: Outline, LinkView, PointView
//       InfoPane             the city pane with the order list
//       SelectListPane       the staff and garage lists
//     CurrentJobPanel        the running job, continue or give up
//     DepartmentPanel        the departments
//     StaffCenterPanel       the hiring panel
//     TopPanel               level, money, premium currency; back, settings,
//                            add contact; the back key (MenuBackKey)
//     JumpButton             the channel's forum button ("论坛")
//     SelectAreaPanel        region selection
//     CompanyInfoPanel       company registration
//     SettingPanel           the settings and their rows
//     ReceiveAwardPanel      the free gifts
//     WarningPopUpPanel      the typed warning popups
//   CareerData               the career hubs and their managers, the
//                            vehicle catalogue and the job manager
//   PublicCanvas             the shared top canvas with its popups and tips
//   BWADManager              the advert facade's cool-downs
//   TruckShowCreater, ShowroomCamera   the shown vehicle and its orbit camera
//
// "MenuSceneYRD", the regional edition's menu, is built the same way.
#include "platform/core/scene_manager.h"

namespace Scenes {

void BuildBSMenuScene(Platform::Scene scene);

}  // namespace Scenes
