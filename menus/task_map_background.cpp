/*
 * Turns tables of longitudes and latitudes into map positions, draws land, coasts and roads as one
 * mesh, and paints the round city markers pixel by pixel. SetOutlines cuts each outline into
 * triangles once and stores them under the outline's index, so a mesh rebuild only has to colour
 * them and work out line widths. Start derives the roads from the places and the city records, so
 * the places must be set by then. Marker sprites are independent of the mesh and are built on
 * first use.
 */
#include "menus/task_map_background.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_link_city.h"
#include "framework/utilities/design_table.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"

using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;

// A linear mapping with (113, 31) at the origin: longitude 115 and latitude 30 give (80, -48.8).
// Cities and outlines both pass through it, which keeps them aligned.
Platform::Vector2 TaskMapBackground::MapPosition(float longitude, float latitude) {
    return {(longitude - 113.0f) * 40.0f, (latitude - 31.0f) * 48.8f};
}

namespace {

// Only these exact lower-case words match; for anything else side keeps its value.
bool ReadLabelSide(const std::string& field, TaskMapLabelSide& side) {
    static const std::map<std::string, TaskMapLabelSide> kSides = {{"right", TaskMapLabelSide::Right},
                                                                    {"left", TaskMapLabelSide::Left},
                                                                    {"below", TaskMapLabelSide::Below},
                                                                    {"above", TaskMapLabelSide::Above}};
    const auto it = kSides.find(field);
    if (it == kSides.end()) return false;
    side = it->second;
    return true;
}

}  // namespace

std::vector<TaskMapCityPlace> TaskMapBackground::ReadCityPlaces(const std::string& text) {
    std::vector<TaskMapCityPlace> places;
    for (const auto& f : DesignTable::Rows(text, 4, "task map points")) {
        float lon = 0.0f, lat = 0.0f;
        int range = 0;
        // A bad number drops the whole row, because the city could not be placed. A bad label
        // side, an optional fifth field, only causes a warning.
        if (!Platform::TryParseFloat(f[1], lon) || !Platform::TryParseFloat(f[2], lat) ||
            !Platform::TryParseInt(f[3], range)) {
            Platform::Debug::LogWarning("task map points: bad row skipped: " + f[0]);
            continue;
        }
        TaskMapCityPlace place{f[0], MapPosition(lon, lat), range};
        if (f.size() > 4 && !f[4].empty() && !ReadLabelSide(f[4], place.labelSide))
            Platform::Debug::LogWarning("task map points: unknown label side " + f[4] + " of " + f[0] +
                                        ", the name stands right");
        places.push_back(std::move(place));
    }
    return places;
}

