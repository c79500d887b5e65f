/*
 * Three independent components: a sign that takes its text from the place record of the chunk
 * above it, a timer that flips a target on and off, and a steady spin. The sign reads its record
 * once, in Start, and accepts colour changes only after that succeeded.
 */
#include "world/route_aids.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "world/chunck.h"

using namespace Platform;

namespace {
// UTF-8 code points of a text.
std::vector<std::string> CodePoints(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length, so the text has to be valid UTF-8.
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

std::string ServiceAreaText::SignName(const std::string& name, AreaType type) {
    std::string shown = name;
    if (type == AreaType::ServiceBoard)
        for (size_t at; (at = shown.find("服务区")) != std::string::npos;) shown.erase(at, std::string("服务区").size());
    const auto cps = CodePoints(shown);
    // Counts characters, not bytes: a two-character name gets a space in the middle, so 东山 becomes
    // 东 山.
    if (!cps.empty() && cps.size() <= 2) shown = cps[0] + " " + shown.substr(cps[0].size());
    return shown;
}

void ServiceAreaText::Start() {
    text_ = GetComponent<Text>();
    if (!text_) return;
    // Blanked first, so a sign without a chunk or place record stays empty and never becomes
    // ready.
    text_->SetText("");
    dayColor_ = text_->color();
    Chunck* ck = GetComponentInParent<Chunck>(true);
    if (!ck) return;
    const LocationData* place = nullptr;
    switch (areaType) {
        case AreaType::Service:
        case AreaType::ServiceBoard:
            place = ck->serviceAreaData();
            break;
        case AreaType::Highway:
            place = ck->tollBoothData();
            break;
        case AreaType::TruckStation:
            place = ck->logisticsCenterData();
            break;
        case AreaType::Bridge:
            place = ck->bridgeData();
            break;
        case AreaType::Tunnel:
            place = ck->tunnelData();
            break;
    }
    if (!place) return;
    text_->SetText(SignName(place->name, areaType));
    ready_ = true;
}

void ServiceAreaText::SetNight(bool night) {
    if (!ready_ || areaType == AreaType::ServiceBoard || !text_) return;
    // Only a real change reaches the text.
    if (night == night_) return;
    night_ = night;
    text_->SetColor(night ? nightColor : dayColor_);
}

void ToggleCoroutine::OnEnable() {
    if (target) target->SetActive(startState);
    // The check keeps a second enable from stacking another timer; with toggleTime 1 a full on-off
    // cycle lasts two seconds.
    if (!IsInvoking(&ToggleCoroutine::Flip)) InvokeRepeating(&ToggleCoroutine::Flip, toggleTime, toggleTime);
}
void ToggleCoroutine::OnDisable() { CancelInvoke(&ToggleCoroutine::Flip); }
void ToggleCoroutine::Flip() {
    if (target) target->SetActive(!target->activeSelf());
}

// Drawn once per object, replacing whatever speed held before.
void ConstantRotater::Start() { speed = Random::Range(speedMin, speedMax); }
void ConstantRotater::FixedUpdate() { transform()->Rotate(axis, speed * Time::fixedDeltaTime()); }
