/*
 * Keeps the options and the chosen index, mirrors the choice in the caption, and builds the open
 * list from scratch each time it is shown. A left click leads to Show, which creates a blocker
 * under the root canvas and a list under the dropdown itself. Choosing an item closes the list and
 * then sets the value, while a tap on the blocker just closes it. The list_ reference doubles as
 * the open state, so Hide must clear it.
 */
#include "platform/ui/dropdown.h"

#include "platform/core/debug.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Platform {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (auto& o : options) options_.emplace_back(o);
    RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
    for (auto& img : images) options_.emplace_back(std::string(), img);
    RefreshShownValue();
}
void Dropdown::ClearOptions() {
    options_.clear();
    // The index goes back to 0 without raising onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool sendCallback) {
    // With no options the upper bound of the clamp below would be -1, so the value is left alone.
    if (v == value_ || options_.empty()) return;
    // With three options, 7 becomes 2 and -4 becomes 0.
    value_ = Mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // An index outside the options, as with an empty list, shows a blank caption.
    const OptionData* shown = (value_ >= 0 && value_ < static_cast<int>(options_.size())) ? &options_[value_] : nullptr;
    if (Text* t = captionText.get()) t->SetText(shown ? shown->text : std::string());
    if (Image* img = captionImage.get()) {
        img->SetSprite(shown ? shown->image : nullptr);
        img->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::Show() {
    // The IsExpanded check keeps a second list and blocker from being built over the open ones.
    if (IsExpanded() || !IsActive() || !IsInteractable()) return;
    Canvas* own = GetComponentInParent<Canvas>();
    Canvas* root = own ? own->rootCanvas() : nullptr;
    RectTransform* self = RectTransform::Of(this);
    if (!root || !self) {
        Debug::LogWarning("Dropdown " + name() + " is not under a canvas; cannot open its list");
        return;
    }
    // The callbacks below hold this reference and test it, because the blocker sits outside the
    // dropdown's own objects and a callback may run after the dropdown is gone.
    Ref<Dropdown> me(this);

    // Below the list, over everything else: a tap outside closes the list.
    GameObject* blocker = GameObject::CreateWith<RectTransform>("Blocker", root->transform());
    RectTransform::Of(blocker)->Stretch();
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(29999);
    blocker->AddComponent<GraphicRaycaster>();
    // A fully transparent image gives the blocker's raycaster a graphic to hit without hiding what
    // lies beneath.
    blocker->AddComponent<Image>()->SetColor(Color::clear);
    blocker->AddComponent<Button>()->onClick.Add([me] {
        if (me) me->Hide();
    });
    blocker_ = blocker;

    GameObject* list = GameObject::CreateWith<RectTransform>("Dropdown List", self);
    RectTransform* listRect = RectTransform::Of(list);
    float h = itemHeight * static_cast<float>(options_.size());
    // Anchored along the dropdown's bottom edge with the pivot at its own top, the list hangs down
    // from it at the same width. Three options of height 40 make it 120 high.
    listRect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    listRect->SetPivot(Vector2(0.5f, 1.0f));
    listRect->SetSizeDelta(Vector2(0.0f, h));
    listRect->SetAnchoredPosition(Vector2::zero);
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    // One above the blocker: EventSystem::RaycastAll puts the higher sorting order first, so an
    // item wins over the blocker where they overlap.
    listCanvas->SetSortingOrder(30000);
    list->AddComponent<GraphicRaycaster>();
    list->AddComponent<Image>();
    list_ = list;

    for (size_t i = 0; i < options_.size(); ++i) {
        const OptionData& o = options_[i];
        GameObject* item = GameObject::CreateWith<RectTransform>("Item " + std::to_string(i) + ": " + o.text, listRect);
        RectTransform* ir = RectTransform::Of(item);
        ir->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
        ir->SetPivot(Vector2(0.5f, 1.0f));
        ir->SetSizeDelta(Vector2(0.0f, itemHeight));
        // Items stack down from the list's top edge: with height 40, item 2 sits at -80.
        ir->SetAnchoredPosition(Vector2(0.0f, -itemHeight * static_cast<float>(i)));
        item->AddComponent<Image>();
        GameObject* label = GameObject::CreateWith<RectTransform>("Item Label", ir);
        RectTransform::Of(label)->Stretch();
        auto* text = label->AddComponent<Text>();
        text->SetText(o.text);
        // The label takes no raycasts, so taps on the text land on the item's image.
        text->SetRaycastTarget(false);
        auto* toggle = item->AddComponent<Toggle>();
        // Marks the current option before the listener is added, so that building the list does
        // not count as a choice.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        int index = static_cast<int>(i);
        // The new toggle state is ignored: a change either way counts as choosing this item, so
        // tapping the option already marked also closes the list.
        toggle->onValueChanged.Add([me, index](bool) {
            if (me) me->OnItemChosen(index);
        });
    }
}

void Dropdown::OnItemChosen(int index) {
    // Closing first means onValueChanged listeners find the dropdown closed. The toggle whose
    // callback is running stays in existence meanwhile, because Hide defers the destruction.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    // Deactivated now (no more taps or texts), destroyed at the end of the frame.
    for (Ref<GameObject>* r : {&list_, &blocker_}) {
        if (GameObject* go = r->get()) {
            go->SetActive(false);
            Object::Destroy(go);
        }
        // IsExpanded turns false at once, so the list can be shown again in the same frame, and a
        // repeated Hide does nothing.
        r->reset();
    }
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas rather than the dropdown, so it would stay over the
    // UI if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace Platform
