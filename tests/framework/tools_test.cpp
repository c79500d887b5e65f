/*
 * Checks saving and loading of byte files, by name inside the data folder and by full path, and
 * the random helpers for lists. The file tests work in a temporary folder, and most read the log
 * history as a second result, because a refusal or failure shows both in the return value and as a
 * message. The list tests seed the shared random generator first, so their draws repeat from run
 * to run.
 */
#include "framework/utilities/tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <vector>

#include "framework/utilities/list_extension.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "support/temp_dir.h"

using Platform::Debug;
using Tarn::Utility::ListExtension;
using Tarn::Utility::Tools;

TEST(ToolsTest, SaveLoadAndDelete) {
    TestSupport::TempDir dir;
    EXPECT_TRUE(Tools::fileAccess);
    // Zeros inside and at the end, and 255, show that the content is handled by length and not cut
    // like a C string.
    const Tools::Bytes bytes{0, 1, 2, 255, 0};
    Debug::ClearHistory();
    ASSERT_TRUE(Tools::Save("garage.bin", bytes));
    EXPECT_TRUE(Debug::HistoryContains("path = " + dir.File("garage.bin")));
    EXPECT_EQ(Tools::Load("garage.bin"), bytes);

    ASSERT_TRUE(Tools::Save("garage.bin", Tools::Bytes{}));  // empty file, not none
    ASSERT_TRUE(Tools::Load("garage.bin").has_value());
    EXPECT_TRUE(Tools::Load("garage.bin")->empty());

    // A null value deletes the file, unlike the empty buffer above, which writes one of zero
    // length.
    EXPECT_TRUE(Tools::Save("garage.bin", nullptr));
    EXPECT_FALSE(std::filesystem::exists(dir.File("garage.bin")));
    EXPECT_FALSE(Tools::Load("garage.bin").has_value());
    EXPECT_TRUE(Tools::Save("never-written.bin", nullptr));  // deleting nothing is fine
}

TEST(ToolsTest, NamesOutsideTheDataFolderAreRefused) {
    TestSupport::TempDir dir;
    const Tools::Bytes bytes{1};
    // In a/../../escape.bin the first .. cancels a and the second leaves the folder, so a check of
    // the leading characters alone would miss it.
    for (const char* name : {"../escape.bin", "/tmp/escape.bin", "a/../../escape.bin", ""}) {
        // Cleared for each name, so a message left by the previous one cannot satisfy the check.
        Debug::ClearHistory();
        EXPECT_FALSE(Tools::Save(name, bytes)) << name;
        EXPECT_FALSE(Tools::Load(name).has_value()) << name;
        EXPECT_TRUE(Debug::HistoryContains("outside the data folder")) << name;
    }
    // Both relative names would have landed here, one level above the temporary folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path() / "escape.bin"));
}

TEST(ToolsTest, UnwritableFileLogsAndFails) {
    TestSupport::TempDir dir;
    Debug::ClearHistory();
    // The name stays inside the data folder, so it is not refused as such; it fails because Save
    // does not create the missing subfolder.
    EXPECT_FALSE(Tools::Save("missing-folder/file.bin", Tools::Bytes{1}));
    EXPECT_TRUE(Debug::HistoryContains("cannot create"));
    EXPECT_FALSE(Tools::Load("missing-folder/file.bin").has_value());
}

TEST(ToolsTest, FullPathVariants) {
    TestSupport::TempDir dir;
    const std::string path = dir.File("full.bin");
    Debug::ClearHistory();
    ASSERT_TRUE(Tools::Save2(path, Tools::Bytes{9, 8}));
    // Save logs the path it writes, Save2 does not.
    EXPECT_FALSE(Debug::HistoryContains("path = "));
    EXPECT_EQ(Tools::Load2(path), (Tools::Bytes{9, 8}));
    EXPECT_TRUE(Tools::Save2(path, nullptr));
    EXPECT_FALSE(Tools::Load2(path).has_value());
}

TEST(ListExtensionTest, ShuffleReachesEveryOrderAndKeepsTheItems) {
    Platform::Random::InitState(1234);
    std::set<std::vector<int>> seen;
    // Three items have 6 orders, so 600 shuffles give about 100 of each, and a fair shuffle
    // practically cannot miss one.
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list{1, 2, 3};
        std::vector<int>& result = ListExtension::Shuffle(list);
        // The list is shuffled in place and the same object is returned, not a copy.
        EXPECT_EQ(&result, &list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 6u);  // the unchanged order included

    std::vector<int> empty, single{5};
    ListExtension::Shuffle(empty);
    EXPECT_EQ(ListExtension::Shuffle(single), std::vector<int>{5});
}

TEST(ListExtensionTest, RandomItemAndRemoveRandom) {
    Platform::Random::InitState(99);
    const std::vector<int> list{1, 2, 3, 4};
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(ListExtension::RandomItem(list));
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3, 4}));

    std::vector<int> bag{1, 2, 3};
    // Three removals giving three different values show that an item leaves the bag when it is
    // drawn. The emptied bag is used again below.
    std::set<int> removed;
    while (!bag.empty()) removed.insert(ListExtension::RemoveRandom(bag));
    EXPECT_EQ(removed, (std::set<int>{1, 2, 3}));

    try {
        ListExtension::RandomItem(std::vector<int>{});
        // Reached only if the call returned without throwing.
        ADD_FAILURE() << "empty list accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    try {
        ListExtension::RemoveRandom(bag);
        ADD_FAILURE() << "empty list accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot remove a random item from an empty list");
    }
}
