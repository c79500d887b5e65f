#include <gtest/gtest.h>

#include <string>

#include "platform/core/application.h"
#include "platform/input/input.h"
#include "channels/simulated_channel.h"
#include "platform/java/simulated_activity.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/ui.h"
#include "publisher/bw_channel_manager.h"
#include "publisher/bw_id_config.h"
#include "publisher/bw_sdk_canvas.h"
#include "publisher/privacy_canvas.h"
#include "publisher/privacy_pop_up.h"
#include "publisher/remove_if_exist.h"
#include "publisher/sdk_jump_button_manager.h"
#include "publisher/sdk_manager.h"
#include "publisher/url_opener.h"
#include "scenes/privacy_pop_up_prefab.h"
#include "startup_fixture.h"

using namespace Platform;
using StartupTest::RecordingAdapter;

namespace sdk_start_up_test {

// ---- the SDK start-up manager ----

class SDKStartUp : public StartupTest::StartupTest {
protected:
    SDKManager* SpawnManager() {
        Engine::BuildScope scope;
        return GameObject::Create("SDKManager")->AddComponent<SDKManager>();
    }
};

TEST_F(SDKStartUp, CreatesTheBuildChannelsAdapterOnWakeAndLogsInAtTheEndOfTheFirstFrame) {
    UseRecordingAdapter();
    SDKManager* manager = SpawnManager();

    ASSERT_TRUE(ChannelAdapter::Exists()) << "the adapter wakes with the manager";
    GameObject* copy = ChannelAdapter::Current()->gameObject();
    EXPECT_EQ(copy->name(), "TestSdkMgr") << "named as its template";
    EXPECT_EQ(copy->transform()->parent(), manager->transform());
    EXPECT_TRUE(manager->gameObject()->isPersistent());
    EXPECT_EQ(SDKManager::Instance(), manager);
    EXPECT_TRUE(Debug::HistoryContains("****************SDKNameTestSdkMgr"));
    EXPECT_TRUE(Debug::HistoryContains("****************SDKNameFinishTestSdkMgr"));

    EXPECT_EQ(RecordingAdapter::Count("Login"), 0);
    Frame();
    EXPECT_EQ(RecordingAdapter::Count("Login"), 1) << "at the end of the first frame";
    Frame(10);
    EXPECT_EQ(RecordingAdapter::Count("Login"), 1) << "once";
}

TEST_F(SDKStartUp, AnEmptySlotCreatesNothingAndLogsNothing) {
    UseRecordingAdapter();
    ChannelAdapter::RegisterChannel(BWIDManager::channelType, {});
    SpawnManager();
    Frame(3);
    EXPECT_FALSE(ChannelAdapter::Exists());
    EXPECT_FALSE(Debug::HistoryContains("****************SDKName"));
    // Login and exit without an adapter are silent.
    Input::InjectKeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(RecordingAdapter::Calls().empty());
}

TEST_F(SDKStartUp, MenuEscapeAndHomeOpenTheExitDialogInEveryScene) {
    UseRecordingAdapter();
    SceneManager::SetBuildList({{"First", [this](Scene) { SpawnManager(); }},
                                {"Other", [](Scene) { GameObject::Create("Panel"); }}});
    SceneManager::LoadScene("First");
    Frame();
    for (KeyCode key : {KeyCode::Menu, KeyCode::Escape, KeyCode::Home}) {
        SCOPED_TRACE(Input::KeyName(key));
        RecordingAdapter::Calls().clear();
        Input::InjectKeyDown(key);
        Frame(3);  // held down: only the frame it went down counts
        EXPECT_EQ(RecordingAdapter::Count("ExitGame"), 1);
        Input::InjectKeyUp(key);
        Frame();
    }

    SceneManager::LoadScene("Other");
    Frame();
    RecordingAdapter::Calls().clear();
    Input::InjectKeyPress(KeyCode::Escape);
    Frame(2);
    EXPECT_EQ(RecordingAdapter::Count("ExitGame"), 1) << "the manager outlives its scene";
    Input::InjectKeyPress(KeyCode::Space);
    Frame(2);
    EXPECT_EQ(RecordingAdapter::Count("ExitGame"), 1);
}

TEST_F(SDKStartUp, EscapeReachesTheBuildAdaptersExitDialogOnTheJavaSide) {
    ASSERT_TRUE(ChannelAdapter::TemplatesFor(BWIDManager::channelType).adapter)
        << "the channel folder registers the build's adapter";
    SpawnManager();
    Frame();
    EXPECT_EQ(SimulatedActivity::CallCount("loginVivoAccount"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("ExitGame"), 0);

    Input::InjectKeyPress(KeyCode::Escape);
    Frame();
    EXPECT_EQ(SimulatedActivity::CallCount("ExitGame"), 1);
    ASSERT_TRUE(Channels::SimulatedChannel::Current()->exitDialogOpen());
    ASSERT_TRUE(Channels::SimulatedChannel::Current()->AnswerExit(true));
    Frame(2);
    EXPECT_TRUE(Application::isQuitting()) << "confirming the channel's dialog quits";
}

TEST_F(SDKStartUp, CertificationIsOfferedOncePerRun) {
    UseRecordingAdapter();
    SpawnManager();
    BWChannelManager::CertificationOneTime();
    BWChannelManager::CertificationOneTime();
    BWChannelManager::Jump();
    EXPECT_EQ(RecordingAdapter::Count("Certification"), 1);
    EXPECT_EQ(RecordingAdapter::Count("Jump"), 1);

    Engine::Init();  // the next start of the app
    UseRecordingAdapter();
    SpawnManager();
    BWChannelManager::CertificationOneTime();
    EXPECT_EQ(RecordingAdapter::Count("Certification"), 2);
}

TEST_F(SDKStartUp, StartAuthActivatesTheRealNameSystem) {
    SDKManager* manager = SpawnManager();
    GameObject* auth = GameObject::Create("AuthMgr");
    auto* marker = auth->AddComponent<TestSupport::Recorder>();
    auth->SetActive(false);
    manager->authMgr = marker;
    manager->StartAuth();
    EXPECT_TRUE(auth->activeSelf());
}

// ---- the consent gate ----

// A consent scene stand-in (build index 0: the gate canvas and the SDK
// canvas with its popup) and the loading scene it leaves for (index 1).
class ConsentGate : public StartupTest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        SceneManager::SetBuildList({{"ConsentStandIn",
                                     [this](Scene) {
                                         GameObject* go = GameObject::CreateWith<RectTransform>("PrivacyCanvas");
                                         canvas = go->AddComponent<Canvas>();
                                         go->AddComponent<PrivacyCanvas>();
                                         sdkCanvas = ::Scenes::BuildPrivacyPopUp();
                                     }},
                                    {"LoadingStandIn", [](Scene) { GameObject::Create("LoadingMenu"); }}});
    }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }

    Ref<Canvas> canvas;
    Ref<BWSDKCanvas> sdkCanvas;
};

