/*
 * Keeps a driver's energy and owned flag under keys built from keyID, which must therefore be set
 * before the first read.
 */
#include "vehicle/driver_data.h"

#include <algorithm>

#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"

float DriverData::Engrgy() {
    if (pEngrgy <= -100.0f) pEngrgy = Platform::SaveStore::Load<float>(Key() + "Energy", kMaxEngrgy);
    return pEngrgy;
}

void DriverData::SetEngrgy(float value) {
    // max(0, min(v, 100)) also takes a NaN to 0.
    pEngrgy = std::max(0.0f, std::min(value, kMaxEngrgy));
    Platform::SaveStore::Save(Key() + "Energy", pEngrgy);
}

bool DriverData::HaveBuy() const {
    // A free driver never reaches the store, so SetHaveBuy(false) does not take it away.
    if (needCoin <= 0) return true;
    return Platform::PlayerPrefs::GetInt(Key() + "HaveBuy", 0) != 0;
}

void DriverData::SetHaveBuy(bool owned) {
    Platform::PlayerPrefs::SetInt(Key() + "HaveBuy", owned ? 1 : 0);
    Platform::PlayerPrefs::Save();
}
