/*
 * Turns small pieces of state into what is visible: active children, star sprites, a toggle's
 * look, a highlight sprite. The child switcher compares its key on each update, while the two
 * buttons redraw only when their value changes. ToggleButton finds its button in Awake, which has
 * to run before OnEnable can subscribe to clicks.
 */
#include "framework/widgets/small_widgets.h"

using namespace Platform;

// ---- ChildrenShowControllerBase ----

void ChildrenShowControllerBase::OnWake() {
    unitList.clear();
    for (Transform* child : transform()->children())
        for (ChildrenShowUnitBase* unit : child->gameObject()->GetComponentsInChildren<ChildrenShowUnitBase>(true))
            unitList.emplace_back(unit);
    Reflash();
}

void ChildrenShowControllerBase::OnUpdate() {
    std::string key = CheckKey();
    // OnWake does not store the key, so a first key that differs from lastCheckKey refreshes the
    // units once more here.
    if (key != lastCheckKey) Reflash();
    lastCheckKey = key;
}

void ChildrenShowControllerBase::Reflash() {
    const std::string key = CheckKey();
    for (auto& unit : unitList)
        if (unit) unit->gameObject()->SetActive(unit->CheckKey() == key);
}

// ---- StarsLayout ----

void StarsLayout::SetStar(int count) {
    // The row is collected once, from the children active at the first call; a child activated
    // later is not added.
    if (starList.empty())
        for (Transform* child : transform()->children())
            if (child->gameObject()->activeSelf())
                if (auto* img = child->gameObject()->GetComponent<Image>()) starList.emplace_back(img);
    // With five stars and a count of 3, indexes 0 to 2 become full and 3 and 4 empty. A count of 0
    // or less empties the row.
    for (size_t i = 0; i < starList.size(); ++i)
        if (starList[i]) starList[i]->SetSprite(starSprite[static_cast<int>(i) < count ? 1 : 0]);
}

// ---- ToggleButton ----

void ToggleButton::Awake() {
    button = Ref<Button>(GetComponent<Button>());
    ShowState();
}

void ToggleButton::OnEnable() {
    if (button) button->onClick.Add(this, &ToggleButton::OnButtonClick);
}

void ToggleButton::OnDisable() {
    if (button) button->onClick.Remove(this, &ToggleButton::OnButtonClick);
}

void ToggleButton::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ValueChange();
}

void ToggleButton::OnButtonClick() {
    isOn = !isOn;
    ValueChange();
}

void ToggleButton::ShowState() {
    Image* image = button ? button->image() : GetComponent<Image>();
    if (!image) return;
    const State& s = isOn ? highlightState : normalState;
    // A state without an icon keeps the current sprite and changes only the colour.
    if (s.icon) image->SetSprite(s.icon);
    image->SetColor(s.color);
}

void ToggleButton::ValueChange() {
    ShowState();
    onClick.Invoke(isOn);
}

// ---- HighlightButton ----

void HighlightButton::Awake() {
    Button::Awake();
    Show();
}

void HighlightButton::SetIsHightlight(bool value) {
    if (value == hightlight) return;
    hightlight = value;
    Show();
}

void HighlightButton::Show() {
    if (Image* img = image()) img->SetSprite(hightlight ? highlightSprite : normalSprite);
}

// ---- BetterGraphicRaycaster ----

const Camera* BetterGraphicRaycaster::eventCamera() const {
    // A separate flag, not a null test on the pointer, lets a null camera be cached too.
    if (!cached_) {
        cachedEventCamera_ = GraphicRaycaster::eventCamera();
        cached_ = true;
        ++queries_;
    }
    return cachedEventCamera_;
}
