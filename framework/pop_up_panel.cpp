#include "framework/pop_up_panel.h"

// Until the top canvas exists in a scene, the popups have nowhere to open.
void PopUpPanel::Show(const std::string&, std::function<void()>, const std::string&) {}
bool PopUpPanel::IsShow() { return false; }
void PopUpTwoButtonPanel::Show(const std::string&, std::function<void()>, const std::string&, const std::string&) {}
