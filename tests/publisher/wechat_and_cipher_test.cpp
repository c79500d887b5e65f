/*
 * Runs the WeChat login against a scripted HTTP client, and checks the text cipher on its own
 * without the engine. A login goes from a code to a token request, then a profile request, then
 * the avatar download. The fixture scripts the token reply once, while each test scripts the
 * profile and avatar replies before it logs in. Results are read back through the static getters
 * of WechatManager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/http/fake_http_client.h"
#include "platform/http/http_client.h"
#include "platform/storage/player_prefs.h"
#include "publisher/aes.h"
#include "publisher/game_settings.h"
#include "publisher/wechat_manager.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using namespace Platform;

namespace wechat_and_cipher_test {

class WeChatLogin : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The first test expects no profile before its login, so preferences left by an earlier
        // test must not show through.
        PlayerPrefs::Reload();
        fake = std::make_shared<FakeHttpClient>();
        // The fake goes in before the manager exists, so no request can reach the real network.
        Http::SetClient(fake);
        host = "https://" + GameSettings::Text("wechat.host");
        fake->Script(host + "/sns/oauth2/access_token",
                     FakeHttpClient::Ok(R"({"access_token":"tok-123456","openid":"oid-1","unionid":"u-1"})"));
        mgr = GameObject::Create("WechatManager")->AddComponent<WechatManager>();
        Frame();
    }
    void TearDown() override {
        Http::SetClient(nullptr);
        EngineTest::TearDown();
    }
    // The avatar is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    // UserInfo(2, "x") replies with headimgurl "x" and sex 2.
    void UserInfo(int sex, const std::string& avatar) {
        fake->SetScript(host + "/sns/userinfo",
                        {FakeHttpClient::Ok(R"({"nickname":"小王","headimgurl":")" + avatar + R"(","sex":)" +
                                            std::to_string(sex) + "}")});
    }
    TestSupport::TempDir dir{"tg-wechat-"};
    std::shared_ptr<FakeHttpClient> fake;
    std::string host;
    WechatManager* mgr = nullptr;
};

TEST_F(WeChatLogin, TheCodeIsExchangedWithTheSecretOfTheSettingsAndTheProfileStored) {
    EXPECT_EQ(WechatManager::UserSex(), 1) << "without a login";
    EXPECT_FALSE(WechatManager::HaveGetUserInfo());
    fake->Script("https://thirdwx.qlogo.cn/", FakeHttpClient::Ok("PNGDATA"));
    // A reported 2 or 0 is stored as 0. The 1 comes last because it is also the value without a
    // login: after a stored 0 it proves that the login wrote it.
    struct Case {
        int reported, stored;
    } cases[] = {{2, 0}, {0, 0}, {1, 1}};
    for (const Case& c : cases) {
        UserInfo(c.reported, "https://thirdwx.qlogo.cn/mmopen/a.png");
        mgr->WXLogSuccess("code-9");
        // Gives the chained requests time to finish before the result is read.
        Seconds(0.5);
        EXPECT_EQ(WechatManager::UserSex(), c.stored) << c.reported;
    }
    // The first request of the first login. Its fields are compared in order, and the next test
    // relies on the secret being at index 1.
    const HttpRequest& exchange = fake->Requests()[0];
    EXPECT_EQ(exchange.url, host + "/sns/oauth2/access_token");
    EXPECT_EQ(exchange.query,
              (HttpFields{{"appid", GameSettings::Text("wechat.appId")},
                          {"secret", GameSettings::Text("wechat.appSecret")},
                          {"code", "code-9"},
                          {"grant_type", "authorization_code"}}));
    EXPECT_EQ(WechatManager::UserName(), "小王");
    EXPECT_TRUE(WechatManager::HaveGetUserInfo());
    EXPECT_EQ(WechatManager::GetHeadTexture(), "PNGDATA");
    for (const std::string& line : Debug::History()) {
        EXPECT_EQ(line.find(GameSettings::Text("wechat.appSecret")), std::string::npos) << line;
        EXPECT_EQ(line.find("tok-123456"), std::string::npos) << line;
    }
}

TEST_F(WeChatLogin, SecretsAndAvatarAddressesAreCheckedBeforeUse) {
    mgr->WXSendSercret("http://evil.example/");
    mgr->WXLogSuccess("c");
    Seconds(0.2);
    EXPECT_EQ(fake->Requests()[0].query[1].second, GameSettings::Text("wechat.appSecret")) << "not replaced";

    // Only https with exactly this host passes. The longer host that merely starts with it and the
    // address with a user part are both refused.
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://thirdwx.qlogo.cn/mmopen/a.png", true},
        {"http://thirdwx.qlogo.cn/mmopen/a.png", false},
        {"https://evil.example.com/a.png", false},
        {"https://thirdwx.qlogo.cn.evil.example/a.png", false},
        {"https://user@thirdwx.qlogo.cn/a.png", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(WechatManager::AvatarAllowed(c.url), c.allowed) << c.url;

    // A too large avatar is dropped.
    fake->Script("https://thirdwx.qlogo.cn/", FakeHttpClient::Ok(std::string(3 * 1024 * 1024, 'x')));
    UserInfo(1, "https://thirdwx.qlogo.cn/big.png");
    mgr->WXLogSuccess("c2");
    Seconds(0.5);
    // The host is allowed, so the 3,145,728 bytes alone cause the drop. The address is still
    // stored, which the last check needs.
    EXPECT_EQ(WechatManager::GetHeadTexture(), "");
    // An unreadable reply keeps the stored profile as it was.
    fake->SetScript(host + "/sns/userinfo", {FakeHttpClient::Ok("<html>")});
    mgr->WXLogSuccess("c3");
    Seconds(0.5);
    EXPECT_EQ(WechatManager::HeadURL(), "https://thirdwx.qlogo.cn/big.png");
}

// The lengths sit around the 32-byte block, and the last text mixes multi-byte characters with
// ones special to URLs and Base64.
TEST(TextCipher, RoundTripsEveryTextInWholeBlocks) {
    for (std::string text : {std::string(), std::string("a"), std::string(31, 'b'), std::string(32, 'c'),
                             std::string("卡车巴士模拟 ^|^ = & +/")}) {
        std::string cipher = AES::encrypt(text);
        ASSERT_EQ(AES::decrypt(cipher), text) << text;
        // The cipher text is URL-escaped Base64, so the escaping comes off first.
        auto raw = AES::FromBase64(Http::UnEscapeURL(cipher));
        ASSERT_TRUE(raw);
        EXPECT_EQ(raw->size() % 32, 0u) << "256-bit blocks";
        // At least one byte is added, so 31 bytes can fit one block while 32 need a second, giving
        // 64.
        EXPECT_GE(raw->size(), text.size() + 1);
    }
    EXPECT_NE(AES::encrypt("same"), AES::encrypt("other"));
    // Another vector gives another text; a damaged text does not decrypt.
    std::string key = GameSettings::Text("cipher.key");
    EXPECT_NE(AES::EncryptBytes({1, 2, 3}, key, std::string(32, 'a')), AES::EncryptBytes({1, 2, 3}, key, std::string(32, 'b')));
    EXPECT_FALSE(AES::decrypt("not%20base64!"));
    // Valid Base64 of one whole block, so the refusal comes from the decrypted content, not from
    // the encoding or length.
    EXPECT_FALSE(AES::decrypt(AES::Base64(std::vector<uint8_t>(32, 7))));
}

}  // namespace wechat_and_cipher_test
