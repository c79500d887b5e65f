/*
 * Shows the service address under a heading in a popup.
 */
#include "publisher/feed_back_button.h"

#include "framework/popups/pop_up_panel.h"

void FeedBackButton::TouchButton() { PopUpPanel::Show("客服邮箱：\n" + ServiceEmail, nullptr, "确定"); }
