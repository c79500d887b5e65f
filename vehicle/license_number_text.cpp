/*
 * Puts plate strings into their labels, for one plate or for every listed one; a new number has to
 * be stored before the redraw, because Reflash reads it from the object.
 */
#include "vehicle/license_number_text.h"

#include <vector>

void LicenseNumberText::Reflash() {
    if (text) text->SetText(licenseNumber);
}

void LicenseNumberText::ReflashAll() {
    // A redraw may create or remove labels: walk a copy.
    const std::vector<LicenseNumberText*> all = All();
    for (LicenseNumberText* plate : all) plate->Reflash();
}

void LicenseNumberText::SetLicenseNumerAll(const std::string& number) {
    const std::vector<LicenseNumberText*> all = All();
    for (LicenseNumberText* plate : all) {
        plate->licenseNumber = number;
        plate->Reflash();
    }
}
