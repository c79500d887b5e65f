/*
 * Start has to record the resting x before ToShow moves the pane, because ToBack slides it to that
 * value.
 */
#include "framework/popups/tip_panel.h"

#include "framework/localization/localization_table.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void TipPanel::Start() {
    if (pane) oldX = pane->transform()->localPosition().x;
}

void TipPanel::ToShow(const std::string& content, float backDelay) {
    if (showText) showText->SetText(LocalizationTable::GetText(content));
    if (!pane) return;
    // The callback holds a Ref, so a panel destroyed during the slide is skipped; backDelay counts
    // from the slide's end.
    Platform::Ref<TipPanel> self = this;
    Platform::DOLocalMoveX(pane->transform(), 0.0f, 0.3f)
        .SetEase(Platform::Ease::OutBack)
        .OnComplete([self, backDelay] {
            if (TipPanel* panel = self.get()) panel->Invoke(&TipPanel::ToBack, backDelay);
        });
}

void TipPanel::ToBack() {
    if (pane) Platform::DOLocalMoveX(pane->transform(), oldX, 0.3f).SetEase(Platform::Ease::Linear);
}
