/*
 * Loads an asset by path on demand; a kept asset is returned first, without consulting the path
 * again.
 */
#include "framework/utilities/asset_link.h"

#include "platform/core/debug.h"

void AssetLink::SetPath(const std::string& path) {
    if (path != path_) path_ = path;
}

void AssetLink::SetCachesReference(bool cachesReference) {
    if (cachesReference == cachesReference_) return;
    cachesReference_ = cachesReference;
    if (!cachesReference_) asset_.reset();
}

std::shared_ptr<Platform::Asset> AssetLink::Object() {
    if (asset_) return asset_;
    std::shared_ptr<Platform::Asset> loaded = Platform::Resources::Load(path_);
    // A failed load stores nothing, so the next call tries the path again.
    if (!loaded) {
        Platform::Debug::LogWarning("AssetLink: no asset at \"" + path_ + "\"");
        return nullptr;
    }
    if (cachesReference_) asset_ = loaded;
    return loaded;
}
