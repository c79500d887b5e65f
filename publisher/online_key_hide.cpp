/*
 * Deactivates its own object at start when the parameter reads 0, the default passed for an absent
 * one.
 */
#include "publisher/online_key_hide.h"

#include "platform/core/game_object.h"
#include "publisher/bw_analyst.h"

void OnlineKeyHide::Start() {
    if (BWAnalyst::GetIntValue(Key, 0) == 0) gameObject()->SetActive(false);
}
