/*
 * Keeps one player per station listed in the provider assets and hands them out on request.
 * LoadProviders reads each list through ParseStations and rebuilds players_, carrying over players
 * whose station is unchanged. Players are shared with callers, so one that leaves the list is
 * stopped explicitly, not just released.
 */
#include "platform/radio/radio_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/resources.h"

namespace Platform::Radio {

std::vector<RadioStation> RadioManager::ParseStations(const std::string& provider, const std::string& json) {
    std::vector<RadioStation> out;
    // With exceptions off, malformed text gives a discarded value, which is not an array and so
    // takes the same exit as a wrong top-level type.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        Debug::LogWarning("Radio: station list " + provider + " is not a JSON array");
        return out;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& rec = doc[i];
        // The order matters: a const lookup of a missing key is undefined, so contains must come
        // before each index.
        bool ok = rec.is_object() && rec.contains("name") && rec["name"].is_string() && rec.contains("url") &&
                  rec["url"].is_string();
        std::string name = ok ? rec["name"].get<std::string>() : std::string();
        std::string url = ok ? rec["url"].get<std::string>() : std::string();
        if (!ok || name.empty() || url.empty()) {
            Debug::LogWarning("Radio: station " + std::to_string(i) + " of " + provider +
                              " needs a name and a url; skipped");
            continue;
        }
        out.push_back({std::move(name), std::move(url), provider});
    }
    return out;
}

// Provider, name and url must all match for a player to be kept. A list that fails to load
// contributes no stations, so its earlier players are stopped.
void RadioManager::LoadProviders() {
    std::vector<std::shared_ptr<RadioPlayer>> next;
    for (const std::string& path : providers) {
        auto asset = Resources::LoadText(path);
        if (!asset) {
            Debug::LogWarning("Radio: no station list at " + path);
            continue;
        }
        for (RadioStation& st : ParseStations(path, asset->text)) {
            auto same = std::find_if(players_.begin(), players_.end(), [&](const auto& p) {
                return p->station().provider == st.provider && p->station().name == st.name &&
                       p->station().url == st.url;
            });
            if (same != players_.end()) {
                next.push_back(*same);
                // Taking the match out lets it serve only one entry, so a duplicate gets a player
                // of its own; whatever remains in players_ afterwards is no longer listed.
                players_.erase(same);
            } else {
                next.push_back(std::make_shared<RadioPlayer>(std::move(st)));
            }
        }
    }
    for (auto& gone : players_) gone->Stop();
    players_ = std::move(next);
    // Comes after the swap, so listeners that ask for players get the new list.
    OnProviderReady.Invoke();
}

// The filter is a case-sensitive substring of the name, and an empty one keeps all players.
// Stations of equal name stay in load order when sorted.
std::vector<std::shared_ptr<RadioPlayer>> RadioManager::GetRadioPlayers(bool orderByName,
                                                                         const std::string& filter) const {
    std::vector<std::shared_ptr<RadioPlayer>> out;
    for (const auto& p : players_)
        if (filter.empty() || p->station().name.find(filter) != std::string::npos) out.push_back(p);
    if (orderByName)
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& a, const auto& b) { return a->station().name < b->station().name; });
    return out;
}

void RadioManager::OnDestroy() {
    // Callers may still hold these players, so clearing the list alone might not end them.
    for (auto& p : players_) p->Stop();
    players_.clear();
}

}  // namespace Platform::Radio
