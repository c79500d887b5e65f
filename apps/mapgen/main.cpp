// Regenerates the road-network data under data/world/ from the career
// tables. Run by hand after a table changes; the output is committed.
//   mapgen [DATA_DIR]   (default: the source tree's data folder)
#include <cstdio>
#include <string>

#include "apps/mapgen/map_generator.h"

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : TG_SOURCE_DATA_DIR;
    const int n = MapGen::WriteAll(dir);
    std::printf("mapgen: %d files written under %s/world\n", n, dir.c_str());
    return n > 0 ? 0 : 1;
}