std::vector<TaskMapOutline> TaskMapBackground::ReadOutlines(const std::string& text) {
    std::vector<TaskMapOutline> outlines;
    for (const auto& f : DesignTable::Rows(text, 2, "map outline")) {
        TaskMapOutline outline{f[0], {}};
        // Each field after the name is one point, so "114,32" becomes (40, 48.8). A bad point is
        // left out and its neighbours are joined directly.
        for (size_t i = 1; i < f.size(); ++i) {
            const auto parts = GameTool::StringToStringArray(f[i], ',');
            float lon = 0.0f, lat = 0.0f;
            if (parts.size() != 2 || !Platform::TryParseFloat(parts[0], lon) || !Platform::TryParseFloat(parts[1], lat)) {
                Platform::Debug::LogWarning("map outline: bad point skipped in " + f[0]);
                continue;
            }
            outline.points.push_back(MapPosition(lon, lat));
        }
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

std::vector<TaskMapRoad> TaskMapBackground::Roads(const std::vector<TaskMapCityPlace>& places,
                                                  const std::vector<std::shared_ptr<TCCityData>>& cities) {
    std::map<std::string, Vector2> where;
    // If a city name occurs twice, the first place counts.
    for (const auto& place : places) where.emplace(place.cityName, place.position);
    std::set<std::pair<std::string, std::string>> drawn;
    std::vector<TaskMapRoad> roads;
    for (const auto& city : cities) {
        if (!city) continue;
        for (const auto& link : city->linkCityList) {
            if (!link) continue;
            const auto a = where.find(link->fromCityName), b = where.find(link->toCityName);
            // A road needs two different placed ends; links to cities missing from the places are
            // passed over.
            if (a == where.end() || b == where.end() || a == b) continue;
            // The names in sorted order form one key for both directions, so a road recorded at
            // both its cities is drawn once. minmax returns references to the link's own strings,
            // and the set stores copies.
            auto key = std::minmax(link->fromCityName, link->toCityName);
            if (!drawn.emplace(key.first, key.second).second) continue;
            roads.push_back({a->second, b->second});
        }
    }
    return roads;
}

namespace {

// Twice the signed area of the triangle o, a, b: positive when the way from o over a to b turns
// left. For (0, 0), (1, 0), (0, 1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Works only for corners in counter-clockwise order. Points on the border count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

namespace {

// Whether segments ab and cd cross or touch.
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // d1 and d2 tell on which side of line cd the points a and b lie, d3 and d4 the same for c and
    // d about ab. Differing signs in both pairs mean a true crossing. A zero means the point is on
    // the line, and then within decides whether it is on the segment itself.
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0) return true;
    auto within = [](Vector2 p, Vector2 q, Vector2 r) {  // r on segment pq, given collinear
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
           (d4 == 0 && within(a, b, d));
}

// Whether two edges of the polygon that share no corner meet.
bool CrossesItself(const std::vector<Vector2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const Vector2 a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
            if (a == c || a == d || b == c || b == d) continue;  // neighbours (or a repeated corner)
            if (SegmentsMeet(a, b, c, d)) return true;
        }
    return false;
}

}  // namespace

// Cuts off one corner after another whose triangle holds no other corner. The result lists corner
// indices, three to a triangle, and is empty for fewer than three corners or crossing edges. The
// square (0, 0), (1, 0), (1, 1), (0, 1) first loses corner 0 as 3, 0, 1, and the rest follows as
// 1, 2, 3.
std::vector<int> TaskMapBackground::Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<int> out;
    const int n = static_cast<int>(polygon.size());
    if (n < 3 || CrossesItself(polygon)) return out;
    double area = 0.0;
    // Sums twice the signed area, which is positive for counter-clockwise corners.
    for (int i = 0, j = n - 1; i < n; j = i++)
        area += double(polygon[j].x) * polygon[i].y - double(polygon[i].x) * polygon[j].y;
    // Corners in counter-clockwise order.
    std::vector<int> ring(n);
    // A clockwise polygon is read backwards, 3, 2, 1, 0 for four corners; the indices still refer
    // to the caller's list.
    for (int i = 0; i < n; ++i) ring[i] = area > 0.0 ? i : n - 1 - i;
    while (ring.size() > 3) {
        const int m = static_cast<int>(ring.size());
        // Each pass removes one corner and then ends its scan, since m and the neighbours no
        // longer fit the shortened ring. A pass that removes none ends the work, so the loop
        // cannot run forever.
        bool cut = false;
        for (int i = 0; i < m && !cut; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const Vector2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            const float turn = Cross(a, b, c);
            if (turn == 0.0f) {
                // A repeated or straight corner cuts off nothing.
                ring.erase(ring.begin() + i);
                cut = true;
                continue;
            }
            if (turn < 0.0f) continue;  // a reflex corner
            bool empty = true;
            for (int k = 0; k < m && empty; ++k) {
                const int ik = ring[k];
                if (ik == ia || ik == ib || ik == ic) continue;
                const Vector2 p = polygon[ik];
                // A corner at the same position as one of the three would count as inside, because
                // borders do, and would wrongly block the cut.
                if (p == a || p == b || p == c) continue;
                empty = !InTriangle(p, a, b, c);
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + i);
            cut = true;
        }
        if (!cut) return {};  // crossing edges: no ear left
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

void TaskMapBackground::SetOutlines(std::vector<TaskMapOutline> value) {
    outlines_ = std::move(value);
    landTriangles_.clear();
    for (const auto& outline : outlines_) {
        // An outline that cannot be cut still gets an empty entry, since OnPopulateMesh reads both
        // lists with the same index.
        landTriangles_.push_back(Triangulate(outline.points));
        if (landTriangles_.back().empty() && outline.points.size() >= 3)
            Platform::Debug::LogWarning("map outline: " + outline.name + " crosses itself; only its coast is drawn");
    }
}

namespace {

void AddTriangle(Platform::VertexHelper& vh, Vector2 a, Vector2 b, Vector2 c, const Color& color) {
    // Indices count from the vertices already in the mesh, so the first one is taken before the
    // three are added.
    const int first = vh.currentVertCount();
    for (Vector2 p : {a, b, c}) vh.AddVert(Vector3(p.x, p.y, 0.0f), color, Vector2{});
    vh.AddTriangle(first, first + 1, first + 2);
}

void AddSegment(Platform::VertexHelper& vh, Vector2 a, Vector2 b, float width, const Color& color) {
    const Vector2 d = b - a;
    const float length = d.magnitude();
    // Coinciding ends give no direction, and the division below would be by zero.
    if (length <= 0.0f) return;
    // Half a width past each end, so that the joins of a line close.
    const Vector2 along = d * (0.5f * width / length);
    const Vector2 side{-along.y, along.x};
    // The four corners of a rectangle around the segment. From (0, 0) to (10, 0) with width 2 it
    // reaches from -1 to 11 along x and from -1 to 1 across.
    const Vector2 p0 = a - along - side, p1 = a - along + side, p2 = b + along + side, p3 = b + along - side;
    AddTriangle(vh, p0, p1, p2, color);
    AddTriangle(vh, p2, p3, p0, color);
}

// Local units per canvas unit: the zoom of the map content.
float LocalPerCanvasUnit(const Platform::Graphic& g) {
    const Platform::RectTransform* rect = g.rectTransform();
    const Platform::Canvas* canvas = g.canvas();
    const Platform::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const Platform::RectTransform* rootRect = root ? root->rectTransform() : nullptr;
    if (!rect || !rootRect) return 1.0f;
    // Compares the world length of one local unit with that of one canvas unit. For content scaled
    // by 4 the result is 0.25, so a line of width 2 is built 0.5 wide and appears as 2 again.
    // Without a canvas or with a zero scale the widths stay unadjusted.
    const float own = rect->localToWorldMatrix().MultiplyVector(Vector3(1, 0, 0)).magnitude();
    const float canvasScale = rootRect->localToWorldMatrix().MultiplyVector(Vector3(1, 0, 0)).magnitude();
    if (own <= 0.0f || canvasScale <= 0.0f) return 1.0f;
    return canvasScale / own;
}

}  // namespace

void TaskMapBackground::Start() {
    // Roads that were set beforehand are kept.
    if (!roads.empty()) return;
    if (TCCityDataManager* cities = TCCityDataManager::Instance()) roads = Roads(places, cities->cityList);
}

void TaskMapBackground::OnPopulateMesh(Platform::VertexHelper& vh) const {
    vh.Clear();
    const float k = LocalPerCanvasUnit(*this);
    const Color tint = color();
    for (size_t o = 0; o < outlines_.size(); ++o) {
        const auto& p = outlines_[o].points;
        const auto& tris = landTriangles_[o];
        for (size_t i = 0; i + 2 < tris.size(); i += 3)
            AddTriangle(vh, p[tris[i]], p[tris[i + 1]], p[tris[i + 2]], landColor * tint);
    }
    // The coasts come in a second loop, after all the land, because later triangles cover earlier
    // ones and a neighbour's land would hide part of a coast. The roads come last and lie on top.
    for (const auto& outline : outlines_) {
        const auto& p = outline.points;
        // The modulo joins the last point to the first and closes the coast.
        for (size_t i = 0; i < p.size() && p.size() > 1; ++i)
            AddSegment(vh, p[i], p[(i + 1) % p.size()], coastWidth * k, coastColor * tint);
    }
    for (const auto& road : roads) AddSegment(vh, road.from, road.to, roadWidth * k, roadColor * tint);
}

namespace {

constexpr int kMarkerPixels = 64;

// A white sprite drawn from a coverage function of the distance from the
// centre (0 at the centre, 1 at the edge of the square's inscribed circle).
std::shared_ptr<Platform::Sprite> RoundSprite(const std::string& name, float (*shade)(float)) {
    auto texture = Platform::Texture::Create(name, kMarkerPixels, kMarkerPixels);
    texture->pixels.assign(kMarkerPixels * kMarkerPixels * 4, 0);
    const float half = kMarkerPixels * 0.5f;
    // Four samples a pixel smooth the edges.
    for (int y = 0; y < kMarkerPixels; ++y)
        for (int x = 0; x < kMarkerPixels; ++x) {
            float value = 0.0f, cover = 0.0f;
            for (float sy : {0.25f, 0.75f})
                for (float sx : {0.25f, 0.75f}) {
                    const float dx = (x + sx - half) / half, dy = (y + sy - half) / half;
                    const float s = shade(std::sqrt(dx * dx + dy * dy));
                    if (s >= 0.0f) {
                        value += s;
                        cover += 0.25f;
                    }
                }
            uint8_t* px = &texture->pixels[(y * kMarkerPixels + x) * 4];
            // The brightness is averaged over the visible samples only, and alpha carries the
            // covered share. A pixel with two of four samples visible at brightness 1 becomes
            // white with alpha 128, so the edges do not darken.
            const float lum = cover > 0.0f ? value * 0.25f / cover : 0.0f;
            px[0] = px[1] = px[2] = static_cast<uint8_t>(std::lround(255.0f * lum));
            px[3] = static_cast<uint8_t>(std::lround(255.0f * cover));
        }
    auto sprite = Platform::Sprite::Create(name, kMarkerPixels, kMarkerPixels);
    sprite->texture = texture;
    sprite->rect = Platform::Rect(0, 0, kMarkerPixels, kMarkerPixels);
    return sprite;
}

// Coverage rules: a negative value is transparent, else the brightness.
float LockedShade(float r) { return r <= 1.0f && r >= 0.55f ? 1.0f : (r < 0.55f ? 0.25f : -1.0f); }
float UnlockedShade(float r) { return r <= 1.0f ? 1.0f : -1.0f; }
// A full disc with a dark band: at 64 pixels across, the band lies about 14 to 22 pixels from the
// centre.
float ActiveShade(float r) {
    if (r > 1.0f) return -1.0f;
    return r > 0.45f && r < 0.68f ? 0.2f : 1.0f;
}
// Only the outer fifth of the radius is visible, so whatever lies beneath shows through the
// middle.
float RingShade(float r) { return r <= 1.0f && r >= 0.8f ? 1.0f : -1.0f; }

}  // namespace

// The three sprites are painted on the first call and shared by all callers, so a change to one
// shows wherever it is used. A stage outside 0..2 takes the nearest sprite.
std::shared_ptr<Platform::Sprite> TaskMapBackground::MarkerSprite(int stage) {
    static const std::array<std::shared_ptr<Platform::Sprite>, 3> kSprites = {
        RoundSprite("TaskMap/CityLocked", LockedShade), RoundSprite("TaskMap/CityUnlocked", UnlockedShade),
        RoundSprite("TaskMap/CityActive", ActiveShade)};
    return kSprites[std::clamp(stage, 0, 2)];
}

std::shared_ptr<Platform::Sprite> TaskMapBackground::RingSprite() {
    static const auto kRing = RoundSprite("TaskMap/Ring", RingShade);
    return kRing;
}
