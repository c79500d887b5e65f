/*
 * Draws a city's bus network as UI nodes under the content object: streets first, then the legs of
 * a line, then the stops. Show rebuilds the whole drawing each time, taking station places from
 * the city's map JSON, which it keeps until another city is shown. PlaceOf turns those places into
 * positions on the drawing and depends on the origin that Show computes beforehand. With a pick
 * handler set, the stops become buttons, and the stops picked so far are drawn as a draft line.
 */
#include "bus/bs_city_map_view.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "bus/bs_line_data.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/text/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using namespace Platform;

namespace {

constexpr Color kStreet{0.42f, 0.46f, 0.52f, 1.0f};
constexpr Color kLeg{0.25f, 0.78f, 0.42f, 1.0f};
constexpr Color kTerminal{1.0f, 0.72f, 0.2f, 1.0f};
constexpr Color kMiddle{0.92f, 0.94f, 0.98f, 1.0f};
constexpr Color kLocked{0.45f, 0.45f, 0.48f, 1.0f};

GameObject* Node(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rect = RectTransform::Of(go);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Text* Label(const std::string& name, Transform* parent, Vector2 size, Vector2 position, const std::string& text,
            int fontSize, Color color = Color::white) {
    GameObject* go = Node(name, parent, size, position);
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    // Labels take no touches, so a name or number lying over a stop does not catch the tap meant
    // for it.
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace

// Finds each city's place in two passes: the first maps chunk ids to positions, the second gives a
// city the position of its first spawn chunk. Entries with missing or mistyped ids or positions
// are skipped, and text that is not a JSON object gives an empty result.
BSCityMapPlaces BSCityMapPlaces::Read(const std::string& mapJson) {
    BSCityMapPlaces out;
    // The last argument turns exceptions off, so bad text comes back as a discarded value, which
    // the next check catches.
    const nlohmann::json map = nlohmann::json::parse(mapJson, nullptr, false);
    if (map.is_discarded() || !map.is_object()) {
        Debug::LogError("BSCityMapView: the city map does not read as JSON");
        return out;
    }
    std::map<int, Vector2> chunks;
    for (const auto& c : map.value("chunckDatas", nlohmann::json::array())) {
        const auto& p = c.value("position", nlohmann::json::array());
        if (!c.contains("id") || !c["id"].is_number_integer() || p.size() < 3 || !p[0].is_number() || !p[2].is_number())
            continue;
        // The first and third coordinates are kept, which makes the flat map; the second is
        // dropped.
        chunks[c["id"].get<int>()] = {p[0].get<float>(), p[2].get<float>()};
    }
    for (const auto& city : map.value("cityDatas", nlohmann::json::array())) {
        const auto& spawn = city.value("spawnChunckIds", nlohmann::json::array());
        if (!city.contains("id") || !city["id"].is_number_integer() || spawn.empty() || !spawn[0].is_number_integer())
            continue;
        auto it = chunks.find(spawn[0].get<int>());
        // The integer id becomes a string because PlaceOf looks places up by station id, which is
        // text.
        if (it != chunks.end()) out.places[std::to_string(city["id"].get<int>())] = it->second;
    }
    return out;
}

void BSCityMapView::ReadStreetNames(const std::string& linkTable) {
    streetNames.clear();
    for (const auto& row : BSTables::Split(linkTable)) {
        if (row.size() < 4 || row[3].empty()) continue;
        // Stored in both directions, so a link finds its name whichever end it starts from.
        streetNames[{row[0], row[1]}] = row[3];
        streetNames[{row[1], row[0]}] = row[3];
    }
}

// Scales the place by cellSize and shifts it by the origin. Returns false and leaves out untouched
// for a station without a place, so callers must check the result first.
bool BSCityMapView::PlaceOf(const std::string& stationID, Vector2& out) const {
    auto it = places_.places.find(stationID);
    if (it == places_.places.end()) return false;
    out = Vector2{it->second.x * cellSize, it->second.y * cellSize} - origin_;
    return true;
}

void BSCityMapView::Clear() {
    if (!content) return;
    // The children are gathered before any is destroyed, since destroying them during the walk
    // would shift the indices being walked.
    std::vector<GameObject*> children;
    for (int i = 0; i < content->transform()->childCount(); ++i)
        children.push_back(content->transform()->GetChild(i)->gameObject());
    for (GameObject* go : children) Object::DestroyImmediate(go);
}

void BSCityMapView::Segment(const std::string& name, Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.0f) return;
    // A straight piece is one rectangle, centred between its ends and turned about that centre.
    // From (0, 0) to (30, 40) it is 50 long, sits at (15, 20) and is turned by about 53 degrees;
    // the factor converts radians to degrees.
    GameObject* go = Node(name, content->transform(), {length, width}, (from + to) * 0.5f);
    go->transform()->SetLocalEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * 57.29578f});
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
}

