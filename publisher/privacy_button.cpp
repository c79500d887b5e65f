/*
 * Opens one of two configured pages on a tap, chosen by privacyType.
 */
#include "publisher/privacy_button.h"

#include "publisher/bw_id_config.h"
#include "publisher/url_opener.h"

void PrivacyButton::TouchButton() {
    if (privacyType == 0)
        UrlOpener::Open(BWIDConfig::PrivacyURL);
    else if (privacyType == 1)
        UrlOpener::Open(BWIDConfig::UserURL);
}
