/*
 * Builds the developer tools' UI in two places: a cheat and ad-test pane with its on/off switch in
 * the menu, and a debug readout with two cheat buttons in a game scene. Buttons forward clicks to
 * components placed on the same pane, so handlers and targets share one object. DeveloperMode is
 * the state shared between the two: the menu switch writes it, and the game builder reads it once,
 * when it runs.
 */
#include "scenes/developer_panes.h"

#include <functional>

#include "devtools/debug_panes.h"
#include "devtools/developer_mode.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/ui_builders.h"
#include "trip/mission_map_panel.h"

using namespace Platform;

namespace Scenes {

namespace {

const Color kDevButton(0.36f, 0.2f, 0.42f, 0.92f);

// The fixed 220 width leaves 10 units at each side of the 240-wide panes used below.
void DevButton(const std::string& name, Transform* parent, Vector2 at, const std::string& caption,
               std::function<void()> onClick) {
    UI::CaptionButton(name, parent, {220, 64}, at, kDevButton, caption, {.fontSize = 26})
        .button->onClick.Add(std::move(onClick));
}

}  // namespace

// Availability decides whether anything is built, while the on state only decides whether the pane
// shows. The switch is therefore present even when the mode is off, so it can be turned on from
// here.
void BuildMenuDeveloperPanes(Transform* menuRoot, Transform* settingsPane) {
    if (!DeveloperMode::Available()) return;
    GameObject* pane = UI::AnchoredNode("DeveloperPane", menuRoot, {0, 0.5f}, {0, 0.5f}, {240, 740}, {130, -60});
    UI::AddImage(pane, {0.05f, 0.05f, 0.08f, 0.8f});
    auto* cheats = pane->AddComponent<MenuTestPane>();
    auto* ads = pane->AddComponent<ADTestPane>();
    Transform* p = pane->transform();
    // Rows step down by 75, leaving 11 between the 64-high buttons. The last, at -330, ends at
    // -362, just inside the pane's lower edge at -370, so another row needs a taller pane.
    DevButton("AddLevel", p, {0, 270}, "升一级", [cheats] { cheats->AddLevel(); });
    DevButton("AddMoney", p, {0, 195}, "加钱", [cheats] { cheats->AddMoney(); });
    DevButton("ShowBanner", p, {0, 120}, "横幅", [ads] { ads->ShowBannerButton(); });
    DevButton("HideBanner", p, {0, 45}, "隐藏横幅", [ads] { ads->HideBannerButton(); });
    DevButton("Interstitial", p, {0, -30}, "插屏", [ads] { ads->InterstitialButton(); });
    DevButton("Splash", p, {0, -105}, "开屏", [ads] { ads->SpashButton(); });
    DevButton("Video", p, {0, -180}, "视频插屏", [ads] { ads->VideoButton(); });
    DevButton("Reward", p, {0, -255}, "激励视频", [ads] { ads->RewardButton(); });
    // The older mission map, which no road of the game opens any more.
    DevButton("MissionMap", p, {0, -330}, "任务地图", [] {
        // The map is looked up at click time, so it need not exist when this pane is built; if
        // none is found, the click does nothing.
        if (auto* map = FindObjectOfType<MissionMapPanel>(true)) map->Show(nullptr);
    });
    pane->SetActive(DeveloperMode::On());

    // The switch, top right of the settings pane.
    GameObject* row = UI::Node("DeveloperMode", settingsPane, {300, 64}, {380, 390});
    UI::AddImage(row, {1, 1, 1, 0.06f});
    auto* toggle = row->AddComponent<Toggle>();
    GameObject* box = UI::Node("Box", row->transform(), {44, 44}, {-120, 0});
    UI::AddImage(box, {0.2f, 0.22f, 0.26f, 1.0f}, false);
    GameObject* mark = UI::Node("Checkmark", box->transform(), {30, 30});
    toggle->graphic = UI::AddImage(mark, UI::kAccent, false);
    UI::Label("Label", row->transform(), {220, 56}, {30, 0}, "开发者模式", {.fontSize = 26});
    toggle->SetIsOnWithoutNotify(DeveloperMode::On());
    // Captures the pane by raw pointer although the switch sits under another parent, so the pane
    // must live as long as the switch can be clicked.
    toggle->onValueChanged.Add([pane](bool on) {
        DeveloperMode::Set(on);
        pane->SetActive(on);
    });
}

void BuildGameDeveloperPanes() {
    if (!DeveloperMode::On()) return;
    GameObject* canvas = UI::ScaledCanvas("DeveloperCanvas", nullptr, {.sortingOrder = 900});
    // Anchored across the whole top edge, so a width of 0 means full canvas width; the top pivot
    // hangs the 72-high strip downward.
    GameObject* label = UI::AnchoredNode("DebugScreen", canvas->transform(), {0, 1}, {1, 1}, {0, 72}, {0, 0},
                                         Vector2(0.5f, 1.0f));
    auto* screen = label->AddComponent<DebugScreen>();
    screen->label = UI::AddText(label, "", {.fontSize = 40, .color = Color(1.0f, 1.0f, 0.3f)});
    GameObject* pane = UI::AnchoredNode("DebugPane", canvas->transform(), {0, 0.5f}, {0, 0.5f}, {240, 160},
                                        {130, 120});
    UI::AddImage(pane, {0.05f, 0.05f, 0.08f, 0.8f});
    auto* cheats = pane->AddComponent<DebugPane>();
    DevButton("AddReward", pane->transform(), {0, 38}, "加钱", [cheats] { cheats->AddReward(); });
    DevButton("AddXP", pane->transform(), {0, -38}, "加经验", [cheats] { cheats->AddXP(); });
}

}  // namespace Scenes
