#pragma once
// The reward screens of the menu: the five free gifts (each for one rewarded
// video, claimed in order, reopened by a countdown from the first claim) and
// the daily video rewards (a row of gifts, one video each, reset when the
// day of the year changes). A reward and the claim that grants it are
// stored together, and a gift already claimed is never granted again, also
// from a second popup open at the same time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace Platform {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace Platform
class GameVideoButton;

// ---- the gift and item tables ----

struct ReceiveAwardData {
    int32_t id = 0;       // gift number 0-4
    int32_t openNum = 0;  // amount
};

class ReceiveAwardConfig : public Tarn::Template::SingletonComponent<ReceiveAwardConfig> {
public:
    std::shared_ptr<Platform::TextAsset> receiveText;
    std::vector<ReceiveAwardData> ReceiveListConfig;
    void Start() override { Read(); }
    void Read();
    static std::vector<ReceiveAwardData> ReadRows(const std::string& text);
};

struct ItemData {
    int32_t id = 0;
    std::string name;
    int32_t money = 0;  // price in premium currency
    int32_t moneyTp = 0;
    std::string desc;
    int32_t num = 0;    // items a purchase
};

class ItemConfig : public Tarn::Template::SingletonComponent<ItemConfig> {
public:
    enum class ItemID : int {
        GongNengYinLiao = 0, XiuLiXiang = 1, BanYunJi = 2, DaoQianDianHua = 3, YouBa = 4, XingXuanQuan = 5,
        TeZhongChe1 = 6, TeZhongChe2 = 7, TeZhongChe3 = 8,
    };
    std::shared_ptr<Platform::TextAsset> itemText;
    std::vector<ItemData> itemListConfig;
    void Start() override { Read(); }
    void Read();
    static std::vector<ItemData> ReadRows(const std::string& text);
    // The item of a name; 0 for any other name.
    static int getItemId(const std::string& name);
};

// ---- the free gifts ----

class ReceiveAwardItem : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> numText;
    Platform::Ref<GameVideoButton> videoButton;
    Platform::Ref<Platform::GameObject> lockImage, tickImage, moneyIcon, keyIcon;
    int tp = 0;
    int num = 0;

    void onInit(const ReceiveAwardData* row, int giftNumber);
    // The cell's video was watched: the gift is granted once.
    void VideoSuccess();
    void OnEnable() override;
    void OnDisable() override;
    static int ReceiveCDTime();

private:
    Platform::Handler<> success_;
};

class ReceiveAward : public Platform::Behaviour {
public:
    static constexpr int kGifts = 5;
    Platform::Ref<Platform::Text> timeLab;
    Platform::Ref<Platform::RectTransform> listTransform;
    // Builds one gift cell under the list.
    std::function<Platform::GameObject*(Platform::Transform*)> makeCell;
    std::vector<ReceiveAwardData> dataList;
    std::vector<Platform::Ref<Platform::GameObject>> itemList;
    int64_t lastTime = 0;
    bool invoFlg = false;

    void onShow();
    void onInit();
    void onRefresh();
    void onClose();
    void Update() override;
    const ReceiveAwardData* getData(int id) const;
    static std::string UpdateTime(int64_t seconds);

private:
    void Open(bool slide);
    void Timer();
    float tick_ = 0.0f;
};

// ---- the daily video rewards ----

enum class DayRewardType : int32_t { Money = 0, Diamond = 1, Lottery = 2 };

struct DayVideoRewardData {
    DayRewardType rewardType = DayRewardType::Money;
    int32_t rewardCount = 0;
    int32_t ID = 0;
    std::string GetKey() const { return "DayVideoReward" + std::to_string(ID); }
    bool HaveGet() const;
    void SetHaveGet(bool value) const;
    // Grants the gift and marks it claimed, stored together; false (and
    // nothing granted) when it was claimed already.
    bool GetReward(int count) const;
};

class DayVideoRewardUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> numberText, rewardCountText;
    Platform::Ref<GameVideoButton> videoButton;
    Platform::Ref<Platform::GameObject> haveGetObj;
    int index = 0;
    DayVideoRewardData rewardData;

    void Init(const DayVideoRewardData& data, int i);
    void ReflashUI();
    void OnEnable() override;
    void OnDisable() override;
    void VideoSuccess();

private:
    Platform::Handler<> success_;
};

class DayVideoRewardPopUp : public Platform::Behaviour {
public:
    static constexpr const char* TemplatePath = "DayVideoRewardPopUp";
    static inline Platform::Ref<DayVideoRewardPopUp> instance;
    static DayVideoRewardPopUp* Instance() { return instance.get(); }

    std::vector<DayVideoRewardData> rewardDataList;
    Platform::Ref<Platform::GameObject> unitClone;
    Platform::Ref<Platform::Transform> layoutGroup;
    std::vector<Platform::Ref<DayVideoRewardUnit>> unitList;
    std::function<Platform::GameObject*(Platform::Transform*)> makeCell;

    static int TodayIsFinish();
    static void SetTodayIsFinish(int value);
    static int LastCleanDay();
    static void SetLastCleanDay(int value);
    int CurrentRewardID() const;

    // Opens the popup under parent; an open popup is shown again instead
    // of a second one.
    static DayVideoRewardPopUp* Create(Platform::Transform* parent);
    void Awake() override;
    void Start() override;
    void Show();
    void Reflash();
    void CloseButton();
    void CheckClean();

private:
    void CreateList();
    bool built_ = false;
};

// The energy display: "{energy}/{max}" and the time to the next unit.
class PlayerEnergyPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> energyCountText, remainTimeText;
    void Update() override;
    // Opens the energy-for-a-video popup.
    void AddButton();
};
