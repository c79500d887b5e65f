#pragma once
// One card of the departments screen: a title with the current and the next
// value of one property of the selected department.
#include "career/data/cn_department_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
}

class DepartmentInfoUnitPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::Text> currentValueText;
    Platform::Ref<Platform::Text> nextValueText;
    // The card's row on the screen: 0 level, 1 headcount, 2 and 3 the
    // department's two effects.
    int ID = 0;

    void SetDepartmentType(CNDepartmentType type);
};
