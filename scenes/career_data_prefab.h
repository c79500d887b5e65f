#pragma once
// The career data of a scene: the career hub with every career data
// manager and its table, the task data hub (task cities, centres, orders),
// the vehicle catalogue and the job manager. The menu scene and the game
// scene both carry it, so an order read back in either resolves its
// centres.
//
//   CareerData   CNDataManager and the career managers
//   TaskData     TCDataManager with the city, centre and order managers
//   Vehicles     TruckConfig (the shipped catalogue), JobsDataManager
namespace Scenes {

void BuildCareerData();

}  // namespace Scenes
