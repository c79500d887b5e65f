#pragma once
// The game's main in this process, on a data folder whose intro was seen
// (support/intro_seen.h): for the screenshot runs that start as a new
// player but look at the menu, the trip or the shops.
#include <iosfwd>
#include <string>
#include <vector>

#include "apps/truckgame/runner.h"
#include "support/intro_seen.h"

namespace TestSupport {

inline int MainWithIntroSeen(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                             std::ostream& err) {
    StoreIntroSeenFor(args);
    return TruckGame::Main(args, in, out, err);
}

}  // namespace TestSupport
