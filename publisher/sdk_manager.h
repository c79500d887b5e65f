#pragma once
// SDKManager: the SDK start-up manager. It lives for the whole run: on wake
// it creates the build's channel adapter from its template slot, at the end
// of the first frame it logs in to the channel, and in every frame the Menu
// and Home keys open the channel's exit dialog, and so does the back key
// (Escape) when no page of the scene takes it (BackKeyReceiver).
//
// The slots start with the templates the channel folder registered for each
// channel (ChannelAdapter::TemplatesFor); scene data may replace them. Only
// the slot of the build's channel (BWIDManager::channelType; VivoSDK unless
// the app runs as another channel's build) is created.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "publisher/channel_adapter.h"

class SDKManager : public Platform::Behaviour {
public:
    SDKManager();

    static SDKManager* Instance() { return instance_.get(); }

    // The publisher's real-name system (its object is activated by StartAuth).
    Platform::Ref<Platform::Component> authMgr;

    // One adapter template per channel.
    ChannelTemplate BrookwaySDK;
    ChannelTemplate OppoSDK;
    ChannelTemplate VivoSDK;
    ChannelTemplate XiaomiSDK;
    ChannelTemplate HuaweiSDK;
    ChannelTemplate _4399_SDK;
    ChannelTemplate JiuYou;
    ChannelTemplate JuheSDK;
    ChannelTemplate MomoyuSDK;
    ChannelTemplate GameBoxSDK;  // the game box's anti-addiction manager

    // The slot of a channel type (JuheSDK for the aggregated channels).
    const ChannelTemplate& SlotOf(int channelType) const;

    // Creates a copy of the template under the manager, named as the
    // template; nothing for an empty slot.
    void CreateSDK(const ChannelTemplate& sdk);
    // Starts the publisher's real-name system (reached from scene bindings).
    void StartAuth();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Platform::Coroutine LoginAfterFirstFrame();
    static inline Platform::Ref<SDKManager> instance_;
};
