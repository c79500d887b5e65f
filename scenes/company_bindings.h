#pragma once
// The transport company in a scene: the hired drivers, the hiring market,
// the garages and the star records on the career data's object, and the
// bindings they call.
namespace Platform {
class GameObject;
}
class CNDataManager;

namespace Scenes {

// The company's managers on the career data's object (BuildCareerData).
void BuildCompanyData(Platform::GameObject* careerData, CNDataManager* hub);
// After BindCareer and BuildCareerData: the real roster of hired drivers.
void SetUpCompany();
// The menu scene's: the roster, the hiring panes of the warning popup and
// the hiring market, whose renewals run when the menu starts.
void SetUpCompanyMenu();

}  // namespace Scenes
