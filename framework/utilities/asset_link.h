#pragma once
// A link to an asset by its resource path, loading it on demand and, when
// asked to, keeping the loaded asset.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/resources.h"

class AssetLink {
public:
    AssetLink() = default;
    explicit AssetLink(std::string path, bool cachesReference = false)
        : path_(std::move(path)), cachesReference_(cachesReference) {}

    const std::string& Path() const { return path_; }
    // Stores a different text; the cached asset, if any, stays.
    void SetPath(const std::string& path);

    bool CachesReference() const { return cachesReference_; }
    // Turning caching off drops the cached asset.
    void SetCachesReference(bool cachesReference);

    // The cached asset when there is one; else the asset loaded from Path
    // (kept when caching is on). Null, with a log line, when the path holds
    // no asset.
    std::shared_ptr<Platform::Asset> Object();
    std::shared_ptr<Platform::Asset> Asset() { return Object(); }
    // Object() when it is a T, else null.
    template <class T>
    std::shared_ptr<T> Asset() {
        return std::dynamic_pointer_cast<T>(Object());
    }

    bool HasCachedReference() const { return asset_ != nullptr; }
    void ClearCachedReference() { asset_.reset(); }

    // Same path and caching flag, without the cached asset.
    AssetLink Clone() const { return AssetLink(path_, cachesReference_); }

    // Links are equal when their paths are.
    bool Equals(const AssetLink& other) const { return path_ == other.path_; }
    bool operator==(const AssetLink& other) const { return Equals(other); }
    size_t GetHashCode() const { return std::hash<std::string>{}(path_); }

private:
    std::string path_;
    bool cachesReference_ = false;
    std::shared_ptr<Platform::Asset> asset_;
};

template <>
struct std::hash<AssetLink> {
    size_t operator()(const AssetLink& link) const noexcept { return link.GetHashCode(); }
};
