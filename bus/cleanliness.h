#pragma once
// The bus's cleanliness and the cleaning game: the table that says how much
// rubbish and how many lost goods lie in the interior for a cleanliness, the
// offer at the start of a run with an empty, dirty bus, the cleaning screen
// with its interior, the pickable objects with their rewards, and the
// walking viewpoint moved with a virtual joystick and turned with a drag
// area.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/event_system.h"

namespace Platform {
class BoxCollider;
class Camera;
class CharacterController;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform
class GameVideoButton;

struct CleanlinessData {
    int cleanlinessValue = 0;
    int rubbishCount = 0;
    int goodsCount = 0;
    int TotalCount() const { return rubbishCount + goodsCount; }
};

class CleanlinessDataManager : public Tarn::Template::SingletonComponent<CleanlinessDataManager> {
public:
    static constexpr const char* kTablePath = "world/bus/cleanliness.txt";
    std::string dataFile;
    std::vector<CleanlinessData> dataList;

    void UseShippedTable();
    void ReadData();
    // The row of a cleanliness: rows run from the cleanest down; row i
    // covers the values from row i+1's up to (not including) its own; any
    // other value gets the first row. Null for an empty table.
    static const CleanlinessData* RowFor(const std::vector<CleanlinessData>& rows, float cleanliness);
    const CleanlinessData* CurrentData() const { return RowFor(dataList, CurrentCleanlinessValue()); }
    // What one object picked up adds: the dirt shared among the row's
    // objects, plus 0.1. A row with no objects adds nothing.
    static float UnitAddValue(float cleanliness, const CleanlinessData* row);

    // The driven bus's cleanliness, 100 without a bus; writes go to the bus.
    static float CurrentCleanlinessValue();
    static void SetCurrentCleanlinessValue(float value);

protected:
    void OnWake() override;
};

enum class RubbishType { Rubbish = 0, Money = 1, Phone = 2, MoneyBag = 3, PaintingBag = 4 };

class RubbishUnit : public Platform::Behaviour {
public:
    RubbishType rubbishType = RubbishType::Rubbish;
    float showPer = 25.0f;
    Platform::Ref<Platform::BoxCollider> boxCollider;
    int rewardCount = 0;

    // Goods that are handed over only after a rewarded video.
    bool CanGet() const;
    std::string PriceString() const;
    std::string RewardString() const;
    int RandomRewardCount() const;
    void Init() { rewardCount = RandomRewardCount(); }
    // Grants the reward, then shows what was granted; the popup's button
    // runs action.
    void GetReward(std::function<void()> action);
    void Start() override;
};

class RubbishPoint : public Platform::Behaviour {
public:
    Platform::Ref<RubbishUnit> rubbish;
    bool HaveRubbish() const { return static_cast<bool>(rubbish); }
    void Awake() override;
};

class RubbishRoomController : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<RubbishPoint>> rubbishPoints;
    Platform::Ref<Platform::Camera> rubbishCamera;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Coroutine MuteAWhile();
    RubbishUnit* DrawGoods() const;
    bool muted_ = false;
};

// A virtual joystick: a round area whose knob follows the finger; reports
// the knob's offset (each axis -1..1) when it changes and every frame while
// it is held away from the centre.
class VirtualJoystick : public Platform::Behaviour,
                        public Platform::IPointerDownHandler,
                        public Platform::IDragHandler,
                        public Platform::IPointerUpHandler {
public:
    float radius = 120.0f;
    Platform::Ref<Platform::RectTransform> knob;
    Platform::Event<Platform::Vector2> onValueChanged;
    Platform::Vector2 value() const { return value_; }

    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnDrag(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;
    void Update() override;

private:
    void SetFrom(const Platform::Vector2& screen);
    void Set(Platform::Vector2 v);
    Platform::Vector2 value_{0.0f, 0.0f};
};

// A drag area: each drag reports the pointer's movement times deltaScale.
class UITouchPad : public Platform::Behaviour, public Platform::IDragHandler {
public:
    float deltaScale = 0.2f;
    Platform::Event<Platform::Vector2> OnTouchPadValueChanged;
    void OnDrag(Platform::PointerEventData& e) override;
};

class BusGetGoodsPopUp : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> goodsMark;
    Platform::Ref<Platform::Text> priceText;
    Platform::Ref<GameVideoButton> videoButton;
    std::vector<std::shared_ptr<Platform::Sprite>> rubbishSpriteList;
    std::function<void()> finishAction;
    Platform::Ref<RubbishUnit> rubbishUnit;

    void Show(RubbishUnit* unit, std::function<void()> action);
    void GetReward();
    void Close();
    void FinishAction();
    void OnEnable() override;
    void OnDisable() override;

private:
    void VideoDone();
};

class BusNeedCleanPopUp : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> cleanlinessText;
    void Show();
    void OKButton();
    void CloseButton();
};

class RubbishControllerPanel : public Tarn::Template::SingletonComponent<RubbishControllerPanel> {
public:
    Platform::Ref<BusNeedCleanPopUp> busNeedCleanPopUp;
    Platform::Ref<BusGetGoodsPopUp> getGoodsPopUp;
    void CheckNeedClean();
    void Start() override;

private:
    Platform::Coroutine OfferRoutine();
};

class RubbishPanel : public Tarn::Template::SingletonComponent<RubbishPanel> {
public:
    Platform::Ref<Platform::Text> cleanlinessText;
    Platform::Ref<VirtualJoystick> joyStick;
    Platform::Ref<UITouchPad> touchPad;
    std::shared_ptr<Platform::Sprite> finishMark;
    std::vector<Platform::Ref<RubbishUnit>> objectList, rubbishList, goodsList;
    Platform::Ref<RubbishRoomController> roomController;
    float unitAddValue = 0.0f;
    // How far the picking ray reaches, metres.
    float pickReach = 30.0f;

    void Show();
    void Close();
    void BackButton();
    void CleanOneRubbish(RubbishUnit* unit);

protected:
    void OnWake() override;
    void Update() override;
};

// The walking viewpoint of the interior.
class RubbishDriverController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::CharacterController> controller;
    float speed = 5.0f;
    float rotateSensitivity = 100.0f;
    Platform::Ref<Platform::Camera> m_Camera;
    float viewSensitivity = 100.0f;
    float upLimite = -45.0f, dnLimite = 60.0f;
    float localY = 0.0f;

    void Move(Platform::Vector2 value);
    void Turn(Platform::Vector2 value);
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Ref<VirtualJoystick> joystick_;
    Platform::Ref<UITouchPad> pad_;
};
