/*
 * Stores a trailer body's owned flag; a body priced 0 or less stays owned whatever SetHaveBuy has
 * written.
 */
#include "vehicle/truck_body_config.h"

#include "platform/storage/save_store.h"

bool TruckBodyConfig::HaveBuy() const {
    if (payValue <= 0) return true;
    return Platform::SaveStore::Load<bool>("TruckHaveBuy" + id, false);
}

void TruckBodyConfig::SetHaveBuy(bool owned) { Platform::SaveStore::Save("TruckHaveBuy" + id, owned); }
