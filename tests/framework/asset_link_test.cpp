/*
 * Checks when an asset link goes back to the resource registry and when it answers from its own
 * cached reference. The fixture registers one material under a fixed path, and the tests compare
 * the object returned and the growth of the registry's load count. The remaining cases cover typed
 * access, missing assets, copying, equality, hashing and a changed path.
 */
#include "framework/utilities/asset_link.h"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>

#include "platform/core/debug.h"
#include "platform/core/material.h"

using Platform::Debug;
using Platform::Resources;

namespace {

class AssetLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        material_ = std::make_shared<Platform::Material>("Body");
        Resources::Register(kPath, material_);
    }
    // The registry is reached through static calls and outlives the fixture, so the entry is
    // removed after each test.
    void TearDown() override { Resources::Unregister(kPath); }

    static constexpr const char* kPath = "Tests/AssetLink/Body";
    std::shared_ptr<Platform::Material> material_;
};

}  // namespace

TEST_F(AssetLinkTest, WithoutCachingEveryCallLoads) {
    AssetLink link(kPath);
    // The counter is shared by the whole process, so only differences from this starting value
    // mean anything.
    const int before = Resources::LoadCount();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(link.Object(), material_);
    EXPECT_EQ(Resources::LoadCount() - before, 3);
    EXPECT_FALSE(link.HasCachedReference());
}

TEST_F(AssetLinkTest, CachingLoadsOnceUntilTurnedOff) {
    AssetLink link(kPath, true);
    const int before = Resources::LoadCount();
    EXPECT_EQ(link.Object(), material_);
    EXPECT_EQ(link.Asset(), material_);
    EXPECT_EQ(Resources::LoadCount() - before, 1);

    link.SetCachesReference(true);  // same value: the cache stays
    link.Object();
    EXPECT_EQ(Resources::LoadCount() - before, 1);

    link.SetCachesReference(false);  // on -> off drops it
    EXPECT_FALSE(link.HasCachedReference());
    link.Object();
    EXPECT_EQ(Resources::LoadCount() - before, 2);

    link.SetCachesReference(true);
    link.Object();
    link.ClearCachedReference();
    link.Object();
    // Two loads so far, a third because switching caching back on starts empty, and a fourth after
    // the explicit clear.
    EXPECT_EQ(Resources::LoadCount() - before, 4);
}

TEST_F(AssetLinkTest, TypedAccessAndMissingAssets) {
    AssetLink link(kPath, true);
    EXPECT_EQ(link.Asset<Platform::Material>(), material_);
    // The cached object is a material, so asking for another type yields null, not a miscast
    // pointer.
    EXPECT_EQ(link.Asset<Platform::TextAsset>(), nullptr);

    // Emptied first so that the message found below can only come from this test.
    Debug::ClearHistory();
    AssetLink missing("Tests/AssetLink/Nothing", true);
    const int before = Resources::LoadCount();
    EXPECT_EQ(missing.Object(), nullptr);
    EXPECT_EQ(missing.Object(), nullptr);  // nothing cached: tried again
    EXPECT_EQ(Resources::LoadCount() - before, 2);
    EXPECT_TRUE(Debug::HistoryContains("Tests/AssetLink/Nothing"));
}

TEST_F(AssetLinkTest, CloneEqualityAndHash) {
    AssetLink link(kPath, true);
    link.Object();
    const AssetLink copy = link.Clone();
    EXPECT_EQ(copy.Path(), link.Path());
    EXPECT_TRUE(copy.CachesReference());
    EXPECT_FALSE(copy.HasCachedReference());
    EXPECT_TRUE(copy.Equals(link));
    EXPECT_TRUE(AssetLink(kPath, false) == link);  // the flag does not count
    EXPECT_FALSE(AssetLink("Other") == link);
    EXPECT_EQ(copy.GetHashCode(), link.GetHashCode());
    // Link holds a cached object and copy does not, yet they collapse into one entry: three
    // inserted, two kept.
    std::unordered_set<AssetLink> set{link, copy, AssetLink("Other")};
    EXPECT_EQ(set.size(), 2u);
}

TEST_F(AssetLinkTest, ChangingThePathKeepsTheCachedAsset) {
    AssetLink link(kPath, true);
    link.Object();
    link.SetPath("Tests/AssetLink/Elsewhere");
    EXPECT_EQ(link.Path(), "Tests/AssetLink/Elsewhere");
    // Nothing is registered here under the new path, so the material can only come from the cache.
    EXPECT_EQ(link.Object(), material_);
}
