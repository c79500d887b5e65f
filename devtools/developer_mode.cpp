/*
 * Honours the stored developer choice only where TG_DEVELOPER is exactly "1", reading the
 * environment and the store afresh at each query.
 */
#include "devtools/developer_mode.h"

#include <cstdlib>
#include <cstring>

#include "platform/storage/player_prefs.h"

namespace DeveloperMode {

bool Available() {
    const char* on = std::getenv("TG_DEVELOPER");
    return on && std::strcmp(on, "1") == 0;
}

bool On() { return Available() && Platform::PlayerPrefs::GetInt(kKey, 0) == 1; }

void Set(bool on) { Platform::PlayerPrefs::SetInt(kKey, on ? 1 : 0); }

}  // namespace DeveloperMode
