// The headless game: runs the build list from the consent scene on a
// fast-forward clock and prints its timeline (see runner.h).
#include <iostream>
#include <string>
#include <vector>

#include "apps/truckgame/runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return TruckGame::Main(args, std::cin, std::cout, std::cerr);
}
