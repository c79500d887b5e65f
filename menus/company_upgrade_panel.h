#pragma once
// The company upgrade panel: what the next company level (or the founding
// of the company) unlocks and asks for, and the button that founds the
// company or raises its level.
#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Text;
}  // namespace Platform

class CompanyUpGradePanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> companyName, curLv, nextLv;
    Platform::Ref<Platform::RectTransform> groupPanel;
    Platform::Ref<Platform::Text> cheku, gold, zuanshi;
    Platform::Ref<Platform::RawImage> icon;
    Platform::Ref<Platform::Text> jiesuoCar, jiesuoTrailer, jiesuoCity, jiesuoKeYan;
    Platform::Ref<Platform::Button> btnClose, btnXiuGai, btnUpGrade;
    // Over the upgrade button while the requirements are not met.
    Platform::Ref<Platform::GameObject> btnUpstate;
    Platform::Ref<Platform::Text> userLv, chekuNum, guacheNum;
    Platform::Ref<Platform::GameObject> nextInfoPane;
    Platform::Ref<Platform::Text> showText, buttonText, conditionTitleText;
    std::function<void()> finishAction;

    void Start() override;
    void OnEnable() override;
    void onInit();
    // Writes the next level row (or the founding row) into the texts.
    void onRefresh();
    void onUpGrade();
    void onShowXiuGai();
    void BackButton();
    void Close();
    void onClose();

    // A condition's progress text, green once it is met.
    static std::string ConditionText(const std::string& info, bool met);

private:
    bool started_ = false;
};
