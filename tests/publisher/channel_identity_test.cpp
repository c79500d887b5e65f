/*
 * Checks how the build's channel number becomes a name and how that name leads to the identifiers.
 * The number 8 gives "Vivo", which is used both in the resource path Android/Vivo and as the name
 * of the object inside that JSON file. Getters read the file anew at each call, so replacing the
 * registered resource changes the next answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/resources.h"
#include "publisher/bw_id_config.h"
#include "publisher/bw_id_manager.h"
#include "publisher/sdk_pos_config.h"
#include "startup_fixture.h"

using namespace Platform;

namespace channel_identity_test {

using ChannelIdentity = StartupTest::StartupTest;

TEST_F(ChannelIdentity, TheBuildsChannelIsVivoByName) {
    EXPECT_EQ(BWIDManager::channelType, 8);
    EXPECT_EQ(BWIDManager::ChannelID(), "Vivo");
    EXPECT_EQ(BWIDManager::NameOf(static_cast<int>(BWIDManager::ChannelType::_4399)), "_4399");
    EXPECT_EQ(BWIDManager::NameOf(20), "Ios_Juhe");
    // 20 still has a name, while 21 has none and answers with its own digits.
    EXPECT_EQ(BWIDManager::NameOf(21), "21");
    EXPECT_EQ(SdkPosConfig::FilePath(), "Android/Vivo");
}

TEST_F(ChannelIdentity, TheShippedIdentifierFileHoldsEveryKeyThatIsRead) {
    // The keys of the analytics service, both advert networks and the adapter.
    for (const char* key : {"UmengID", "c_AppID", "c_Banner", "c_Splash", "c_Inter", "c_Reward", "u_AppID",
                            "u_Banner", "u_Splash", "u_Inter", "u_Inter_Video", "u_Reward", "AppID", "Splash",
                            "Banner", "Interstitial_Video", "Interstitial_Image", "Reward"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(BWIDConfig::GetData(key).empty());
    }
    // A failed lookup leaves a line in the log, so a quiet history confirms that the keys above
    // were found in the file.
    EXPECT_FALSE(Debug::HistoryContains("BWIDConfig"));
    EXPECT_EQ(BWIDManager::UmengID(), BWIDConfig::GetData("UmengID"));
    EXPECT_EQ(BWIDManager::UnionIntersititialVideoID(), BWIDConfig::GetData("u_Inter_Video"));
    EXPECT_EQ(BWIDManager::PangleRewardID(), BWIDConfig::GetData("c_Reward"));
}

TEST_F(ChannelIdentity, ABrokenIdentifierFileReadsEmptyWithALogLine) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The cases fail at three depths: the channel's object lacks the key, the file lacks the
    // channel's object, and the text does not parse.
    const Case cases[] = {
        {R"({"Vivo":{"AppID":"1"}})", "has no key \"UmengID\""},
        {R"({"Oppo":{"UmengID":"1"}})", "has no object \"Vivo\""},
        {"{broken", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so a message left by the one before cannot satisfy the check.
        Debug::ClearHistory();
        auto asset = std::make_shared<TextAsset>();
        asset->text = c.text;
        Resources::Register("Android/Vivo", asset);
        EXPECT_EQ(BWIDManager::UmengID(), "");
        EXPECT_TRUE(Debug::HistoryContains(c.logged));
    }
    // Read anew on every call: the file's current text counts.
    auto asset = std::make_shared<TextAsset>();
    asset->text = R"({"Vivo":{"UmengID":"replaced"}})";
    Resources::Register("Android/Vivo", asset);
    EXPECT_EQ(BWIDManager::UmengID(), "replaced");
    // The registered asset merely lay over the shipped file. Removing it brings the shipped
    // identifiers back, for the check below and for later tests.
    Resources::Unregister("Android/Vivo");
    EXPECT_EQ(BWIDManager::UmengID(), "000000000000000000000000");
}

}  // namespace channel_identity_test
