/*
 * Polls PlayerXPManager and writes its figures to the bar, level number and caption, skipping
 * widgets that are not assigned.
 */
#include "menus/player_xp_pane.h"

#include "career/data/player_xp_manager.h"
#include "platform/text/text_format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void PlayerXPPane::Reflash() {
    PlayerXPManager* xp = PlayerXPManager::Instance();
    if (!xp) return;
    const float have = xp->CurrentLevelXP();
    const float need = xp->CurrentLevelNeedXP();
    if (xpBar) xpBar->SetFillAmount(have / need);
    if (levelText) levelText->SetText(Platform::Format("{0}", xp->CurrentLevel()));
    // The casts drop fractions: 99.9 of 250 reads "99/250".
    if (barText)
        barText->SetText(Platform::Format("{0}/{1}", static_cast<int>(have), static_cast<int>(need)));
}
