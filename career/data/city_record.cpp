/*
 * Reads and writes a city's stored values through PlayerPrefs under its Key(). The flag and the
 * refresh hour are cached in the object, while the order list is fetched from the store every
 * time; each setter saves at once.
 */
#include "career/data/city_record.h"

#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"

int CityIdentity::cityIDToInt() const {
    int id = 0;
    if (!Platform::TryParseInt(cityID, id)) return 0;
    return id;
}

std::string CityIdentity::RandomLicenseTitle() const {
    if (licenseLetters.empty()) return province + "A";
    // The size is passed as the upper bound, so the index relies on Range leaving that bound out.
    return province + licenseLetters[Platform::Random::Stream("career").Range(0, static_cast<int>(licenseLetters.size()))];
}

bool CityIdentity::ActiveAtPrice(int32_t price) {
    // Tested before the store, so a free city is active whatever flag is kept for it.
    if (price <= 0) return true;
    if (haveActiveInt == -1) haveActiveInt = Platform::PlayerPrefs::GetInt(Key() + "HaveActive", 0);
    return haveActiveInt != 0;
}

void CityIdentity::StoreActive(bool active) {
    haveActiveInt = active ? 1 : 0;
    Platform::PlayerPrefs::SetInt(Key() + "HaveActive", haveActiveInt);
    Platform::PlayerPrefs::Save();
}

int32_t CityIdentity::LastReflashHour() {
    // -1 means both "not read yet" and "nothing stored", so a city without a stored hour asks the
    // store again at each call until an hour is set.
    if (lastReflashHour == -1) lastReflashHour = Platform::PlayerPrefs::GetInt(Key() + "LastReflashHour", -1);
    return lastReflashHour;
}

void CityIdentity::SetLastReflashHour(int32_t hour) {
    lastReflashHour = hour;
    Platform::PlayerPrefs::SetInt(Key() + "LastReflashHour", hour);
    Platform::PlayerPrefs::Save();
}

std::string CityIdentity::TaskDataString() const { return Platform::PlayerPrefs::GetString(Key() + "Task", ""); }

void CityIdentity::SetTaskDataString(const std::string& text) {
    Platform::PlayerPrefs::SetString(Key() + "Task", text);
    Platform::PlayerPrefs::Save();
}
