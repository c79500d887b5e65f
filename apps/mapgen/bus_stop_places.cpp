#include "apps/mapgen/bus_stop_places.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "world/road_network_db.h"

namespace MapGen {

namespace {

std::vector<std::vector<std::string>> Rows(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string f;
        while (std::getline(ss, f, ';')) fields.push_back(f);
        rows.push_back(std::move(fields));
    }
    return rows;
}

}  // namespace

int AddBusStopPlaces(RoadNetworkDB& db, int cityId, const std::string& dataDir) {
    // The city's name as the stop table names it.
    std::string cityName;
    for (const auto& row : Rows(dataDir + "/world/bus/bus_cities.txt"))
        if (row.size() >= 2 && std::atoi(row[0].c_str()) == cityId) cityName = row[1];
    if (cityName.empty()) return 0;
    if (db.chunckDatas.empty()) return 0;
    // The street of each stop: the first link of the link table that names it.
    const auto links = Rows(dataDir + "/world/bus/bus_station_links.txt");
    auto streetOf = [&links](const std::string& stop) -> std::string {
        for (const auto& l : links)
            if (l.size() >= 4 && (l[0] == stop || l[1] == stop)) return l[3];
        return {};
    };
    int n = 0;
    for (const auto& row : Rows(dataDir + "/world/bus/bus_stations.txt")) {
        if (row.size() < 6 || row[0] != cityName) continue;
        auto place = std::make_shared<CityData>();
        place->id = std::atoi(row[1].c_str());
        place->name = row[2];
        place->size = CityData::CitySize::Small;
        // Stops take the street blocks in turn, so neighbouring stops of
        // the table stand in different blocks; the block is named after the
        // stop's district and street.
        ChunckData& block = db.chunckDatas[static_cast<size_t>(n) % db.chunckDatas.size()];
        place->spawnChunckIds = {block.id};
        const std::string district = row.size() > 6 ? row[6] : "";
        block.tooltip = district + "·" + streetOf(row[2]) + "·" + row[2] + "站";
        db.cityDatas.push_back(place);
        ++n;
    }
    return n;
}

}  // namespace MapGen
