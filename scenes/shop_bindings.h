#pragma once
// The showroom of the menu scene: the tables it reads, the information pane
// of the vehicle on the stand with its browsing, and the tractor-unit and
// trailer lists. Called once by the menu scene's set-up, after the hub.
class TruckFactoryPanel;
class MenuCanvas;

namespace Scenes {
void BuildShop(TruckFactoryPanel* hub, MenuCanvas* menu);
}
