/*
 * Reports storage and asset trouble to the player, creates floating tips, and keeps the luck
 * draw's values in the player preferences. Start checks once for a storage notice, while Update
 * polls for asset errors every frame. Tips pass from CreateTip through ToCreateTip to a TipsUnit
 * on a copy of the template.
 */
#include "framework/popups/public_canvas.h"

#include "framework/popups/pop_up_panel.h"
#include "framework/popups/tips_unit.h"
#include "framework/scene_flow/scene_config.h"
#include "platform/core/asset_errors.h"
#include "platform/core/scene_manager.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/store_notices.h"
#include "platform/core/screen.h"
#include "platform/text/text_format.h"
#include "platform/ui/canvas.h"
#include "platform/core/wall_clock.h"

namespace {
// The device's current time in whole seconds, as the luck draw's cool-down
// stores it.
int64_t RealCurrentTimeSpan() { return Platform::WallClock::UnixSeconds(); }
}  // namespace

void PublicCanvas::Start() {
    const std::string notice = Platform::StoreNotices::TakePlayerText();
    if (!notice.empty()) ToCreateTip(notice);
}

void PublicCanvas::Update() {
    const std::string broken = Platform::AssetErrors::TakePlayerText();
    if (broken.empty()) return;
    // In the game scene the button must lead out of the trip; elsewhere the null action makes it
    // only close the popup.
    const bool inTrip = Platform::SceneManager::GetActiveScene().name() == SceneConfig::GameScene;
    PopUpPanel::Show("游戏资源文件缺失或损坏，无法正常运行：\n" + broken,
                     inTrip ? std::function<void()>([] { SceneConfig::EnterMenuScene(); }) : nullptr,
                     inTrip ? "返回菜单" : "确定");
}

void PublicCanvas::CreateTip(const std::string& text) {
    if (PublicCanvas* canvas = Instance()) canvas->ToCreateTip(text);
}

// The casts keep the fraction: 2048 x 1536 gives 1.3333 and passes, 1920 x 1080 gives 1.78 and
// does not, whereas integer division would turn both into 1.
bool PublicCanvas::IsPad() {
    return static_cast<float>(Platform::Screen::width()) / static_cast<float>(Platform::Screen::height()) <=
           1.3343334f;
}

void PublicCanvas::ToCreateTip(const std::string& text) {
    if (!tipPrefab) {
        Platform::Debug::LogWarning("PublicCanvas: no tip template; tip not shown: " + text);
        return;
    }
    Platform::GameObject* tip = Platform::Object::Instantiate(tipPrefab.get(), transform());
    if (!tip) return;
    // Places the copy at the template's world position. It is not activated here; it goes to
    // TipsUnit::Init with the text.
    tip->transform()->SetPosition(tipPrefab->transform()->position());
    if (auto* unit = tip->GetComponent<TipsUnit>()) {
        unit->Init(text);
    } else {
        Platform::Debug::LogWarning("PublicCanvas: the tip template has no TipsUnit");
        // Without a TipsUnit nothing would fill the copy, so it is removed rather than left in the
        // canvas.
        Platform::Object::Destroy(tip);
    }
}

void PublicCanvas::ReflashCanvas() { StartCoroutine(ReflashCanvasRoutine()); }

Platform::Coroutine PublicCanvas::ReflashCanvasRoutine() {
    Platform::Ref<Platform::Canvas> canvas = GetComponent<Platform::Canvas>();
    co_await Platform::WaitForEndOfFrame();
    // Steps relative to the current order, so overlapping calls cancel out: from 10, two calls
    // reach 12 and return to 10. The reference is tested after each wait because the canvas may
    // have gone meanwhile.
    if (canvas) canvas->SetSortingOrder(canvas->sortingOrder() + 1);
    co_await Platform::WaitForEndOfFrame();  // the end of the next frame
    if (canvas) canvas->SetSortingOrder(canvas->sortingOrder() - 1);
}

void PublicCanvas::onHideBtn() {
    if (luckMenuDrawBtn) luckMenuDrawBtn->SetActive(false);
    if (luckGameDrawBtn) luckGameDrawBtn->SetActive(false);
}

// Clears only the values in memory; the stored curGameTime keeps its number until seveCurGameTime
// writes again.
void PublicCanvas::onResetTime() {
    gameTime = 0;
    okTime = 0;
}

int PublicCanvas::geveCurGameTime() { return Platform::PlayerPrefs::GetInt("curGameTime", 0); }

void PublicCanvas::seveCurGameTime() { Platform::PlayerPrefs::SetInt("curGameTime", gameTime); }

void PublicCanvas::saveLuckCd() {
    // Stored as text because the 64-bit seconds may not fit an int preference.
    Platform::PlayerPrefs::SetString("luckDrawCD", Platform::ToString(RealCurrentTimeSpan()));
}

// A missing or unreadable value counts as the current time, so a caller measuring from it finds
// about zero seconds elapsed.
int64_t PublicCanvas::getLuckCD() {
    std::string stored = Platform::PlayerPrefs::GetString("luckDrawCD", "");
    if (stored.empty()) return RealCurrentTimeSpan();
    long long value = 0;
    if (!Platform::TryParseLong(stored, value)) {
        Platform::Debug::LogWarning("PublicCanvas: luckDrawCD is not a number: " + stored);
        return RealCurrentTimeSpan();
    }
    return value;
}
