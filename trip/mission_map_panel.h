#pragma once
// The older job-selection flow: a job list per city built from the older
// city tables, a map of city points with the route of the selected job, and
// a truck choice. No road of the game opens it any more; the truck cells
// also serve the vehicle shop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "trip/city_data_manager.h"
#include "trip/jobs_data_unit.h"

namespace Platform {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform
class TruckData;

class JobListPaneUnit : public Platform::Behaviour {
public:
    std::shared_ptr<JobsDataUnit> currentUnit;
    Platform::Ref<Platform::Text> nameText, routeText, showTimeText, needTimeText, rewardText, xpText;
    Platform::Ref<Platform::Image> goodsImage, goodsTypeImage;
    Platform::Ref<Platform::GameObject> lockPane, lockMark, needMark, selectMark;
    std::vector<std::shared_ptr<Platform::Sprite>> goodsTypeSprites;
    bool isLock = false;

    void Init(std::shared_ptr<JobsDataUnit> job);
    void Reflash();
    void SetSelect(bool on);
    void SelectButton() {}
};

class JobListTopButtonUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> image;
    Platform::Ref<Platform::Text> text;
    std::shared_ptr<Platform::Sprite> sprites[2];
    Platform::Color colors[2] = {Platform::Color::white, Platform::Color::yellow};
    void SetSelect(bool on);
    void TouchButton() {}
};

class JobListPane : public Platform::Behaviour {
public:
    Platform::Ref<JobListPaneUnit> cellTemplate;
    Platform::Ref<Platform::RectTransform> layout;
    float cellHeight = 120.0f, spacing = 10.0f;
    std::vector<Platform::Ref<JobListPaneUnit>> jobsList;
    Platform::Ref<JobListPaneUnit> selectUnit;
    std::vector<Platform::Ref<JobListTopButtonUnit>> tabs;
    Platform::Ref<Platform::Text> titleText, describeText, unlockText;
    Platform::Ref<Platform::GameObject> describeBlock;

    void MainJobButton();
    void CityJobButton() {}
    void CreateList(const std::vector<std::shared_ptr<JobsDataUnit>>& jobs, const std::string& toCity);
    void SelectUnit(JobListPaneUnit* cell);
    void SelectJobButton(JobListTopButtonUnit* tab);
    void Reflash();
    void Start() override;
};

class JobListSelectToCityPane : public Platform::Behaviour {
public:
    std::shared_ptr<CityDataManager::CityUnit> currentCityData;
    int linkCityID = 0;
    Platform::Ref<Platform::Text> text;
    void ReflashNewCity();
    void AddButton(int step);
    std::string CurrentLinkCity() const;
};

class MapPointUnit : public Platform::Behaviour {
public:
    std::string cityName;
    std::shared_ptr<CityDataManager::CityUnit> cityData;
    int mapID = 0;
    Platform::Ref<Platform::GameObject> lockMark;
    Platform::Ref<Platform::Text> lockText, nameText;
    bool isLock() const { return !cityData || !cityData->IsUnlock(); }
    bool IsThisCity(const std::shared_ptr<CityDataManager::CityUnit>& city) const {
        return city && city->IsThisCityByName(cityName);
    }
    void Reflash();
    void TouchButton();
    void SetSelect(bool) {}
    void Start() override;
};

class MapPathView : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<MapPointUnit>> mapPointUnits;
    Platform::Ref<MapPointUnit> selectPoint;
    Platform::Ref<Platform::GameObject> pathPane;
    Platform::Ref<Platform::Text> distanceText;
    Platform::Ref<Platform::Transform> currentMark;

    void ShowJobPath(const JobsDataUnit& job);
    void SelectMapPoint(MapPointUnit* point);
    void SelectNextMapPoint(int step);
    void SelectCurrentCityMapPoint();
    void Reflash();
    void Awake() override;
};

class SelectTruckPaneUnit : public Platform::Behaviour {
public:
    std::shared_ptr<TruckData> truckData;
    Platform::Ref<Platform::Text> titleText, priceText;
    Platform::Ref<Platform::Image> truckImage;
    Platform::Ref<Platform::GameObject> lockMark, selectMark, needMark;
    void Init(std::shared_ptr<TruckData> truck);
    void Reflash();
    void SetSelect(bool on);
    void SelectButton() {}
};

class MissionTruckSelectPane : public Platform::Behaviour {
public:
    Platform::Ref<SelectTruckPaneUnit> cellTemplate;
    std::vector<Platform::Ref<SelectTruckPaneUnit>> cells;
    void SelectTruck(const std::shared_ptr<TruckData>& truck);
    void OnEnable() override;

private:
    bool built_ = false;
};

// Opens with a fade and its bottom pane sliding in from the left and its
// right pane from the right; closes the other way round. The menu side is
// reached through MissionMapMenu (trip/mission_map_host.h).
class MissionMapPanel : public Platform::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.3f;

    Platform::Ref<JobListPane> jobListPane;
    Platform::Ref<MapPathView> mapPathView;
    Platform::Ref<MissionTruckSelectPane> truckSelectPane;
    Platform::Ref<Platform::RectTransform> bottomPane, rightPane;
    // The map the points sit on: SetMapCenter moves it.
    Platform::Ref<Platform::RectTransform> map;
    Platform::Ref<Platform::GameObject> startButton;
    bool canStart = true;

    void Show(std::function<void()> action);
    void Hide(std::function<void()> action);
    void StartButton() { Hide(nullptr); }
    // Closes the panel, then shows the menu hub (and hides the current-job
    // panel when it shows).
    void BackButton();
    // Moves the map so that point (in the map's units) is at the middle of
    // the menu canvas.
    void SetMapCenter(const Platform::Vector2& point);
    void SetMapCenter(MapPointUnit* point);
    void Reflash();
    void Update() override;

private:
    // The panes' resting places, taken the first time the panel opens.
    void TakeHomes();
    bool homesTaken_ = false;
    float bottomHome_ = 0.0f, rightHome_ = 0.0f;
};
