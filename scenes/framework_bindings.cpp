#include "scenes/framework_bindings.h"

#include "framework/settings/driving_settings.h"
#include "framework/sound/sound_hosts.h"
#include "platform/core/bindings.h"
#include "vehicle/data_manager.h"
#include "world/config_data_manager.h"

namespace Scenes {
namespace {

// The live hub of the scene, when it has one.
struct HubClips final : SoundClipHub {
    std::shared_ptr<Platform::AudioClip> Clip(const std::string& name) override {
        ConfigDataManager* hub = ConfigDataManager::Instance();
        return hub ? hub->GetAudioClip(name) : nullptr;
    }
};

// The live profile's flag; a scene without the profile keeps sound on.
struct ProfileSound final : ProfileSoundSwitch {
    bool IsSoundOn() override {
        DataManager* profile = DataManager::Instance();
        return !profile || profile->IsSoundOn;
    }
};

// The profile's driving settings, which live in the store.
struct ProfileDriving final : DrivingSettings {
    int MobileControllerType() override { return DataManager::MobileControllerType(); }
    void SetMobileControllerType(int type) override { DataManager::SetMobileControllerType(type); }
    int TrafficCarDensity() override { return DataManager::TrafficCarDensity(); }
    void SetTrafficCarDensity(int density) override { DataManager::SetTrafficCarDensity(density); }
    bool OpenTrafficCar() override { return DataManager::OpenTrafficCar(); }
    void SetOpenTrafficCar(bool open) override { DataManager::SetOpenTrafficCar(open); }
};

HubClips hubClips;
ProfileSound profileSound;
ProfileDriving profileDriving;

}  // namespace

void BindFramework() {
    Platform::Bindings::Bind<SoundClipHub>(&hubClips);
    Platform::Bindings::Bind<ProfileSoundSwitch>(&profileSound);
    Platform::Bindings::Bind<DrivingSettings>(&profileDriving);
}

}  // namespace Scenes
