/*
 * Picks logo and head textures by number: a registered resource is used when one loads, otherwise
 * a drawn picture takes its place. Start takes both numbers from DataManager, while SetLogoID
 * changes only this object's number and texture.
 */
#include "vehicle/logo_data_manager.h"

#include <string>

#include "platform/core/resources.h"
#include "platform/text/text_format.h"
#include "vehicle/data_manager.h"
#include "vehicle/logo_pictures.h"

void LogoDataManager::Start() {
    logoID = DataManager::LogoID();
    iconID = DataManager::iconID();
    SetLogoID(logoID);
}

void LogoDataManager::SetLogoID(int id) {
    logoID = id;
    // The materials are shared, so every vehicle model shows the new logo.
    logoTexture = GetTruckTexture(id);
}

std::shared_ptr<Platform::Texture> LogoDataManager::GetTruckTexture(int id) {
    // Ids count from 0, resource names from 1 with two digits: id 0 loads Logo/Truck/01.
    if (auto found = Platform::Resources::Load<Platform::Texture>(Platform::Format("Logo/Truck/{0:00}", id + 1))) return found;
    // Without a registered picture, the drawn one.
    return LogoPictures::Logo(id);
}

std::shared_ptr<Platform::Texture> LogoDataManager::GetUITexture(int id) { return GetTruckTexture(id); }

std::shared_ptr<Platform::Texture> LogoDataManager::GetUIIconTexture(int id) {
    // No zero padding here, unlike the truck logos: id 0 loads Icon/1.
    if (auto found = Platform::Resources::Load<Platform::Texture>("Icon/" + std::to_string(id + 1))) return found;
    return LogoPictures::Head(id);
}
