/*
 * Checks that the settings and sound switches take effect at once, are stored, and come back after
 * a restart. The flow tested is mostly the same: a row's control is changed silently, its handler
 * is called, and the test looks at the setting, the store and the scene objects it governs.
 * Profile data and the clip hub are reached through bindings, which the tests fill with small
 * fakes and must clear again before those go out of scope. Static settings outlive scene objects,
 * so each test starts by reloading both stores from an empty directory of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/settings/driving_settings.h"
#include "framework/settings/setting_units.h"
#include "framework/sound/game_sound_manager.h"
#include "framework/sound/sound_hosts.h"
#include "platform/core/bindings.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "vehicle/data_manager.h"
#include "vehicle/input/setting_slider_unit.h"

using namespace Platform;

namespace {

// Order matters here. The data path is set before the stores reload, so they read the temporary
// directory. At the end the engine goes down while the stores are still open, and they are closed
// before the directory member is destroyed.
class SettingsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetPersistentDataPath(dir.File("data"));
        PlayerPrefs::Reload();
        SaveStore::Reload();
    }
    void TearDown() override {
        EngineTest::TearDown();
        PlayerPrefs::Close();
        SaveStore::Close();
    }
    TestSupport::TempDir dir{"tg-settings-"};
};

// Nothing is stored yet, so the first checks read pure defaults: effects and shadows off, view
// distance stage 1, which gives a far plane of 500.
TEST_F(SettingsTest, FirstStartDefaultsAndTheViewDistanceTable) {
    EXPECT_FALSE(CameraEffectController::EffectOpen());
    EXPECT_FALSE(LightShadowController::ShadowOpen()) << "every device counts as low-end";
    EXPECT_EQ(CameraDistenceController::DistenceStage(), 1);
    GameObject* camGo = GameObject::Create("Cam");
    camGo->AddComponent<Camera>();
    camGo->AddComponent<CameraDistenceController>();
    EXPECT_FLOAT_EQ(camGo->GetComponent<Camera>()->farClipPlane, 500.0f);
    struct Row {
        int stage;
        float far;
    } rows[] = {{0, 250}, {2, 800}, {3, 1200}, {-1, 1200}};
    // Setting a stage reaches the existing camera without a frame in between. Stage -1 has no
    // distance of its own and gets 1200, the same as stage 3.
    for (auto r : rows) {
        CameraDistenceController::SetDistenceStage(r.stage);
        EXPECT_FLOAT_EQ(camGo->GetComponent<Camera>()->farClipPlane, r.far) << r.stage;
    }
    // Kept across a restart.
    SaveStore::Reload();
    // The stage is stored as it was given, not turned into a valid one, so readers have to cope
    // with -1 after a restart too.
    EXPECT_EQ(CameraDistenceController::DistenceStage(), -1);

    // A camera without a post-processing layer disables its effect controller.
    auto* effect = GameObject::Create("NoLayer")->AddComponent<CameraEffectController>();
    EXPECT_FALSE(effect->enabled());
    GameObject* withLayer = GameObject::Create("Layer");
    auto* layer = withLayer->AddComponent<PostProcessLayer>();
    withLayer->AddComponent<CameraEffectController>();
    // The setter is static and still reaches the layer at once, through the controller on the same
    // object.
    CameraEffectController::SetEffectOpen(true);
    EXPECT_TRUE(layer->enabled());
    CameraEffectController::SetEffectOpen(false);
    EXPECT_FALSE(layer->enabled());
}

// A sun with a shadow controller, as scene data places it.
LightShadowController* Sun(const char* name, LightShadows whenOn) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Light>()->shadows = LightShadows::Soft;  // as authored
    auto* c = go->AddComponent<LightShadowController>();
    // Assigned after AddComponent(), so the controller cannot count on this type when it wakes,
    // only when it later applies the setting.
    c->lightShadows = whenOn;
    return c;
}

TEST_F(SettingsTest, ShadowSettingActsOnTheLightsAtOnceAndAfterARestart) {
    LightShadowController* sun = Sun("Sun", LightShadows::Hard);
    LightShadowController* lamp = Sun("Lamp", LightShadows::Soft);
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<Light>()->shadows = LightShadows::Soft;
    auto* noLight = GameObject::Create("NoLight")->AddComponent<LightShadowController>();
    // No frame has run yet: the controller picks up its light on waking. One without a light keeps
    // a null reference and must still get through the frame below.
    EXPECT_EQ(sun->theLight.get(), sun->GetComponent<Light>());
    EXPECT_FALSE(noLight->theLight);
    Frame(1);  // start: shadows are off on a first start
    EXPECT_EQ(sun->theLight->shadows, LightShadows::None);
    EXPECT_EQ(lamp->theLight->shadows, LightShadows::None);

    // The driving display's toggle: on at once, each light with its own type.
    auto* row = GameObject::Create("ShadowRow")->AddComponent<GameSettingToggle>();
    row->toggle = GameObject::Create("Tg")->AddComponent<Toggle>();
    row->text = GameObject::Create("Label")->AddComponent<Text>();
    Frame(1);
    // The toggle is changed without notifying, and the handler is then called once by hand. The
    // row must read the new state from the toggle itself, since nothing is passed in.
    row->toggle->SetIsOnWithoutNotify(true);
    row->OnValueChange();
    EXPECT_EQ(sun->theLight->shadows, LightShadows::Hard);
    EXPECT_EQ(lamp->theLight->shadows, LightShadows::Soft);
    EXPECT_EQ(row->text->text(), "影子开");
    EXPECT_EQ(plain->GetComponent<Light>()->shadows, LightShadows::Soft) << "a light without a controller is left alone";

    // A restart: a new scene's sun starts with the stored setting.
    Engine::Shutdown();
    SaveStore::Reload();
    Engine::Init();
    LightShadowController* again = Sun("Sun", LightShadows::Hard);
    Frame(1);
    EXPECT_TRUE(LightShadowController::ShadowOpen());
    EXPECT_EQ(again->theLight->shadows, LightShadows::Hard);
    LightShadowController::SetShadowOpen(false);
    EXPECT_EQ(again->theLight->shadows, LightShadows::None);
}

TEST_F(SettingsTest, SensitivitySliderShowsTheWheelAngleInTensAndStoresItBack) {
    GameObject* root = GameObject::Create("Panel");
    root->AddComponent<ControlSettingTruck>();
    // The type is chosen before the row wakes, so the row shows the steering wheel angle from the
    // start.
    DataManager::SetMobileControllerType(2);
    SettingSliderUnit* unit = nullptr;
    Slider* slider = nullptr;
    {
        // The texts and the slider are added after the component, so waking is put off until the
        // scope closes. Without it the unit would wake with no texts and no slider to find.
        Engine::BuildScope scope;  // the row wakes once it is whole
        GameObject* row = GameObject::Create("Row", root->transform());
        unit = row->AddComponent<SettingSliderUnit>();
        unit->titleText = GameObject::Create("Title", row->transform())->AddComponent<Text>();
        unit->valueText = GameObject::Create("Value", row->transform())->AddComponent<Text>();
        slider = GameObject::Create("Slider", row->transform())->AddComponent<Slider>();
    }
    Frame(1);
    EXPECT_EQ(unit->titleText->text(), "方向盘最大角度");
    // One slider step is ten degrees: the default of 180 shows as 18, and 27 is stored as 270. The
    // store holds degrees, not slider steps.
    EXPECT_FLOAT_EQ(slider->value(), 18.0f);
    EXPECT_EQ(unit->valueText->text(), "180度");
    slider->SetValueWithoutNotify(27);
    unit->OnValueChange();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SteeringWheelMaxAngle", 0), 270.0f);
    EXPECT_EQ(unit->valueText->text(), "270度");
    // A change of controller type refreshes the row.
    DataManager::SetMobileControllerType(0);
    Frame(1);
    EXPECT_EQ(unit->titleText->text(), "左右按键灵敏度");
    EXPECT_FLOAT_EQ(slider->maxValue(), 10.0f);
    unit->ResetButton();
    // The reset follows the current controller type: it writes 3 to the touch sensitivity, a
    // different key from the wheel angle changed above.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TouchSensitivity", 0), 3.0f);
}

// The profile's driving settings as the settings rows reach them.
struct FakeDriving final : DrivingSettings {
    // Starts at 1 so that a selector showing 1 has taken it from here and not from a zero default.
    int controller = 1, density = 0;
    bool traffic = true;
    int MobileControllerType() override { return controller; }
    void SetMobileControllerType(int type) override { controller = type; }
    int TrafficCarDensity() override { return density; }
    void SetTrafficCarDensity(int d) override { density = d; }
    bool OpenTrafficCar() override { return traffic; }
    void SetOpenTrafficCar(bool open) override { traffic = open; }
};

TEST_F(SettingsTest, SelectorsWrapAndOnlyOneMeansOn) {
    FakeDriving driving;
    Bindings::Bind<DrivingSettings>(&driving);
    auto* sel = GameObject::Create("Sel")->AddComponent<SettingUnitYRD>();
    sel->settingType = SettingUnitYRD::SettingType::ControllType;
    sel->showString = {"按键", "重力", "方向盘"};
    sel->showText = GameObject::Create("T")->AddComponent<Text>();
    Frame(1);
    EXPECT_EQ(sel->currentID, 1) << "the profile's controller type is shown";
    EXPECT_EQ(sel->showText->text(), "重力");
    // Written straight to the row, which leaves the profile at 1. The 0 found below therefore
    // comes from the button: 2 + 1 wraps to 0, and 0 - 1 wraps to 2.
    sel->currentID = 2;
    sel->TouchButton(1);
    EXPECT_EQ(sel->currentID, 0);
    EXPECT_EQ(driving.controller, 0);
    sel->TouchButton(-1);
    EXPECT_EQ(sel->currentID, 2);
    EXPECT_EQ(driving.controller, 2);
    EXPECT_EQ(sel->showText->text(), "方向盘");
    // The row goes before the binding does, and the binding before the local fake it points to. In
    // another order something could still reach for an object that is gone.
    Object::DestroyImmediate(sel->gameObject());
    Bindings::Unbind<DrivingSettings>();

    // Effects start switched on so that turning them off is visible. The dropdown holds a third
    // option, and its index 2 counts as off because nothing but 1 means on.
    CameraEffectController::SetEffectOpen(true);
    auto* drop = GameObject::Create("Drop")->AddComponent<ControllerTypeSetting>();
    drop->type = SettingUnitYRD::SettingType::CameraEffect;
    drop->dropdown = GameObject::Create("D")->AddComponent<Dropdown>();
    drop->dropdown->AddOptions(std::vector<std::string>{"关", "开", "高"});
    drop->dropdown->SetValueWithoutNotify(2);
    drop->OnValueChange();
    EXPECT_FALSE(CameraEffectController::EffectOpen());
}

TEST_F(SettingsTest, SoundSwitchesCacheTheirFirstReadAndStoreAtOnce) {
    // This first read fills the static cache, so the later write that goes directly to PlayerPrefs
    // is not noticed. Changes have to go through the setter, which updates cache and store
    // together.
    EXPECT_TRUE(GameSoundManager::NavigationSoundOpen());
    EXPECT_EQ(GameSoundManager::navigationSoundOpenInt, 1);
    GameSoundManager::SetNavigationSoundOpen(false);
    EXPECT_EQ(PlayerPrefs::GetInt("NavigationSoundOpen", 1), 0);
    PlayerPrefs::SetInt("NavigationSoundOpen", 1);  // another writer: the cache wins
    EXPECT_FALSE(GameSoundManager::NavigationSoundOpen());
    GameSoundManager::SetEnvironmentSoundOpen(false);
    // The switch overrides the argument: off gives 0 whatever is passed, while on gives 0.1 for
    // true and 0.3 for false.
    EXPECT_FLOAT_EQ(GameSoundManager::AmbientVolumeScale(true), 0.0f);
    GameSoundManager::SetEnvironmentSoundOpen(true);
    EXPECT_FLOAT_EQ(GameSoundManager::AmbientVolumeScale(true), 0.1f);
    EXPECT_FLOAT_EQ(GameSoundManager::AmbientVolumeScale(false), 0.3f);

    // The toggle row writes its switch.
    auto* row = GameObject::Create("Row")->AddComponent<SettingToggleUnit>();
    row->settingType = SettingToggleUnit::SettingType::VehicleSound;
    row->_toggle = GameObject::Create("Tg")->AddComponent<Toggle>();
    row->_toggle->SetIsOnWithoutNotify(false);
    row->OnValueChange();
    EXPECT_FALSE(GameSoundManager::VehicleSoundOpen());
}

// The scene's clip hub and the profile's sound flag as the sound players
// reach them.
struct FakeHub final : SoundClipHub {
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    // An unknown name yields null, as the test for a missing sound effect needs.
    std::shared_ptr<AudioClip> Clip(const std::string& name) override {
        auto it = clips.find(name);
        return it == clips.end() ? nullptr : it->second;
    }
};
struct FakeSoundFlag final : ProfileSoundSwitch {
    bool on = true;
    bool IsSoundOn() override { return on; }
};

TEST_F(SettingsTest, MusicAndEffectsByNameAreTheHubsAndTheProfileFlagSilencesEffectsAndClicks) {
    Application::SetDataPath(TG_SOURCE_DATA_DIR);
    GameObject* go = GameObject::Create("SoundManager");
    auto* music = go->AddComponent<AudioSource>();
    go->AddComponent<SoundManager>();
    FakeHub hub;
    hub.clips["喇叭"] = AudioClip::Create("喇叭", 1.0f);
    hub.clips["背景音乐"] = AudioClip::Create("背景音乐", 30.0f);
    FakeSoundFlag flag;

    // Nothing is bound yet, so both calls must do nothing quietly instead of failing on the absent
    // hub.
    SoundManager::PlaySfx("喇叭");
    SoundManager::PlayDefaultBGM();
    EXPECT_EQ(AudioLog::Count("喇叭"), 0) << "no hub: nothing plays";
    EXPECT_FALSE(music->isPlaying());

    Bindings::Bind<SoundClipHub>(&hub);
    Bindings::Bind<ProfileSoundSwitch>(&flag);
    SoundManager::PlaySfx("喇叭");
    // The hub is there but does not know this name; the call must neither log nor disturb
    // anything.
    SoundManager::PlaySfx("没有的");
    EXPECT_EQ(AudioLog::Count("喇叭"), 1);
    SoundManager::PlayDefaultBGM();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip()->name, "背景音乐");
    EXPECT_TRUE(GameSoundManager::ClipAllowed(kButtonClickClip));

    // The fake stays bound and only its value changes, so the sound players have to ask it on each
    // call and may not remember the answer.
    flag.on = false;
    SoundManager::PlaySfx("喇叭");
    EXPECT_EQ(AudioLog::Count("喇叭"), 1) << "the profile's sound is off";
    EXPECT_FALSE(GameSoundManager::ClipAllowed(kButtonClickClip)) << "the clicks are the profile flag's";
    Bindings::Unbind<SoundClipHub>();
    Bindings::Unbind<ProfileSoundSwitch>();
}

TEST_F(SettingsTest, GameSoundManagerPlaysOverlapsAndStopsOnAMissingClip) {
    GameSoundManager::PlayOneShot("horn");  // no manager: nothing
    EXPECT_EQ(AudioLog::Count("horn"), 0);
    GameObject* go = GameObject::Create("Sound");
    auto* src = go->AddComponent<AudioSource>();
    go->AddComponent<GameSoundManager>()->audioSource = src;
    // Clips are registered under their full path but played by bare name: the manager adds the
    // Sounds/Game/ folder, and the log lists them without it.
    AudioClip::Register("Sounds/Game/horn", 1.0f);
    AudioClip::Register("Sounds/Game/engine", 5.0f);
    GameSoundManager::PlayOneShot("horn");
    GameSoundManager::PlayOneShot("horn");
    EXPECT_EQ(AudioLog::Count("horn"), 2);
    EXPECT_EQ(src->oneShotCount(), 2) << "overlapping";
    GameSoundManager::PlayClip("engine");
    EXPECT_TRUE(src->isPlaying());
    // A clip that cannot be found still ends the one playing. That differs from a clip silenced by
    // its switch, which leaves the current one running.
    GameSoundManager::PlayClip("missing");
    EXPECT_FALSE(src->isPlaying() && src->clip() && src->clip()->name == "engine");

    // A positional one-shot lives its clip's length in real time.
    Time::SetTimeScale(0.5f);
    auto clip = AudioClip::Create("bell", 2.0f);
    AudioSource* one = SoundManager::PlayClipAtPoint(clip, Vector3::zero, 1.0f);
    // The reference turns false once the source is destroyed, whereas the plain pointer would
    // dangle.
    Ref<AudioSource> ref = one;
    Seconds(1.9);
    EXPECT_TRUE(ref);
    Seconds(0.3);
    EXPECT_FALSE(ref);
}

}  // namespace

namespace {

// The sound switches silence the clips of their kind in the clip table:
// nothing starts, nothing is logged, and what plays goes on.
TEST_F(SettingsTest, EachSoundSwitchSilencesTheClipsOfItsKind) {
    Application::SetDataPath(TG_SOURCE_DATA_DIR);
    GameObject* go = GameObject::Create("Sound");
    auto* src = go->AddComponent<AudioSource>();
    go->AddComponent<GameSoundManager>()->audioSource = src;
    // Kinds are looked up by full path. A clip that is not listed has an empty kind, so no switch
    // applies to it.
    EXPECT_EQ(GameSoundManager::ClipKind("Sounds/Game/voicenav_7"), "navigation");
    EXPECT_EQ(GameSoundManager::ClipKind("Sounds/Game/收费站"), "vehicle");
    EXPECT_EQ(GameSoundManager::ClipKind("Sounds/Environment/rain"), "environment");
    EXPECT_EQ(GameSoundManager::ClipKind("Sounds/Game/nothing"), "");

    GameSoundManager::PlayClip("您已到达目的地");
    ASSERT_TRUE(src->isPlaying());
    GameSoundManager::SetNavigationSoundOpen(false);
    GameSoundManager::PlayOneShot("voicenav_7");
    // Tried through PlayClip() as well, because that call would replace the clip on the source if
    // the switch were checked too late.
    GameSoundManager::PlayClip("您已超时");
    EXPECT_EQ(AudioLog::Count("voicenav_7"), 0);
    EXPECT_EQ(AudioLog::Count("您已超时"), 0);
    EXPECT_EQ(src->clip()->name, "您已到达目的地") << "a silenced clip leaves the playing one alone";
    GameSoundManager::PlayOneShot("收费站");
    EXPECT_EQ(AudioLog::Count("收费站"), 1) << "the vehicle switch is still on";
    GameSoundManager::SetVehicleSoundOpen(false);
    GameSoundManager::PlayOneShot("收费站");
    // Still 1 from the earlier call: the second attempt is neither played nor logged.
    EXPECT_EQ(AudioLog::Count("收费站"), 1);
    EXPECT_FALSE(GameSoundManager::ClipAllowed("Sounds/Vehicle/horn"));
    EXPECT_TRUE(GameSoundManager::ClipAllowed("Sounds/Environment/rain"));
    GameSoundManager::SetEnvironmentSoundOpen(false);
    EXPECT_FALSE(GameSoundManager::ClipAllowed("Sounds/Environment/rain"));
    EXPECT_TRUE(GameSoundManager::ClipAllowed("Sounds/Game/nothing")) << "an unlisted clip plays";
}

}  // namespace