TEST_F(ConsentGate, StoredConsentLoadsTheLoadingSceneInTheFirstStartStep) {
    for (int stored : {1, 7, -3}) {
        SCOPED_TRACE(stored);
        Engine::Init();
        PrivacyPopUp::SetHaveAgree(stored);  // any non-zero value is consent
        SceneManager::LoadScene("ConsentStandIn");
        EXPECT_FALSE(canvas->enabled()) << "disabled on wake";
        Frame();
        EXPECT_EQ(Active(), "LoadingStandIn");
    }
}

TEST_F(ConsentGate, WaitsForConsentAndATapOnAgreeStoresItAtOnce) {
    SceneManager::LoadScene("ConsentStandIn");
    Seconds(5.0);
    EXPECT_EQ(Active(), "ConsentStandIn") << "no time limit";
    EXPECT_TRUE(canvas->enabled());

    ASSERT_TRUE(UIDriver::TapText("同意")) << UIDriver::lastError();
    EXPECT_EQ(PlayerPrefs::GetInt("HavePrivacty", 0), 1) << "stored by the tap";
    EXPECT_TRUE(PrivacyPopUp::isAgree);
    EXPECT_FALSE(sdkCanvas->privacyPopUp->gameObject()->activeSelf());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("HavePrivacty", 0), 1) << "durable once the tap returned";
    EXPECT_FALSE(PlayerPrefs::HasKey("HavePrivacy")) << "the native notice's key is another one";

    // The gate sees it at the end of the next frame; the load lands in the frame after.
    Frame();
    EXPECT_EQ(Active(), "ConsentStandIn");
    Frame();
    EXPECT_EQ(Active(), "LoadingStandIn");
}

