/*
 * Drives the interface from scripts: it finds objects by path or shown text, sends taps, drags and
 * typing, and prints what is visible. Taps and drags go through the event system at an object's
 * screen centre, so they meet whatever lies on top there, while typing calls the input field
 * directly. Tap, TapText and Drag force a canvas update before they read positions, which could
 * otherwise be out of date. A failed action returns false and leaves its reason in lastError until
 * the next success clears it.
 */
#include "platform/ui/ui_driver.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/core/debug.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Platform {

namespace {
std::string& LastError() {
    static std::string error;
    return error;
}

// A failure is logged once however often it repeats: a script that waits
// for a control asks every frame, and each answer would otherwise add a
// line to the log's history (thousands in one drive to a destination).
bool Fail(const std::string& why) {
    if (LastError() != why) Debug::LogWarning("UIDriver: " + why);
    LastError() = why;
    return false;
}

bool Succeed() {
    // Clearing the reason also means the same failure is logged again if it returns after a
    // success.
    LastError().clear();
    return true;
}

// Three significant digits: 0.5 stays "0.5", 123.4 gives "123" and 1234.5 gives "1.23e+03".
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3g", static_cast<double>(v));
    return buf;
}

// An object that takes taps itself: a control, or a component that handles
// pointer clicks or presses.
bool IsControl(GameObject* go) {
    return ExecuteEvents::CanHandle<IPointerClickHandler>(go) || ExecuteEvents::CanHandle<IPointerDownHandler>(go);
}

// An object with no Selectable has no disabled state and counts as interactable; with several, one
// that is enabled and interactable is enough.
bool IsInteractableControl(GameObject* go) {
    auto selectables = go->GetComponents<Selectable>();
    if (selectables.empty()) return true;
    for (Selectable* s : selectables)
        if (s->isActiveAndEnabled() && s->IsInteractable()) return true;
    return false;
}

// Starts at the object itself and climbs, so a label inside a button leads to the button.
GameObject* NearestControl(GameObject* go) {
    for (GameObject* g = go; g; g = ExecuteEvents::ParentOf(g))
        if (IsControl(g)) return g;
    return nullptr;
}

bool IsUnder(const GameObject* go, const GameObject* ancestor) {
    return go && ancestor && go->transform()->IsChildOf(ancestor->transform());
}

// Whether a tap at the object's centre lands on it (or goes to the same
// click receiver); otherwise what is on top there.
bool Reachable(GameObject* go, std::string* coveredBy) {
    Vector2 p = UIDriver::ScreenCenter(go);
    auto hits = EventSystem::RaycastAll(p);
    if (hits.empty()) {
        // An empty coveredBy tells the caller that nothing was hit, as opposed to something else
        // being on top.
        if (coveredBy) *coveredBy = "";
        return false;
    }
    GameObject* top = hits.front().gameObject.get();
    if (top == go || IsUnder(top, go)) return true;
    // Another child of the same button may lie over a label; the click still climbs to that
    // button, so the label counts as reachable.
    GameObject* receiver = ExecuteEvents::GetEventHandler<IPointerClickHandler>(top);
    if (receiver && receiver == ExecuteEvents::GetEventHandler<IPointerClickHandler>(go)) return true;
    if (coveredBy) *coveredBy = UIDriver::PathOf(top);
    return false;
}

// An object without a visible graphic of its own still counts when an active descendant has one,
// which keeps plain containers in the walk.
bool SubtreeVisible(GameObject* go) {
    if (!go->activeInHierarchy()) return false;
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->IsVisible()) return true;
    for (Transform* child : go->transform()->children())
        if (SubtreeVisible(child->gameObject())) return true;
    return false;
}

// Visits parents before children and drops a whole branch at the first object that is inactive,
// faded out by its canvas groups or without anything visible in it. The visited object may itself
// draw nothing, so callbacks check visibility themselves.
template <class F>
void WalkVisible(GameObject* go, int depth, F&& fn) {
    if (!go->activeInHierarchy()) return;
    if (CanvasGroup::EffectiveAlpha(go) <= 0.0f) return;
    if (!SubtreeVisible(go)) return;
    fn(go, depth);
    for (Transform* child : std::vector<Transform*>(go->transform()->children())) WalkVisible(child->gameObject(), depth + 1, fn);
}

