/*
 * Turns the city, stop and link tables into linked objects and computes what the lines made from
 * them cost, pay and carry. Reading goes in a fixed order: cities, stops, links in both
 * directions, the shortest paths from each stop, and last the saved lines, whose legs point into
 * those path lists. Stops refer to each other by name and are looked up through the managers'
 * Instance(), which leads to the scene's BSDataManager. Purchases are kept in PlayerPrefs and
 * lines in SaveStore, while unlocking also depends on the player's level.
 */
#include "bus/bs_line_data.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bus/bs_bus_manager.h"
#include "bus/bs_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "platform/text/text_format.h"

using Platform::Debug;
using Platform::Format;

namespace BSTables {

// Splits a table into rows and fields. "a;b\r\nc" gives {a, b} and {c}. A blank line, a closing
// newline or an empty text gives a row with one empty field, so readers have to check the row
// size.
std::vector<std::vector<std::string>> Split(const std::string& raw) {
    std::string text = raw;
    std::replace(text.begin(), text.end(), '\r', '\n');
    // One pass of "\n\n" -> "\n".
    std::string once;
    // The replacement above turns "\r\n" into two newlines, which this pass makes one again. It
    // does not go over its own result: four newlines become two, which leaves a blank row.
    once.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        once += text[i];
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    std::vector<std::vector<std::string>> rows;
    size_t start = 0;
    while (start <= once.size()) {
        size_t end = once.find('\n', start);
        if (end == std::string::npos) end = once.size();
        const std::string line = once.substr(start, end - start);
        std::vector<std::string> fields;
        size_t f = 0;
        // Empty fields are kept, so columns stay in place: "a;;b" gives three fields, and a
        // closing semicolon adds an empty last one.
        while (true) {
            size_t semi = line.find(';', f);
            fields.push_back(line.substr(f, semi == std::string::npos ? std::string::npos : semi - f));
            if (semi == std::string::npos) break;
            f = semi + 1;
        }
        rows.push_back(std::move(fields));
        start = end + 1;
    }
    return rows;
}

// A missing table is logged and gives an empty text, which the readers take as a table without
// usable rows.
std::string Load(const char* path) {
    auto asset = Platform::Resources::LoadText(path);
    if (!asset) {
        Debug::LogError(Format("bus-line table {0} not found", path));
        return {};
    }
    return asset->text;
}

}  // namespace BSTables

namespace {

// Reads the leading number and ignores what follows; text without a number gives 0 rather than an
// error.
int ParseInt(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }
float ParseFloat(const std::string& s) { return std::strtof(s.c_str(), nullptr); }

// Without an XP manager the level is 0 and exists is false, which lets callers tell that case from
// a real level.
int PlayerLevel(bool* exists) {
    auto* xp = PlayerXPManager::Instance();
    *exists = xp != nullptr;
    return xp ? xp->CurrentLevel() : 0;
}

Platform::RandomStream& BusRandom() { return Platform::Random::Stream("bus"); }

// Both bounds are meant as inclusive: Draw(6, 8) passes 6 and 9 to Range.
int Draw(int lo, int hi) { return BusRandom().Range(lo, hi + 1); }

}  // namespace

// ---- paths ----

BSStationData* BSStationPath::FromStationData() {
    // The stop is looked up by name on first use and then kept. A failed lookup stays null, so the
    // next call tries again.
    if (!fromStationData && !stationLinkList.empty())
        if (auto* m = BSStationDataManager::Instance()) fromStationData = m->GetStationByName(fromStationName());
    return fromStationData;
}

BSStationData* BSStationPath::ToStationData() {
    if (!toStationData && !stationLinkList.empty())
        if (auto* m = BSStationDataManager::Instance()) toStationData = m->GetStationByName(toStationName());
    return toStationData;
}

float BSStationPath::distance() const {
    float sum = 0.0f;
    for (const auto& l : stationLinkList) sum += l.distance;
    return sum;
}

float BSStationPath::TotalDistance() {
    // Zero or less means not yet summed. Once kept, the sum does not follow later changes to the
    // links, whereas distance() adds them up each time.
    if (totalDistance <= 0.0f) totalDistance = distance();
    return totalDistance;
}

