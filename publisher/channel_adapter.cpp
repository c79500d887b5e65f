/*
 * Keeps one process-wide table from channel type to templates, builds object trees from those
 * templates, and remembers the adapter that registered last. Registering and looking up both load
 * the build's own channels first, so neither depends on start-up order.
 */
#include "publisher/channel_adapter.h"

#include <map>

#include "platform/core/debug.h"
#include "platform/core/engine.h"

namespace {

std::map<int, ChannelAdapter::Templates>& Registry() {
    static std::map<int, ChannelAdapter::Templates> registry;
    return registry;
}

// The channel folder's own templates go in first, so that a later
// registration (a test's) replaces them instead of being replaced.
void EnsureBuildChannels() {
    static bool registered = false;
    if (registered) return;
    // Set before the call, because a RegisterChannel made from inside it comes back here and must
    // return at once instead of recursing.
    registered = true;
    Channels::RegisterBuildChannels();
}

}  // namespace

Platform::GameObject* ChannelTemplate::Instantiate(Platform::Transform* parent) const {
    if (!build) return nullptr;
    Platform::Engine::BuildScope scope;
    Platform::GameObject* root = nullptr;
    try {
        root = build(parent);
    } catch (const std::exception& ex) {
        // A builder that throws leaves root null, so the caller must test the result as it would
        // for an empty template.
        Platform::Debug::LogError("channel template " + name + " failed to build: " + ex.what());
    }
    return root;
}

ChannelAdapter* ChannelAdapter::Current() { return current_.get(); }

void ChannelAdapter::RegisterAsCurrent() { current_ = this; }

void ChannelAdapter::RegisterChannel(int channelType, Templates templates) {
    EnsureBuildChannels();
    Registry()[channelType] = std::move(templates);
}

ChannelAdapter::Templates ChannelAdapter::TemplatesFor(int channelType) {
    EnsureBuildChannels();
    auto it = Registry().find(channelType);
    return it == Registry().end() ? Templates{} : it->second;
}