// A disabled slider at 0.5 on a half-filled image prints as Volume [slider 0.5, disabled; fill
// 0.5]. The control checks form one chain, so the first type that matches gives the only control
// tag.
std::string Describe(GameObject* go) {
    std::string line = go->name();
    std::vector<std::string> tags;
    if (auto* c = go->GetComponent<Canvas>(); c && c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting()))
        tags.push_back("canvas " + std::to_string(c->effectiveSortingOrder()));
    auto state = [](Selectable* s) { return s->IsInteractable() ? std::string() : std::string(", disabled"); };
    if (auto* t = go->GetComponent<Toggle>(); t && t->isActiveAndEnabled())
        tags.push_back(std::string("toggle ") + (t->isOn() ? "on" : "off") + state(t));
    else if (auto* b = go->GetComponent<Button>(); b && b->isActiveAndEnabled())
        tags.push_back("button" + state(b));
    else if (auto* s = go->GetComponent<Slider>(); s && s->isActiveAndEnabled())
        tags.push_back("slider " + Number(s->value()) + state(s));
    else if (auto* d = go->GetComponent<Dropdown>(); d && d->isActiveAndEnabled())
        tags.push_back("dropdown " + std::to_string(d->value()) + state(d));
    else if (auto* f = go->GetComponent<InputField>(); f && f->isActiveAndEnabled())
        tags.push_back(std::string("input") + (f->isFocused() ? ", focused" : "") + state(f));
    if (auto* sr = go->GetComponent<ScrollRect>(); sr && sr->isActiveAndEnabled()) tags.push_back("scroll");
    if (auto* img = go->GetComponent<Image>(); img && img->IsVisible() && img->type() == Image::Type::Filled)
        tags.push_back("fill " + Number(img->fillAmount()));
    if (!tags.empty()) {
        line += " [";
        for (size_t i = 0; i < tags.size(); ++i) line += (i ? "; " : "") + tags[i];
        line += "]";
    }
    if (auto* text = go->GetComponent<Text>(); text && text->IsVisible()) line += " \"" + text->visibleText() + "\"";
    return line;
}

// Canvases come in draw order and each is walked from the top down, which decides the match that
// ControlForText returns.
std::vector<Text*> VisibleTextComponents() {
    std::vector<Text*> out;
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder())
        WalkVisible(c->gameObject(), 0, [&](GameObject* go, int) {
            for (Text* t : go->GetComponents<Text>())
                if (t->IsVisible()) out.push_back(t);
        });
    return out;
}
}  // namespace

const std::string& UIDriver::lastError() { return LastError(); }

GameObject* UIDriver::FindByPath(const std::string& path) {
    if (path.empty()) return nullptr;
    return GameObject::Find(path);
}

