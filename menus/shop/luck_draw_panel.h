#pragma once
// The luck draw on the shared top canvas: each opening grants a number of
// draws, each paid by one rewarded video. A draw picks a weighted prize
// from the luck-draw table, pays it at once (stored together with the day's
// draw count and the first-draw flag), scrolls the reel to it and presents
// it.
#include <map>
#include <vector>

#include "customisation/shop/luck_draw_config.h"
#include "framework/panels/dynamic_infinity_list.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform
class GameVideoButton;

// A reel cell; its data is the cell number.
class LuckDrawItem : public DynamicInfinityItem {
public:
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> numText, nameText;

    void OnRenderer() override;
    void onInit(const Platform::Color& picture, int shuliang);
};

// One line of the prize preview: a title and one icon per listed row.
class LuckItemTips : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::GameObject> iconTemplate;
    std::vector<LuckDrawData> luckList;
    void onInit(int tp);
};

class LuckDrawPanel : public Platform::Behaviour {
public:
    // Draws of an opening: online parameter "ReceiveCount", 3.
    static int ReceiveCount();

    std::vector<LuckDrawData> luckList;
    std::map<int, int> Dic;
    std::vector<int> sortArray;
    int maxNum = 0;
    int choujiangCount = 0;
    std::vector<int> beixuanLuckList;  // candidate rows of the last draw
    int idx = 0;
    // The prize pictures (colours here), one per table row.
    std::vector<Platform::Color> sp;

    Platform::Ref<Platform::RectTransform> mainGroup;
    Platform::Ref<DynamicInfinityListRenderer> reel;
    Platform::Ref<LuckDrawItem> unitClone1;
    Platform::Ref<Platform::GameObject> drawButton, backButton, tipsGroup, tipTemplate, claimGroup, claimButton,
        exitConfirmGroup;
    Platform::Ref<GameVideoButton> videoButton;
    Platform::Ref<Platform::Text> countText;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void onInit();
    void VideoSuccess();
    // One draw; false (nothing paid) when the drawn weight has no
    // candidate left.
    bool onCj();
    int onGetAwardNum(const LuckDrawData& row) const;
    void onSave(const LuckDrawData& row);
    void onEffect();
    void onCloseLingQu();
    void onClose();
    void onConfirm();
    void onCancel();
    void onShowTips();
    void closeTips();
    void onHide();
    void OnSelectHandler(DynamicInfinityItem* item);

    // The row the last draw gave, or null.
    const LuckDrawData* Prize() const { return prize_ >= 0 ? &luckList[static_cast<size_t>(prize_)] : nullptr; }

private:
    void ShowCount();
    int prize_ = -1;
    bool firstDraw_ = false;
    Platform::Handler<> success_;
};
