/*
 * Offers the rate button when the record allows it and opens the store page on a tap. The choice
 * is made once, at start, and a later change of the record is not followed.
 */
#include "publisher/rate_button.h"

#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "publisher/interface_manager.h"
#include "publisher/url_opener.h"

void RateButton::Start() {
    InterfaceManager* manager = InterfaceManager::Instance();
    if (InterfaceManager::IsFakeGame() || !manager || manager->bwInterface().comment_ctrl_switch == 0)
        gameObject()->SetActive(false);
}

void RateButton::ToRate() {
    if (InterfaceManager* manager = InterfaceManager::Instance())
        UrlOpener::Open(manager->bwInterface().comment_download_link);
    // PopupManager::ToShowRate checks the same key, so a tap here also stops its counting.
    Platform::PlayerPrefs::SetInt("HaveRate", 1);
    Platform::PlayerPrefs::Save();
}