void BSCityMapView::Show(BSCityData* city, BSLineUnit* line) {
    gameObject()->SetActive(true);
    // The old drawing is removed before the null check, so a call without a city leaves an empty
    // map.
    Clear();
    drawnLegLinks = 0;
    if (!city || !content) return;
    if (titleText) titleText->SetText(Format("{0}市公交线路图", city->cityName));
    // The map is loaded only when the city changes. A failed load leaves no places and is not
    // tried again until another city has been shown.
    if (cityID_ != city->cityID) {
        cityID_ = city->cityID;
        auto asset = Resources::LoadText(BSCityMapPlaces::PathOf(city->cityID));
        if (!asset) Debug::LogError("BSCityMapView: no city map " + BSCityMapPlaces::PathOf(city->cityID));
        places_ = asset ? BSCityMapPlaces::Read(asset->text) : BSCityMapPlaces{};
    }
    // The drawing is centred on the middle of the city's places.
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (BSStationData* s : city->stationList) {
        auto it = places_.places.find(s->stationID);
        if (it == places_.places.end()) continue;
        low = {std::min(low.x, it->second.x), std::min(low.y, it->second.y)};
        high = {std::max(high.x, it->second.x), std::max(high.y, it->second.y)};
    }
    // With no placed station, low stays above high and the origin is zero. Otherwise it is the
    // middle of the bounding box: x places 2 and 6 with a cellSize of 100 give 400, so those stops
    // land at -200 and 200.
    origin_ = low.x > high.x ? Vector2{} : Vector2{(low.x + high.x) * 0.5f * cellSize, (low.y + high.y) * 0.5f * cellSize};

    // The streets: every link once, named at its middle.
    std::set<std::pair<std::string, std::string>> drawn;
    for (BSStationData* s : city->stationList) {
        Vector2 from;
        if (!PlaceOf(s->stationID, from)) continue;
        for (const BSStationLink& link : s->linkList) {
            // The two names are put in sorted order, so a link from A to B and its return from B
            // to A share one key and are drawn once.
            auto key = std::minmax(link.fromStationName, link.toStationName);
            if (!drawn.insert(key).second) continue;
            BSStationData* other = nullptr;
            for (BSStationData* o : city->stationList)
                if (o->stationName == link.toStationName) other = o;
            Vector2 to;
            if (!other || !PlaceOf(other->stationID, to)) continue;
            Segment("Street" + s->stationName + other->stationName, from, to, 14.0f, kStreet);
            auto street = streetNames.find({link.fromStationName, link.toStationName});
            if (showStreetNames && street != streetNames.end())
                Label("StreetName" + s->stationName + other->stationName, content->transform(), {220.0f, 30.0f},
                      (from + to) * 0.5f + Vector2{0.0f, 22.0f}, street->second, 20, {0.75f, 0.8f, 0.86f, 1.0f});
        }
    }
    // The stops picked so far, as the line they would make.
    std::shared_ptr<BSLineUnit> draft;
    // A given line takes precedence over the picks, and fewer than two picks make no line. Picks
    // A, B, C become start A, end C and middle B; with two picks the middle list is empty. The
    // draft is held outside this block because line points to it until the legs are drawn.
    if (!line && picked.size() >= 2) {
        draft = std::make_shared<BSLineUnit>();
        draft->startStationID = picked.front();
        draft->endStationID = picked.back();
        draft->middleStationIDList.assign(picked.begin() + 1, picked.end() - 1);
        draft->InitValue();
        line = draft.get();
    }
    // The line's legs, link by link.
    if (line)
        for (BSStationPath* leg : line->pathList)
            for (const BSStationLink& link : leg ? leg->stationLinkList : std::vector<BSStationLink>{}) {
                auto* m = BSStationDataManager::Instance();
                BSStationData* a = m ? m->GetStationByName(link.fromStationName) : nullptr;
                BSStationData* b = m ? m->GetStationByName(link.toStationName) : nullptr;
                Vector2 from, to;
                // A link with an unknown station or an end without a place is left out, while the
                // rest of the leg is still drawn.
                if (!a || !b || !PlaceOf(a->stationID, from) || !PlaceOf(b->stationID, to)) continue;
                Segment("Leg" + std::to_string(drawnLegLinks++), from, to, 22.0f, kLeg);
            }
    // The stops over the streets.
    for (BSStationData* s : city->stationList) {
        Vector2 at;
        if (!PlaceOf(s->stationID, at)) continue;
        const bool terminal = s->stationType() == BSStationType::Master;
        const bool open = s->isUnlock();
        const float size = terminal ? 44.0f : 30.0f;
        GameObject* dot = Node("Station" + s->stationID, content->transform(), {size, size}, at);
        auto* image = dot->AddComponent<Image>();
        image->SetColor(!open ? kLocked : terminal ? kTerminal : kMiddle);
        // Stops react to touches only when there is a handler for the pick.
        image->SetRaycastTarget(static_cast<bool>(onPick));
        if (onPick) {
            // A finger-sized target around the dot; a picked stop ringed and
            // numbered in its order on the line.
            RectTransform::Of(dot)->SetSizeDelta({64.0f, 64.0f});
            // The enlarged image is made invisible but still receives touches; the visible dot is
            // added below as a child at its normal size.
            image->SetColor({0, 0, 0, 0});
            // Zero means not picked; otherwise it is the position counted from 1, so the second
            // entry of picked shows 2.
            size_t order = 0;
            for (size_t k = 0; k < picked.size(); ++k)
                if (picked[k] == s->stationID) order = k + 1;
            if (order) {
                GameObject* ring = Node("Picked", dot->transform(), {size + 16.0f, size + 16.0f}, {0.0f, 0.0f});
                auto* r = ring->AddComponent<Image>();
                r->SetColor(kLeg);
                r->SetRaycastTarget(false);
            }
            GameObject* mark = Node("Dot", dot->transform(), {size, size}, {0.0f, 0.0f});
            auto* face = mark->AddComponent<Image>();
            face->SetColor(!open ? kLocked : terminal ? kTerminal : kMiddle);
            face->SetRaycastTarget(false);
            if (order)
                Label("Order", dot->transform(), {60.0f, 34.0f}, {0.0f, 0.0f}, std::to_string(order), 24,
                      {0.05f, 0.08f, 0.12f, 1.0f});
            // A stop that offer turns down is greyed and gets no button. Without an offer
            // function, every stop can be picked.
            if (offer && !offer(s)) {
                face->SetColor(Color(0.3f, 0.33f, 0.38f, 1.0f));
            } else {
                auto* button = dot->AddComponent<Button>();
                // The button keeps its own copy of the handler, so replacing onPick later does not
                // affect stops already drawn. The station is captured as a plain pointer and must
                // outlive the button.
                auto pick = onPick;
                button->onClick.Add([pick, s] { pick(s); });
            }
        }
        Label("Name", dot->transform(), {240.0f, 34.0f}, {0.0f, -40.0f}, s->stationName, 26,
              open ? Color::white : kLocked);
        if (!open)
            Label("Lock", dot->transform(), {200.0f, 28.0f}, {0.0f, -72.0f},
                  s->HaveBuy() ? Format("{0}级解锁", s->unlockLevel) : Format("{0}勋章解锁", s->unlockPrice), 20, kLocked);
    }
}

// Only hides the view; the drawn nodes and the loaded places stay until the next Show.
void BSCityMapView::Close() { gameObject()->SetActive(false); }
