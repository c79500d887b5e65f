/*
 * Builds the graph of task cities in a fixed order: cities, links between them, logistics centres,
 * then routes. Each step needs the ones before it, as links look up cities by name and routes are
 * chains of links. ReadAllData stops short of the routes, so its caller must run GetAllCityPath
 * afterwards, as ReadData does. Reading the cities again makes new records, so the later steps
 * must then be repeated.
 */
#include "career/data/tc_city_data_manager.h"

#include "career/data/tc_data_manager.h"
#include "career/data/tc_logistics_center_data_manager.h"
#include "career/data/career_table_text.h"
#include "framework/utilities/design_table.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"

// Lets links and routes, which are built with this finder, turn a stored city name into the city
// record.
std::shared_ptr<TCCityData> TCCityFinder::FindCity(const std::string& name) {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    return cities ? cities->GetCityByName(name) : nullptr;
}

TCCityDataManager* TCCityDataManager::Instance() {
    if (TCDataManager* hub = TCDataManager::Instance())
        if (hub->cityDataManager) return hub->cityDataManager.get();
    return lastReader.get();
}

void TCCityDataManager::ReadData() {
    ReadAllData();
    GetAllCityPath();
}

void TCCityDataManager::ReadAllData() {
    // Set before any table is read, so that code going through Instance() during the read finds
    // this manager when no hub supplies one.
    lastReader = this;
    ReadCityData();
    ReadCityLink();
    // A manager set in the scene is kept; the own object is searched only when the field is empty.
    if (!logisticsCenterDataManager && gameObject())
        logisticsCenterDataManager = gameObject()->GetComponent<TCLogisticsCenterDataManager>();
    if (logisticsCenterDataManager)
        logisticsCenterDataManager->ReadData();
    else
        Platform::Debug::LogError("TCCityDataManager: no logistics centre manager is set");
}

void TCCityDataManager::ReadCityData() {
    cityList.clear();
    const std::string table = CareerTableText(cityDataFile, kCityDataPath, "TCCityDataManager");
    for (const auto& row : DesignTable::Rows(table, 7, "task cities")) {
        bool ok = false;
        const int price = DesignTable::Int(row[5], ok);
        if (!ok) {
            Platform::Debug::LogError(
                Platform::Format("TCCityDataManager: activation price \"{0}\" of city {1} is not a whole number; "
                                 "the task city table stops here",
                                 row[5], row[1]));
            // The cities above this row stay in the list and those below it are left out.
            return;
        }
        auto city = std::make_shared<TCCityData>();
        // Taken before the city is added, so it equals the city's index: 0 for the first, 1 for
        // the second. isUnlock and LastCity rely on this match.
        city->unlockID = static_cast<int32_t>(cityList.size());
        city->cityID = row[0];
        city->cityName = row[1];
        city->province = row[2];
        city->provinceTitle = row[3];
        city->licenseLetters = GameTool::StringToStringArray(row[4], ',');
        city->coinCount = price;
        city->describe = row[6];
        cityList.push_back(std::move(city));
    }
}

void TCCityDataManager::ReadCityLink() {
    const std::string table = CareerTableText(cityLinkFile, kCityLinkPath, "TCCityDataManager");
    for (const auto& row : DesignTable::Rows(table, 3, "task city links")) {
        auto from = GetCityByName(row[0]);
        auto to = GetCityByName(row[1]);
        // Both names are looked up before the test, so a row with two unknown cities logs both.
        if (!from || !to) continue;
        float distance = 0.0f;
        if (!LinkDistance(row[2], distance, "task city links", row[0], row[1])) continue;
        // A link leads one way, so each row makes two: a row A, B, 120 lets routes run from A to B
        // and from B to A, 120 each.
        auto there = std::make_shared<TCLinkCity>();
        there->fromCityName = row[0];
        there->toCityName = row[1];
        there->distance = distance;
        from->AddLinkCity(there);
        auto back = std::make_shared<TCLinkCity>();
        back->fromCityName = row[1];
        back->toCityName = row[0];
        back->distance = distance;
        to->AddLinkCity(back);
    }
}

void TCCityDataManager::GetAllCityPath() { BuildEveryCityRoutes(cityList); }

std::shared_ptr<TCCityData> TCCityDataManager::GetCityByName(const std::string& name) const {
    return FindCityByName(cityList, name);
}

std::shared_ptr<TCCityData> TCCityDataManager::GetCityByID(const std::string& id) const {
    return FindCityByID(cityList, id);
}

int TCCityDataManager::ActiveCityCount() const { return CountActiveCities(cityList); }

// This asks for the stage, not just HaveActive, so a city that is active but still locked is in
// ActiveCityCount and not in this list.
std::vector<std::shared_ptr<TCCityData>> TCCityDataManager::ActiveCityList() const {
    return CitiesInStage(cityList, TCCityStage::Active);
}
