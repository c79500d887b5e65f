/*
 * Reads the stored city number on wake and uses it as an index into the sprite list.
 */
#include "framework/utilities/random_image_list.h"

#include "platform/core/math.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"

namespace {
// The bus-line map's last selected city (its key-value store entry).
int LastSelectCityID() { return Platform::PlayerPrefs::GetInt("LastSelectCityID", 0); }
}  // namespace

void RandomImageList::Awake() {
    if (!image) image = GetComponent<Platform::Image>();
    if (!image || randomList.empty()) return;
    // With 3 sprites, a stored 7 gives index 2 and -1 gives 0; the empty check above keeps the
    // upper bound from becoming -1.
    int index = Platform::Mathf::Clamp(LastSelectCityID(), 0, static_cast<int>(randomList.size()) - 1);
    image->SetSprite(randomList[static_cast<size_t>(index)]);
}
