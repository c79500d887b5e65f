#pragma once
// A list of options, one shown in the caption. A click opens the list: a
// "Dropdown List" object on a canvas above everything, one "Item N: text"
// toggle per option, and a full-screen "Blocker" below it that closes the
// list when tapped outside. Tapping an item selects it and closes the list.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sprite.h"

namespace Platform {

class Text;
class Image;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        OptionData() = default;
        OptionData(std::string t) : text(std::move(t)) {}
        OptionData(std::string t, std::shared_ptr<Sprite> img) : text(std::move(t)), image(std::move(img)) {}
    };

    // Shows the chosen option's text and image.
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Height of one item of the open list.
    float itemHeight = 40.0f;
    Event<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::shared_ptr<Sprite>>& images);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_ != nullptr; }
    // The open list's object, null when closed.
    GameObject* listObject() const { return list_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int v, bool sendCallback);
    void OnItemChosen(int index);
    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace Platform
