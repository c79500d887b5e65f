#pragma once
// Aids for trying the game by hand, shown only in developer mode: cheat
// panes (currency, experience), a frame-time overlay, a fixed label, an
// advert test pane, a request test against the publisher's user interface,
// and plain records for resource-usage reports.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class RectTransform;
class Text;
}  // namespace Platform

class DebugCN : public Tarn::Template::SingletonComponent<DebugCN> {
public:
    int32_t debugLevel = 12;
};

// The smoothed frame time and its label along the top of the screen.
class DebugScreen : public Platform::Behaviour {
public:
    float deltaTime = 0.0f;
    std::string text;
    // Where the label is drawn (its rect follows the screen size).
    Platform::Ref<Platform::Text> label;

    // One frame's unscaled step folded into the smoothed value.
    void Step(float unscaledDelta) { deltaTime += (unscaledDelta - deltaTime) * 0.1f; }
    // The label's text for the smoothed value.
    static std::string LabelText(float smoothed);
    // The label's height on a screen of that height.
    static int LabelHeight(int screenHeight) { return screenHeight * 2 / 30; }

    void Update() override;
};

// A fixed label at (50, 50), 500 x 200.
class BWGUIShow : public Platform::Behaviour {
public:
    std::string showText;
    Platform::Color showColor = Platform::Color::white;
    int showSize = 40;
    Platform::Ref<Platform::Text> label;
    void Update() override;
};

// The traffic cars' debug text. It removes itself at start, so its text is
// never seen in a running game.
class TestTextCanvas : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> text;
    void Start() override;
    void SetText(const std::string& value);
};

// ---- resource-usage records (nothing fills them) ----
struct DebugMeshRendererItem {
    std::string meshName;
    int32_t mats = 0;
    int32_t number = 0;
};
struct DebugTextureUsageItem {
    std::string textureName;
    int64_t memoryUsage = 0;
};
struct DebugMeshUsageItem {
    std::string name;
    int64_t memoryUsage = 0;
    int32_t normalCount = 0, tagentCount = 0, blendshapeCount = 0;
};
struct DebugShaderUsageItem {
    std::string name;
    int64_t memoryUsage = 0;
};
struct DebugRuntimeModel {
    int64_t totalTextureUsage = 0;
    double totalTextureUsageMB = 0.0;
    int64_t totalMeshUsage = 0;
    double totalMeshUsageMB = 0.0;
    int64_t totalMemoryUsage = 0;
    std::vector<DebugMeshRendererItem> items;
    std::vector<DebugTextureUsageItem> textureUsageItems;
    std::vector<DebugMeshUsageItem> meshUsageItems;
    std::vector<DebugShaderUsageItem> shaderUsageItems;
};

class DebugMeshRenderer : public Platform::Behaviour {
public:
    void Test1();
};

// ---- cheat panes ----
class MenuTestPane : public Platform::Behaviour {
public:
    void AddLevel();
    void AddMoney();
};

class DebugPane : public Platform::Behaviour {
public:
    void AddReward();
    void AddXP();
};

class ADTestPane : public Platform::Behaviour {
public:
    void ShowBannerButton();
    void HideBannerButton();
    void InterstitialButton();
    void SpashButton();
    void VideoButton();
    void RewardButton();
};

// Posts a test record to the publisher's user interface at start. Test
// records go only to the test server named by TG_TEST_SERVER (an address);
// without one nothing is posted.
class PostTest : public Platform::Behaviour {
public:
    static inline const char* const kPath = "/api/Gameuser";
    static std::string TestServer();
    void Start() override;
};
