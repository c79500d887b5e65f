#pragma once
// The least of the neighbouring screens that the career menus open, hide
// or ask (staff lists and driver pages, garage lists, the showroom's pages,
// the free gifts), until their own
// subsystems bring them. Each one shows and hides like the real screen and
// logs what the real one would do beyond that.
#include <memory>
#include <string>

#include "career/screens/staff_center_panel.h"
#include "menus/bus_task_map_panel.h"
#include "menus/company_info_panel.h"
#include "menus/garage_list_show_pane.h"
#include "menus/guide/menu_guide_panel.h"
#include "menus/guide/story_panel.h"
#include "menus/staff_list_show_pane.h"
#include "menus/staff_reward_detail_panel.h"
#include "menus/task_map_staff_view.h"
#include "framework/panels/panel_view_base.h"
#include "menus/shop/reward_panels.h"
#include "menus/shop/truck_factory_pages.h"
#include "menus/shop/truck_shop_panes.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class TaskCityPointUnit;
class TCTaskData;





// The legacy advert manager of the menu scene (its splash interstitial does
// nothing in this edition; the requests are counted).
#include "publisher/ad_manager.h"
