#pragma once
// A licence-plate text on a vehicle model or in a panel. Every live plate
// text can be redrawn at once when a plate or its colours change.
#include <string>

#include "framework/templates/listed_component.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class LicenseNumberText : public Tarn::Template::ListedComponent<LicenseNumberText> {
public:
    // The label that shows the plate.
    Platform::Ref<Platform::Text> text;
    // The plate shown.
    std::string licenseNumber = "巴A·00001";

    // Shows licenseNumber when a label is set.
    virtual void Reflash();

    // Every live plate text redraws.
    static void ReflashAll();
    // Every live plate text takes the plate and redraws.
    static void SetLicenseNumerAll(const std::string& number);
};
