/*
 * Walks a local list of the live signs and redraws each through its virtual Reflash.
 */
#include "vehicle/bus_path_text.h"

#include <vector>

void BusPathText::ReflashAll() {
    const std::vector<BusPathText*> all = All();
    for (BusPathText* sign : all) sign->Reflash();
}
