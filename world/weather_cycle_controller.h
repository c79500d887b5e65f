#pragma once
// The weather of the driving scenes: a random weather of the sky at start
// (clear, cloud or rain, snow in place of rain in winter), changed every two
// to four minutes of game time and on the G key; and the older levels'
// fixed rain, which switches the player camera's rain and snow effects.
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"

namespace Platform::Sky {
class SkyManager;
}

class WeatherCycleController : public Platform::Behaviour {
public:
    enum class WeatherType : int32_t { Clear = 0, Cloud = 1, Rain = 2, Snow = 3, Count = 4 };
    struct WeatherGroup {
        WeatherType weatherType = WeatherType::Clear;
        std::vector<int32_t> weatherIDList;
    };
    static const char* TypeName(WeatherType type);

    std::vector<WeatherGroup> weatherGroupList;
    WeatherType currentWeatherType = WeatherType::Clear;
    int32_t currentWeatherID = -1;
    float nextChangeTime = 120.0f;
    float changeTime = 0.0f;

    void ChangeWeather();
    void StartWeather();
    void InitWeatherGroup();
    WeatherType GetRandomWeatherType();
    int32_t GetRandomWeatherID(WeatherType type);

    void Start() override;
    void Update() override;

private:
    Platform::Coroutine StartRoutine();
    // Tells the player vehicle after every change (its rain effect).
    void Announce();
};

class WeatherManager : public Tarn::Template::SingletonComponent<WeatherManager> {
public:
    WeatherManager() = default;
    WeatherManager(const WeatherManager&) : SingletonComponent<WeatherManager>() {}

    enum class RainType : int32_t { None = 0, Light = 1, Heavy = 2, Snow = 3 };
    bool isRaining = false;
    RainType rain = RainType::None;
    float rainEmissionMax = 0.0f;
    float rainEmission = 0.0f;

    void SetWeather(RainType rainType);
    void Start() override;

private:
    void ApplyEffects();
};
