/*
 * Chooses the sprite once, in Start; any language but "English" gives cnSprite, and later language
 * changes are not followed.
 */
#include "framework/localization/auto_localization_image.h"

#include "framework/localization/localization_table.h"
#include "platform/ui/image.h"

void AutoLocalizationImage::Start() {
    image = GetComponent<Platform::Image>();
    if (!image) return;
    image->SetSprite(LocalizationTable::CurrentLanguage() == "English" ? enSprite : cnSprite);
}
