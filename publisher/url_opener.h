#pragma once
// UrlOpener: opens a link in the system browser. There is no browser here:
// the link is logged ("OpenURL " + link), kept for the run and raised on
// opened, so tests and the headless runner can see where the player was
// sent.
#include <string>
#include <vector>

#include "platform/core/event.h"

class UrlOpener {
public:
    static void Open(const std::string& url);
    // Links opened in this run, in order (cleared at every engine start).
    static const std::vector<std::string>& Opened();
    static std::string LastOpened();
    // Its handlers outlive engine runs.
    static inline Platform::Event<const std::string&> opened;
};
