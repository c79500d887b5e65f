#pragma once
// ChannelAdapter: the one object through which the publisher layer reaches
// the store channel of the build (its SDK's login, real-name form, forum
// page, exit dialog and adverts). The build's adapter is a component on the
// channel object; on wake it registers itself as the current adapter, and
// the facades (BWADManager, BWChannelManager) test ChannelAdapter::Current()
// before every forward: without an adapter every facade call does nothing and
// the reward readiness reads false.
//
// The adapter reports back only through the advert facade's three entry
// points: BWADManager::RewardComplete, BWADManager::RewardUnFinishClose and
// BWADManager::BannerClose. Each closed rewarded video produces exactly one
// of the first two.
//
// Creating the build's adapter without naming its class:
//
//   ChannelTemplate sdk = ChannelAdapter::TemplatesFor(BWIDManager::channelType).adapter;
//   if (sdk) {
//       Platform::GameObject* copy = sdk.Instantiate(transform());   // the adapter wakes here
//       copy->SetName(sdk.name);
//   }
//
// The channel folder registers the templates of every channel it holds
// before the first look-up; a test may register its own for a channel type,
// which replaces the built-in one for the rest of the process (register an
// empty template to have no adapter).
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/prefabs.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

// A template of a channel object: its name and the builder of its tree.
struct ChannelTemplate {
    std::string name;
    Platform::Prefabs::Builder build;

    // True for a template that builds something.
    explicit operator bool() const { return static_cast<bool>(build); }
    // A new copy under parent (a root of the active scene when null); its
    // components wake once the whole tree is built. Null for an empty
    // template or a builder that built nothing. The copy keeps whatever name
    // its own components give it; the caller names it.
    Platform::GameObject* Instantiate(Platform::Transform* parent) const;
};

class ChannelAdapter : public Platform::Behaviour {
public:
    // ---- the live adapter ----
    // The adapter that registered itself last, while its object lives; null
    // when none does.
    static ChannelAdapter* Current();
    static bool Exists() { return Current() != nullptr; }

    // ---- what the channel facade calls (BWChannelManager) ----
    virtual void Login() = 0;          // the channel's account login; no result
    virtual void Certification() = 0;  // the channel's real-name form; no result
    virtual void Jump() = 0;           // the channel's forum page; no result
    virtual void ExitGame() = 0;       // the channel's exit dialog: confirming quits the app

    // ---- what the advert facade calls (BWADManager) ----
    virtual void ShowSplash() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitialImage() = 0;
    virtual void ShowInterstitialVideo() = 0;
    // Plays the loaded rewarded video; the caller tests IsRewardReady first.
    virtual void ShowReward() = 0;
    // A rewarded video is loaded and may be shown.
    virtual bool IsRewardReady() const = 0;

    // ---- the channels' templates ----
    struct Templates {
        ChannelTemplate adapter;     // the channel object holding the adapter
        ChannelTemplate jumpButton;  // the channel's forum button (may be empty)
    };
    // Registers (or replaces) the templates of a channel type (the values of
    // BWIDManager::ChannelType).
    static void RegisterChannel(int channelType, Templates templates);
    // The templates of a channel type; empty ones when none is registered.
    static Templates TemplatesFor(int channelType);

protected:
    ChannelAdapter() = default;
    ChannelAdapter(const ChannelAdapter&) = default;
    // The concrete adapter calls this on wake.
    void RegisterAsCurrent();

private:
    static inline Platform::Ref<ChannelAdapter> current_;
};

namespace Channels {
// Registers the templates of the channels this build holds; defined with the
// scenes (scenes/channel_templates.cpp), run once before the first
// registration or look-up.
void RegisterBuildChannels();
}  // namespace Channels
