#pragma once
// The scene's radio: reads its station lists (text assets of JSON arrays of
// {"name", "url"} records) at start, keeps one player per station and tells
// its listeners each time the providers are (re)loaded.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/radio/radio_player.h"

namespace Platform::Radio {

class RadioManager : public Behaviour {
public:
    RadioManager() = default;
    RadioManager(const RadioManager& o) : Behaviour(o), providers(o.providers) {}

    // Asset paths of the station lists.
    std::vector<std::string> providers{"radio/stations"};

    Event<> OnProviderReady;

    // Reads every provider again. A station already known (same provider,
    // name and address) keeps its player, so a playing stream goes on; the
    // others are made anew or dropped (and stopped). Raises OnProviderReady.
    void LoadProviders();

    // The players ordered by station name (byte order), optionally only
    // those whose name contains filter.
    std::vector<std::shared_ptr<RadioPlayer>> GetRadioPlayers(bool orderByName = true,
                                                              const std::string& filter = {}) const;

    // Parses one list; broken records are logged and skipped.
    static std::vector<RadioStation> ParseStations(const std::string& provider, const std::string& json);

    void Start() override { LoadProviders(); }
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<RadioPlayer>> players_;
};

}  // namespace Platform::Radio