// Makes one longer path for each link of the stop where this path ends. Stepping back to an
// earlier stop is allowed here; CheckPathListRepeat drops such detours later. With no manager or
// no end stop the result is empty.
std::vector<BSStationPath> BSStationPath::CreateNextLinkPathList() const {
    std::vector<BSStationPath> out;
    auto* m = BSStationDataManager::Instance();
    BSStationData* end = (m && !stationLinkList.empty()) ? m->GetStationByName(toStationName()) : nullptr;
    if (!end) return out;
    for (const auto& link : end->linkList) {
        if (link.toStationName == end->stationName) continue;
        // Only the links are copied into a fresh path, so the stops and the sum already kept for
        // the shorter path do not come along.
        BSStationPath next;
        next.stationLinkList = stationLinkList;
        next.stationLinkList.push_back(link);
        out.push_back(std::move(next));
    }
    return out;
}

// ---- stops ----

int BSStationData::StationIDToInt() const { return ParseInt(stationID); }

bool BSStationData::HaveBuy() {
    // A stop without a price counts as bought. For the others a negative haveBuyInt means not read
    // yet, so PlayerPrefs is asked once per object.
    if (unlockPrice <= 0) return true;
    if (haveBuyInt < 0) haveBuyInt = Platform::PlayerPrefs::GetInt("StationHaveBuy" + stationID, 0);
    return haveBuyInt == 1;
}

void BSStationData::SetHaveBuy(bool value) {
    haveBuyInt = value ? 1 : 0;
    Platform::PlayerPrefs::SetInt("StationHaveBuy" + stationID, haveBuyInt);
}

bool BSStationData::isUnlock() {
    if (!HaveBuy()) return false;
    bool exists = false;
    const int level = PlayerLevel(&exists);
    // Without an XP manager the level is not checked, and having bought the stop is enough.
    return !exists || level >= unlockLevel;
}

BSCityData* BSStationData::cityData() const {
    auto* m = BSCityDataManager::Instance();
    return m ? m->GetCityByName(cityName) : nullptr;
}

// The pointer leads into pathList and holds only until that list is rebuilt.
BSStationPath* BSStationData::GetPathByStationName(const std::string& toName) {
    for (auto& p : pathList)
        if (p.toStationName() == toName) return &p;
    Debug::Log(Format("{0}未找到连接路径{1}", stationName, toName));
    return nullptr;
}

void BSStationData::AddLinkStation(const BSStationLink& link) {
    // One link per target, the first one winning. As ReadData adds each row in both directions, a
    // later row naming the same two stops the other way round changes nothing.
    for (const auto& l : linkList)
        if (l.toStationName == link.toStationName) return;
    linkList.push_back(link);
}

// Compares a path with the one already kept to the same stop. It returns 0 for a new target, 1
// when the kept path is as short or shorter, and 2 when the new one is shorter and has replaced it
// in place.
int BSStationData::CheckPathListRepeat(const BSStationPath& path) {
    for (auto& p : pathList) {
        if (p.toStationName() != path.toStationName()) continue;
        if (path.distance() < p.distance()) {
            p = path;
            return 2;
        }
        return 1;
    }
    return 0;
}

