/*
 * Works out how far the current job still has to go and shows it. NavigationManager refills
 * navChunckList for each new route; RemainDistance sums the shown lines, TaskRemainDistance scales
 * that sum to the order's length, and Update sends the text to the display. At the start of a new
 * job, MeasureJobStart stores the full route length that the scaling divides by.
 */
#include "world/navigation_game_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/bindings.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "world/chunck.h"
#include "world/chunck_curved_line_controller.h"
#include "world/world_host.h"

using namespace Platform;

void NavigationGameController::AddChunck(Chunck* chunck) {
    // A chunk that the route crosses twice is listed once, or its shown distance would be summed
    // twice.
    for (const auto& c : navChunckList)
        if (c.get() == chunck) return;
    navChunckList.push_back(chunck);
    remainVersion_ = 0;
}

float NavigationGameController::TotalDistance() {
    // A negative value means not read yet; the stored figure, or 100 without one, is then kept for
    // later calls.
    if (totalDistance < 0.0f) totalDistance = PlayerPrefs::GetFloat(kTotalDistanceKey, 100.0f);
    return totalDistance;
}

void NavigationGameController::SetTotalDistance(float value) {
    totalDistance = value;
    PlayerPrefs::SetFloat(kTotalDistanceKey, value);
    PlayerPrefs::Save();
}

float NavigationGameController::RemainDistance() const {
    if (remainVersion_ != RouteLines::version()) {
        remain_ = SumRemainDistance();
        remainVersion_ = RouteLines::version();
    }
    return remain_;
}

float NavigationGameController::SumRemainDistance() const {
    float sum = 0.0f;
    // Starts at 1, so the chunk where the route begins adds nothing. TotalGameDistance below
    // counts it.
    for (size_t i = 1; i < navChunckList.size(); ++i)
        if (Chunck* c = navChunckList[i].get())
            if (c->curvedLineController) sum += c->curvedLineController->ActiveDistance();
    return sum;
}

namespace {
const Platform::Needs<NavigationGameController, WorldCurrentJob, WorldDrivingDisplay> kNeeds;
}

float NavigationGameController::TaskRemainDistance() {
    WorldCurrentJob* job = Platform::Bindings::Get<WorldCurrentJob>();
    if (!job || !job->HasCurrentJob()) return 1.0f;
    const float total = TotalDistance();
    if (total <= 0.0f) return 0.0f;
    // With 4500 left of a measured 9000 and an order of 300 km, this gives 4500 * 300000 / 9000 =
    // 150000 m, shown as 150 km.
    return RemainDistance() * (job->TotalDistanceKm() * 1000.0f) / total;
}

float NavigationGameController::TotalGameDistance() const {
    float sum = 0.0f;
    for (const auto& c : navChunckList)
        if (c && c->curvedLineController) sum += c->curvedLineController->GameDistance();
    return sum;
}

const std::string& NavigationGameController::RemainDistanceText() {
    const float km = TaskRemainDistance() / 1000.0f;
    // The text rounds to whole kilometres: a value as far from a half as the
    // formatting's own rounding can move it shows the same text as the last
    // one of the same whole number. Near a half (or not finite) it is
    // formatted each time.
    const float whole = std::round(km);
    const float margin = 1e-3f + std::fabs(km) * 2e-6f;
    const bool clear = std::isfinite(km) && std::fabs(std::fabs(km - whole) - 0.5f) > margin;
    // 150.2 is 0.3 from the nearest half, so the text for 150 is reused; 150.5 is formatted every
    // time. The NAN stored then equals nothing.
    if (!clear || !remainTextSet_ || whole != remainTextKm_) {
        remainText_ = Format("剩余：{0:0}公里", km);
        remainTextKm_ = clear ? whole : NAN;
        remainTextSet_ = clear;
    }
    return remainText_;
}

void NavigationGameController::Start() { StartCoroutine(MeasureJobStart()); }

void NavigationGameController::Update() {
    if (auto* display = Platform::Bindings::Get<WorldDrivingDisplay>()) display->SetRemainDistanceText(RemainDistanceText());
}

Coroutine NavigationGameController::MeasureJobStart() {
    WorldCurrentJob* job = Platform::Bindings::Get<WorldCurrentJob>();
    // Only a delivery job's start measures its route: a bus line or a free
    // drive leaves the stored job's figure alone.
    if (!job || !job->HasCurrentJob() || !job->IsNewJob()) co_return;
    while (RemainDistance() <= 0.0f) co_await WaitForEndOfFrame();
    // Runs once a route is shown, as a zero total could not scale anything.
    SetTotalDistance(RemainDistance());
    if (!navChunckList.empty() && navChunckList.front())
        if (auto* display = Platform::Bindings::Get<WorldDrivingDisplay>())
            display->SetGameTimeScale(static_cast<float>(navChunckList.front()->data.mapScaler));
}
