#pragma once
// SDKJumpButtonManager: the placeholder of the channel's forum button. On
// wake it creates the build's channel button from its template slot under
// itself; at start it hides its own placeholder image.
//
// The slots start with the jump-button templates the channel folder
// registered; scene data may replace them. Only Vivo is created.
#include "platform/core/behaviour.h"
#include "publisher/channel_adapter.h"

class SDKJumpButtonManager : public Platform::Behaviour {
public:
    SDKJumpButtonManager();

    ChannelTemplate Oppo;
    ChannelTemplate Vivo;

    // A copy of the template under this object, named as the template, at
    // local position zero and scale one; nothing for an empty slot.
    void CreateButton(const ChannelTemplate& button);

    void Awake() override;
    void Start() override;
};