// Finds the shortest path to each reachable stop by extending paths one link per round. With A-B
// 5, B-C 2 and A-C 10, A starts with B at 5 and C at 10; the next round finds C through B at 7,
// replaces the 10 and goes on from there. B through C costs 12 and is dropped.
void BSStationData::CreateStationPath() {
    pathList.clear();
    std::vector<BSStationPath> frontier;
    for (const auto& link : linkList) {
        BSStationPath p;
        p.stationLinkList.push_back(link);
        frontier.push_back(p);
        pathList.push_back(p);
    }
    // Only new or shorter paths go into the next round. Equal ones are dropped, so the search
    // comes to an end as long as no distance in the table is negative.
    while (!frontier.empty()) {
        std::vector<BSStationPath> next;
        for (const auto& f : frontier) {
            auto more = f.CreateNextLinkPathList();
            next.insert(next.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        }
        frontier.clear();
        for (auto& n : next) {
            const int r = CheckPathListRepeat(n);
            if (r == 0) {
                // Copied into the list first, because the next line moves the path away.
                pathList.push_back(n);
                frontier.push_back(std::move(n));
            } else if (r == 2) {
                frontier.push_back(std::move(n));
            }
        }
    }
    // Going out and back, as in A-B-A, enters the list as a path to the stop itself; such paths
    // are removed only after the search.
    std::erase_if(pathList, [this](const BSStationPath& p) {
        return p.fromStationName() == stationName && p.toStationName() == stationName;
    });
    // Nearest target first; equal distances keep the order in which they were found.
    std::stable_sort(pathList.begin(), pathList.end(),
                     [](const BSStationPath& a, const BSStationPath& b) { return a.distance() < b.distance(); });
    if (pathList.empty()) Debug::LogError(Format("{0}:{1}", cityName, 0));
}

// ---- lines ----

void to_json(nlohmann::json& j, const BSLineUnit& l) {
    // Only ids, name and star count are stored. Stops, legs and distance are worked out again by
    // InitValue after loading.
    j = nlohmann::json{{"lineName", l.lineName},
                       {"startStationID", l.startStationID},
                       {"endStationID", l.endStationID},
                       {"middleStationIDList", l.middleStationIDList},
                       {"lastStarCount", l.lastStarCount}};
}

void from_json(const nlohmann::json& j, BSLineUnit& l) {
    l.lineName = j.value("lineName", std::string());
    l.startStationID = j.value("startStationID", std::string());
    l.endStationID = j.value("endStationID", std::string());
    l.middleStationIDList = j.value("middleStationIDList", std::vector<std::string>());
    // A stored line without a star count gets 3, which LineStage reads as Normal.
    l.lastStarCount = j.value("lastStarCount", 3);
}

// Rebuilds all that follows from the ids, so it has to run after each change to them, and only
// once the stops have their paths. Stops and legs are plain pointers into the station manager's
// data.
void BSLineUnit::InitValue() {
    auto* m = BSStationDataManager::Instance();
    auto find = [m](const std::string& id) -> BSStationData* { return m ? m->GetStationByID(id) : nullptr; };
    startStation = find(startStationID);
    endStation = find(endStationID);
    middleStationList.clear();
    for (const auto& id : middleStationIDList)
        if (auto* s = find(id)) middleStationList.push_back(s);
    stationDataList.clear();
    if (startStation) stationDataList.push_back(startStation);
    stationDataList.insert(stationDataList.end(), middleStationList.begin(), middleStationList.end());
    if (endStation) stationDataList.push_back(endStation);
    pathList.clear();
    // Each pair of neighbouring stops makes one leg. A pair naming the same stop twice, or one
    // without a path, adds none, so there can be fewer legs than stops minus one.
    for (size_t i = 0; i + 1 < stationDataList.size(); ++i) {
        BSStationData* a = stationDataList[i];
        BSStationData* b = stationDataList[i + 1];
        if (a == b) continue;
        if (auto* p = a->GetPathByStationName(b->stationName)) pathList.push_back(p);
    }
    totalDistance = 0.0f;
    for (auto* p : pathList) totalDistance += p->TotalDistance();
}

void BSLineUnit::SetStation(BSLineStationType type, const std::string& stationID) {
    // Any other type changes no id but still rebuilds the line.
    if (type == BSLineStationType::End) endStationID = stationID;
    else if (type == BSLineStationType::Start) startStationID = stationID;
    InitValue();
}

// An id replaces the entry at a valid index and is appended otherwise; an empty id removes the
// entry. From {5, 7}, (1, "9") gives {5, 9}, (-1, "9") gives {5, 7, 9} and (0, "") gives {7}.
void BSLineUnit::SetStationMiddle(int index, const std::string& stationID) {
    const bool inside = index >= 0 && index < static_cast<int>(middleStationIDList.size());
    if (!stationID.empty()) {
        if (inside) middleStationIDList[index] = stationID;
        else middleStationIDList.push_back(stationID);
    } else if (inside) {
        middleStationIDList.erase(middleStationIDList.begin() + index);
    }
    InitValue();
}

std::string BSLineUnit::startStationName() const { return startStation ? startStation->stationName : ""; }
std::string BSLineUnit::endStationName() const { return endStation ? endStation->stationName : ""; }

std::string BSLineUnit::middleStationName() const {
    std::string out;
    for (size_t i = 0; i < middleStationList.size(); ++i) {
        if (i) out += "->";
        out += middleStationList[i]->stationName;
    }
    return out;
}

// The price depends on the bus selected at the moment of the call. With distance 12, city price 2
// and a bus add of 1.8 it is 2.4 + 2 + 1 = 5.4, rounded up to 6; the add loses its fraction before
// the sum.
int BSLineUnit::unitPrice() const {
    if (!startStation) return 0;
    BSCityData* city = startStation->cityData();
    double price = totalDistance * 0.2 + (city ? city->ticketPrice : 0);
    if (auto* buses = BSBusManager::Instance())
        if (auto* bus = buses->GetBusDataFromID(BSBusManager::SelectBusID()))
            price += static_cast<int>(std::trunc(bus->ticketAdd));
    return static_cast<int>(std::ceil(price));
}

int BSLineUnit::xpReward() const {
    float add = 0.0f;
    if (auto* buses = BSBusManager::Instance())
        if (auto* bus = buses->GetBusDataFromID(BSBusManager::SelectBusID())) add = bus->xpAdd;
    // Distance 10 with an xpAdd of 0.25 gives 12.5, rounded up to 13; without bus data the add is
    // 0.
    return static_cast<int>(std::ceil(static_cast<double>(totalDistance) * (add + 1.0f)));
}

// The last star count sets how busy the line is, and through it the ranges of the passenger draws
// below.
BSLineStage BSLineUnit::LineStage() const {
    if (lastStarCount <= 2) return BSLineStage::Free;
    if (lastStarCount == 3) return BSLineStage::Normal;
    return BSLineStage::Busy;
}

std::string BSLineUnit::LineStageString() const {
    switch (LineStage()) {
        case BSLineStage::Free: return "空闲";
        case BSLineStage::Normal: return "普通";
        default: return "繁忙";
    }
}

int BSLineUnit::RandomLoadPassengerCount() const {
    switch (LineStage()) {
        case BSLineStage::Free: return Draw(6, 8);
        case BSLineStage::Normal: return Draw(10, 12);
        default: return Draw(16, 20);
    }
}

int BSLineUnit::RandomMiddleLoadPassengerCount() const {
    switch (LineStage()) {
        case BSLineStage::Free: return Draw(1, 3);
        case BSLineStage::Normal: return Draw(4, 6);
        default: return Draw(6, 8);
    }
}

int BSLineUnit::RandomMiddleUnLoadPassengerCount() const {
    switch (LineStage()) {
        case BSLineStage::Free: return Draw(1, 3);
        case BSLineStage::Normal: return Draw(4, 6);
        default: return Draw(3, 5);
    }
}

// ---- cities ----

bool BSCityData::isUnlock() const {
    bool exists = false;
    const int level = PlayerLevel(&exists);
    return !exists || level >= unlockLevel;
}

// Replaces the city's lines with the stored ones. InitValue looks up stops and their paths, so
// these have to be read beforehand.
void BSCityData::LoadLineData() {
    lineGroup.lineList.clear();
    const auto stored = Platform::SaveStore::Load<std::vector<BSLineUnit>>(Key() + "LineData", {});
    for (const auto& l : stored) {
        auto line = std::make_shared<BSLineUnit>(l);
        line->InitValue();
        lineGroup.lineList.push_back(std::move(line));
    }
}

void BSCityData::SaveLineData() {
    std::vector<BSLineUnit> out;
    for (const auto& l : lineGroup.lineList) out.push_back(*l);
    Platform::SaveStore::Save(Key() + "LineData", out);
}

// The whole list is saved at once, so a new line survives without a further call.
void BSCityData::AddLine(std::shared_ptr<BSLineUnit> line) {
    lineGroup.lineList.push_back(std::move(line));
    SaveLineData();
}

void BSCityData::DeleteLine(const BSLineUnit* line) {
    // Matches by address, not by content: a copy of the line removes nothing. After this the
    // caller's pointer may be dangling unless a shared_ptr still holds the line.
    std::erase_if(lineGroup.lineList, [line](const auto& l) { return l.get() == line; });
    SaveLineData();
}

int BSCityData::IndexOf(const BSLineUnit* line) const {
    for (size_t i = 0; i < lineGroup.lineList.size(); ++i)
        if (lineGroup.lineList[i].get() == line) return static_cast<int>(i);
    return -1;
}

// ---- managers ----

BSStationDataManager* BSStationDataManager::Instance() {
    // The manager is a member of the scene's data hub, so the pointer is null without a hub and
    // must not outlive it.
    auto* m = BSCityDataManager::Instance();
    return m ? &m->stationDataManager : nullptr;
}

BSCityDataManager* BSCityDataManager::Instance() {
    auto* d = BSDataManager::Instance();
    return d ? &d->cityDataManager : nullptr;
}

BSStationData* BSStationDataManager::GetStationByID(const std::string& id) {
    // An empty id is only noted in the log, while an unknown one counts as an error. Ids are
    // compared as text, so "07" does not find "7".
    if (id.empty()) {
        Debug::Log(Format("站点【{0}】不存在", id));
        return nullptr;
    }
    for (auto& s : stationList)
        if (s->stationID == id) return s.get();
    Debug::LogError(Format("站点【{0}】不存在", id));
    return nullptr;
}

BSStationData* BSStationDataManager::GetStationByName(const std::string& name) {
    if (name.empty()) {
        Debug::Log(Format("站点【{0}】不存在", name));
        return nullptr;
    }
    for (auto& s : stationList)
        if (s->stationName == name) return s.get();
    Debug::LogError(Format("站点【{0}】不存在", name));
    return nullptr;
}

// Stops come first because links name them, and the paths last because they need the links of all
// stops. The path search finds stops through Instance(); without it, paths would end at the direct
// neighbours.
void BSStationDataManager::ReadData() {
    stationList.clear();
    for (const auto& row : BSTables::Split(stationDataFile)) {
        // Skips blank and short rows; fields after the sixth are ignored.
        if (row.size() < 6) continue;
        auto s = std::make_shared<BSStationData>();
        s->cityName = row[0];
        s->stationID = row[1];
        s->stationName = row[2];
        s->stationTypeString = row[3];
        s->unlockLevel = ParseInt(row[4]);
        s->unlockPrice = ParseInt(row[5]);
        stationList.push_back(std::move(s));
    }
    for (const auto& row : BSTables::Split(stationLinkFile)) {
        if (row.size() < 3) continue;
        BSStationData* from = GetStationByName(row[0]);
        BSStationData* to = GetStationByName(row[1]);
        if (!from || !to) continue;
        const float d = ParseFloat(row[2]);
        // One table row serves both directions with the same distance.
        from->AddLinkStation({row[0], row[1], d});
        to->AddLinkStation({row[1], row[0], d});
    }
    for (auto& s : stationList) s->CreateStationPath();
    Debug::Log("****************************城市路径生成完成****************************");
}

BSCityData* BSCityDataManager::GetCityByID(const std::string& id) {
    for (auto& c : cityList)
        if (c->cityID == id) return c.get();
    Debug::LogError(Format("城市【{0}】不存在", id));
    return nullptr;
}

BSCityData* BSCityDataManager::GetCityByName(const std::string& name) {
    for (auto& c : cityList)
        if (c->cityName == name) return c.get();
    Debug::LogError(Format("城市【{0}】不存在", name));
    return nullptr;
}

int BSCityDataManager::TotalLineCount() const {
    int n = 0;
    for (const auto& c : cityList) n += static_cast<int>(c->lineGroup.lineList.size());
    return n;
}

void BSCityDataManager::ReadData() {
    cityList.clear();
    for (const auto& row : BSTables::Split(cityDataFile)) {
        if (row.size() < 6) continue;
        auto c = std::make_shared<BSCityData>();
        c->cityID = row[0];
        c->cityName = row[1];
        c->ticketPrice = ParseInt(row[2]);
        c->unlockLevel = ParseInt(row[3]);
        c->licenseTitle = row[4];
        c->describe = row[5];
        // Counts only the rows taken, so the index matches the place in cityList even when rows
        // were skipped.
        c->cityIndex = static_cast<int>(cityList.size());
        cityList.push_back(std::move(c));
    }
    stationDataManager.ReadData();
    // Stops join their city by name, and a stop whose city is not in the table joins none. The
    // city keeps plain pointers; the station manager owns the stops.
    for (auto& s : stationDataManager.stationList)
        for (auto& c : cityList)
            if (c->cityName == s->cityName) c->stationList.push_back(s.get());
    // Comes last, since restoring a line needs the stops and paths read above.
    for (auto& c : cityList) c->LoadLineData();
}

// Gives a player of level 2 or more all stops of the unlocked cities as bought, once. The mark is
// saved before the level is checked, so a player below level 2 on the first run does not get them
// later either.
void BSCityDataManager::CheckOldPlayerData() {
    if (Platform::PlayerPrefs::GetInt("HaveCheckOldPlayerUnlockData", 0) != 0) return;
    Platform::PlayerPrefs::SetInt("HaveCheckOldPlayerUnlockData", 1);
    Platform::PlayerPrefs::Save();
    bool exists = false;
    if (PlayerLevel(&exists) < 2) return;
    for (auto& c : cityList)
        if (c->isUnlock())
            for (auto* s : c->stationList) s->SetHaveBuy(true);
}