TEST_F(ConsentGate, DeclineQuitsAndTheLinksOpenThePublishersPages) {
    SceneManager::LoadScene("ConsentStandIn");
    Frame();
    ASSERT_TRUE(UIDriver::TapText("《隐私政策》")) << UIDriver::lastError();
    ASSERT_TRUE(UIDriver::TapText("《用户协议》")) << UIDriver::lastError();
    EXPECT_EQ(UrlOpener::Opened(), (std::vector<std::string>{BWIDConfig::PrivacyURL, BWIDConfig::UserURL}));
    EXPECT_FALSE(Application::isQuitting());

    ASSERT_TRUE(UIDriver::TapText("不同意")) << UIDriver::lastError();
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(PrivacyPopUp::HaveAgree(), 0);
}

TEST_F(ConsentGate, ShowOpensTheClosedPopupOnlyWithoutStoredConsent) {
    PrivacyPopUp::Show();  // no SDK canvas: nothing
    EXPECT_FALSE(PrivacyPopUp::isAgree);

    BWSDKCanvas* closed = ::Scenes::BuildPrivacyPopUp(nullptr, false);
    Frame();
    GameObject* popup = closed->privacyPopUp->gameObject();
    EXPECT_FALSE(popup->activeSelf());
    PrivacyPopUp::Show();
    EXPECT_TRUE(popup->activeSelf());

    popup->SetActive(false);
    PrivacyPopUp::SetHaveAgree(1);
    PrivacyPopUp::Show();
    EXPECT_FALSE(popup->activeSelf()) << "consent stored: only ToAgree";
    EXPECT_TRUE(PrivacyPopUp::isAgree);
}

// ---- small components ----

TEST_F(SDKStartUp, RemoveIfExistLetsTheFirstObjectOfANameWinForTheWholeRun) {
    auto make = [](const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RemoveIfExist>();
        return Ref<GameObject>(go);
    };
    Ref<GameObject> first = make("AudioRoot");
    Frame();
    Ref<GameObject> second = make("AudioRoot");
    Ref<GameObject> other = make("Other");
    Frame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second) << "a later object of the name destroys itself";
    EXPECT_TRUE(other);

    Object::DestroyImmediate(first.get());
    Ref<GameObject> third = make("AudioRoot");
    Frame();
    EXPECT_FALSE(third) << "the name stays taken after the first object is gone";

    Engine::Init();  // a new run starts with no names taken
    Ref<GameObject> fresh = make("AudioRoot");
    Frame();
    EXPECT_TRUE(fresh);
}

TEST_F(SDKStartUp, JumpButtonManagerCreatesTheChannelsButtonAndHidesItsPlaceholder) {
    UseRecordingAdapter();
    ChannelAdapter::Templates templates = ChannelAdapter::TemplatesFor(BWIDManager::channelType);
    templates.jumpButton.name = "VivoJumpButton";
    templates.jumpButton.build = [](Transform* parent) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Built", parent);
        go->transform()->SetLocalPosition({5.0f, 6.0f, 0.0f});
        go->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        return go;
    };
    ChannelAdapter::RegisterChannel(BWIDManager::channelType, templates);

    GameObject* holder = GameObject::CreateWith<RectTransform>("JumpHolder");
    auto* image = holder->AddComponent<Image>();
    holder->AddComponent<SDKJumpButtonManager>();
    Transform* button = holder->transform()->Find("VivoJumpButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->localPosition(), Vector3::zero);
    EXPECT_EQ(button->localScale(), Vector3::one);
    EXPECT_TRUE(image->enabled());
    Frame();
    EXPECT_FALSE(image->enabled()) << "the placeholder graphic goes at start";
}

}  // namespace sdk_start_up_test