std::string UIDriver::PathOf(const GameObject* go) {
    if (!go) return "";
    std::string path = go->name();
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

// An object without a RectTransform gives zero, which is also a real screen point; Tap and Drag
// test for one before they ask.
Vector2 UIDriver::ScreenCenter(const GameObject* go) {
    RectTransform* rt = RectTransform::Of(go);
    if (!rt) return Vector2::zero;
    Vector3 c = rt->worldCenter();
    return RectTransformUtility::WorldToScreenPoint(nullptr, c);
}

void UIDriver::TapAt(const Vector2& p) {
    EventSystem::PointerDown(kPointerId, p);
    EventSystem::PointerUp(kPointerId, p);
}

// True means the tap was sent to a reachable centre. Whether the control is interactable is not
// tested here, so a disabled one can also give true.
bool UIDriver::Tap(GameObject* go) {
    if (!IsAlive(go) || !go->activeInHierarchy()) return Fail("cannot tap a missing or inactive object");
    if (!RectTransform::Of(go)) return Fail(PathOf(go) + " is not a UI object");
    Canvas::ForceUpdateCanvases();
    std::string covered;
    if (!Reachable(go, &covered)) {
        Vector2 p = ScreenCenter(go);
        if (covered.empty())
            return Fail("nothing takes taps at the centre of " + PathOf(go) + " (" + Number(p.x) + ", " + Number(p.y) + ")");
        return Fail(PathOf(go) + " is covered by " + covered);
    }
    TapAt(ScreenCenter(go));
    return Succeed();
}

bool UIDriver::TapPath(const std::string& path) {
    GameObject* go = FindByPath(path);
    if (!go) return Fail("no active object at " + path);
    return Tap(go);
}

// Takes the first match that has a control and passes over bare labels. It neither forces a layout
// nor sets lastError, and a disabled control is returned too.
GameObject* UIDriver::ControlForText(const std::string& text) {
    for (Text* t : VisibleTextComponents())
        if (t->visibleText() == text)
            if (GameObject* c = NearestControl(t->gameObject())) return c;
    return nullptr;
}

// Sorts the matches into interactable controls, disabled ones and bare labels; the last two serve
// only the failure message. The text must match in full, after tags are removed.
bool UIDriver::TapText(const std::string& text) {
    Canvas::ForceUpdateCanvases();
    std::vector<GameObject*> controls, disabled, plain;
    // Two labels in one button must count as one control, or the tap would look ambiguous.
    auto addUnique = [](std::vector<GameObject*>& v, GameObject* go) {
        if (std::find(v.begin(), v.end(), go) == v.end()) v.push_back(go);
    };
    for (Text* t : VisibleTextComponents()) {
        if (t->visibleText() != text) continue;
        GameObject* control = NearestControl(t->gameObject());
        if (!control)
            addUnique(plain, t->gameObject());
        else if (IsInteractableControl(control))
            addUnique(controls, control);
        else
            addUnique(disabled, control);
    }
    auto paths = [](const std::vector<GameObject*>& v) {
        std::string s;
        for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + PathOf(v[i]);
        return s;
    };
    if (controls.size() > 1) {
        // Several: the ones a finger can reach decide (a popup over a page).
        std::vector<GameObject*> reachable;
        for (GameObject* c : controls)
            if (Reachable(c, nullptr)) reachable.push_back(c);
        // None or several reachable is a failure that lists all the candidates rather than a
        // guess.
        if (reachable.size() == 1) return Tap(reachable.front());
        return Fail(std::to_string(controls.size()) + " controls show \"" + text + "\": " + paths(controls));
    }
    if (controls.size() == 1) return Tap(controls.front());
    if (!disabled.empty()) return Fail("\"" + text + "\" is shown only on non-interactable controls: " + paths(disabled));
    if (!plain.empty()) return Fail("\"" + text + "\" is shown but not on a control: " + paths(plain));
    return Fail("no visible text \"" + text + "\"");
}

// Whatever is on top at the object's centre gets the press, as coverage is not tested here.
bool UIDriver::Drag(GameObject* go, const Vector2& delta, int steps) {
    if (!IsAlive(go) || !go->activeInHierarchy() || !RectTransform::Of(go))
        return Fail("cannot drag a missing or inactive UI object");
    Canvas::ForceUpdateCanvases();
    // At least one move is sent. With a delta of 100 and 4 steps the moves land at 25, 50, 75 and
    // 100, so the last one is where the release happens.
    if (steps < 1) steps = 1;
    Vector2 start = ScreenCenter(go);
    EventSystem::PointerDown(kPointerId, start);
    for (int i = 1; i <= steps; ++i)
        EventSystem::PointerMove(kPointerId, start + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    EventSystem::PointerUp(kPointerId, start + delta);
    return Succeed();
}

bool UIDriver::DragPath(const std::string& path, const Vector2& delta, int steps) {
    GameObject* go = FindByPath(path);
    if (!go) return Fail("no active object at " + path);
    return Drag(go, delta, steps);
}

bool UIDriver::TypeInto(const std::string& path, const std::string& text, bool submit) {
    GameObject* go = FindByPath(path);
    if (!go) return Fail("no active object at " + path);
    auto* field = go->GetComponent<InputField>();
    if (!field) return Fail(path + " has no input field");
    if (!field->isActiveAndEnabled() || !field->IsInteractable() || field->readOnly)
        return Fail(path + " does not take typing");
    // The field is activated without a tap, so one covered by another object is not refused here.
    field->ActivateInputField();
    field->TypeText(text);
    if (submit) field->Submit();
    return Succeed();
}

std::vector<std::string> UIDriver::VisibleTexts() {
    Canvas::ForceUpdateCanvases();
    std::vector<std::string> out;
    for (Text* t : VisibleTextComponents()) {
        std::string s = t->visibleText();
        // A label that holds only tags, such as "<b></b>", shows nothing and is left out; repeated
        // texts are kept.
        if (!s.empty()) out.push_back(s);
    }
    return out;
}

std::string UIDriver::PrintVisibleUI() {
    Canvas::ForceUpdateCanvases();
    std::ostringstream out;
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder())
        WalkVisible(c->gameObject(), 0, [&](GameObject* go, int depth) {
            // Root canvases sit at depth 0, and each level below adds two spaces.
            out << std::string(static_cast<size_t>(depth) * 2, ' ') << Describe(go) << "\n";
        });
    return out.str();
}

}  // namespace Platform
