/*
 * Turns a press on the slider into a throttle value from 0 to 1. The pointer handlers only move
 * the press point and set isTouch; Update then works out gasPer and fills the bar, and GasPer
 * hands the result to callers. After the pointer lifts, the next Update brings the value back to
 * 0.
 */
#include "vehicle/input/gas_silder.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"

using namespace Platform;

GasSilder::~GasSilder() = default;

bool GasSilder::SilderOpen() {
    if (silderValue == -1) silderValue = PlayerPrefs::GetInt("GasSilderOpen", 0);
    return silderValue != 0;
}
void GasSilder::SetSilderOpen(bool open) {
    silderValue = open ? 1 : 0;
    PlayerPrefs::SetInt("GasSilderOpen", silderValue);
    PlayerPrefs::Save();
}
float GasSilder::GasPer() {
    GasSilder* s = instance.get();
    if (!s || !s->gameObject()->activeInHierarchy()) return 1.0f;
    return s->gasPer;
}

void GasSilder::Awake() {
    instance = this;
    if (touchButton) touchButton->visualTransition = false;
}
void GasSilder::OnDestroy() {
    // A newer slider may have taken the slot since, so only the current holder clears it.
    if (instance.get() == this) instance = nullptr;
}

void GasSilder::OnPointerDown(const Vector2& position) { OnDrag(position); }
void GasSilder::OnDrag(const Vector2& position) {
    if (pressPoint) pressPoint->SetAnchoredPosition(position);
    isTouch = true;
}
void GasSilder::OnPointerUp() { isTouch = false; }

void GasSilder::OnPointerDown(PointerEventData& e) { OnDrag(e); }
void GasSilder::OnDrag(PointerEventData& e) {
    Vector2 local = e.position;
    if (rect) RectTransformUtility::ScreenPointToLocalPointInRectangle(rect.get(), e.position, nullptr, local);
    OnDrag(local);
}

void GasSilder::Update() {
    float v = 0.0f;
    if (isTouch) {
        float h = rect ? rect->rect().height : 0.0f;
        // With the slider setting off, a touch at any height is full throttle.
        if (!SilderOpen()) v = 1.0f;
        else if (h > 0 && pressPoint) v = (pressPoint->anchoredPosition().y + h * 0.5f) / h;
    }
    // The point's height counts from the centre: with h 200, y 50 gives (50 + 100) / 200 = 0.75. A
    // drag past either end is cut to 0 or 1.
    gasPer = std::clamp(v, 0.0f, 1.0f);
    if (barImage) barImage->SetFillAmount(gasPer);
}

namespace {
// Forgets the cached setting at engine init, so the next read goes to the store.
const int kResetCache = Platform::Engine::AddInitHook([] { GasSilder::ResetCache(); });
}
