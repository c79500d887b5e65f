/*
 * Wakes the hub, starts the city table read and polls a key that pays out currency.
 */
#include "career/data/cn_data_manager.h"

#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "platform/input/input.h"

void CNDataManager::OnWake() {
    SingletonComponent::OnWake();
    // The base call above settles which hub is registered; another one leaves the tables unread.
    if (Instance() != this) return;
    if (cityDataManager) cityDataManager->ReadData();
}

void CNDataManager::Update() {
    if (Platform::Input::GetKeyDown(Platform::KeyCode::B)) {
        CNPlayerDataManager::AddMoney(100000);
        CNPlayerDataManager::AddDiamond(100);
    }
}
