#pragma once
// The driving display's floating tips and its centre info line. A tip is a
// copy of the pane's template; without a template of its own the pane hands
// the text to the shared top canvas's tips. Without a pane nothing shows.
#include <memory>
#include <string>

#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Sprite;
class Text;
}  // namespace Platform
class TipsUnit;
class EffectInfoShowPane;

class EffectPane : public Tarn::Template::SingletonComponent<EffectPane> {
public:
    Platform::Ref<TipsUnit> tipPrefab;
    Platform::Ref<EffectInfoShowPane> infoShowPane;
    // The top warning row and its text.
    Platform::Ref<Platform::GameObject> topWarning;
    Platform::Ref<Platform::Text> topWarningText;

    static void CreateTip(const std::string& text, std::shared_ptr<Platform::Sprite> markSprite = nullptr);

    void Start() override;
    void Update() override;

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    void ShowTip(const std::string& text) { CreateTip(text); }
};

class EffectInfoShowPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Text> showText;

    // The centre info line, when the tip pane and its line exist.
    static void Show(const std::string& text);
    void ToShow(const std::string& text);

private:
    Platform::Coroutine ShowRoutine();
};
