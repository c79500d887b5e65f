#pragma once
// The lottery popup: a vertical reel of prize cells that one spin scrolls
// for 2 seconds onto a prize drawn by weight. A spin is paid with a saved
// spin or, when none is left, by one rewarded video. The spin paid and the
// prize it wins are stored together before the reel moves, so closing the
// popup (or the game) mid-spin loses neither.
#include <vector>

#include "customisation/shop/lottery_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace Platform {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Platform
class GameVideoButton;

// One reel cell: its rarity background, its name or amount and its mark.
class LotteryItemUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> backImage, markImage;
    Platform::Ref<Platform::Text> nameText;
    // One colour per rarity 0-3, and per prize kind (money, premium).
    std::vector<Platform::Color> levelSprites, typeSprites;
    LotteryItemData itemData;

    void Init(const LotteryItemData& item);
};

class LotteryRoundPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> unitClone;
    Platform::Ref<Platform::RectTransform> layout;
    Platform::Ref<Platform::GameObject> finishEffect;
    std::vector<Platform::Ref<LotteryItemUnit>> unitList;
    Platform::Ref<LotteryItemUnit> currentItem, targetItem;
    Platform::Tweener roundTweener;

    void Start() override;
    // 15 to 19 new cells at the top of the reel and a new target.
    void AddList();
    // Where the layout stands to rest the reel on the cell.
    Platform::Vector2 GetLayoutPos(const LotteryItemUnit* cell) const;
    // Scrolls onto the target in 2 s and makes it the current cell.
    Platform::Coroutine RoundAction();
    bool Spinning() const { return spinning_; }

private:
    Platform::Coroutine StartRoutine();
    bool spinning_ = false;
};

class LotteryPopUp : public Platform::Behaviour {
public:
    static constexpr const char* TemplatePath = "LotteryPopUp";
    static LotteryPopUp* Instance() { return instance.get(); }

    Platform::Ref<LotteryRoundPane> roundPane;
    Platform::Ref<Platform::GameObject> lotteryButton;
    Platform::Ref<GameVideoButton> videoButton;
    Platform::Ref<Platform::Text> leaveTimeText;
    // Tells what the last spin won (inside the finish effect).
    Platform::Ref<Platform::Text> prizeText;

    // Nothing while a popup is open; otherwise the popup under parent.
    static LotteryPopUp* Create(Platform::Transform* parent);
    void Awake() override;
    void Start() override { ReflashUI(); }
    void OnEnable() override;
    void OnDisable() override;

    // A spin paid with a saved spin.
    void LotteryButton();
    // A spin paid by a watched video.
    void VideoSuccess();
    void CloseButton();
    void ReflashUI();
    // "钞票 x5,000", "勋章 x5" or the decal's name.
    static std::string PrizeName(const LotteryItemData& item);

private:
    void StartLottery(bool paidWithSpin);
    Platform::Coroutine StartRoundAction(bool paidWithSpin);
    Platform::Handler<> success_;
    bool spinning_ = false;
    static inline Platform::Ref<LotteryPopUp> instance;
};

// The button that opens the popup.
class LotteryButton : public Platform::Behaviour {
public:
    void TouchButton();
};
