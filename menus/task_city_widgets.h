#pragma once
// The city map widgets shared by the career task map and the passenger-task
// maps: a city point placed on the map, its display (stage sprite, name,
// selection and destination marks, a size that follows the zoom), the layer
// of city points with its selection and centring rules, the layer of road
// lines between linked cities and one road line.
#include <memory>
#include <string>
#include <vector>

#include "career/data/tc_city_data.h"
#include "menus/task_map_background.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace Platform

class TaskCityPointShow;
class TaskMapHost;
class TCLinkCity;
class TCCityPath;
class TCTaskData;

// A marker size range: the wanted size is kept within min..max, and names
// fade once the wanted size passes max by more than hideScaleDistance.
struct TaskMapSizeRange {
    float minSize = 0.5f;
    float maxSize = 3.0f;
    float hideScaleDistance = 0.5f;
};

class TaskCityPointUnit : public Platform::Behaviour {
public:
    std::string cityName;
    Platform::Ref<Platform::Text> cityText;
    int sizeRange = 0;
    // Where the display puts the name beside its marker.
    TaskMapLabelSide labelSide = TaskMapLabelSide::Right;
    std::shared_ptr<TCCityData> cityData;
    Platform::Ref<TaskCityPointShow> cityShow;

    Platform::RectTransform* rect() const;
    Platform::Vector2 MapPosition() const;

    // Binds the city record, tells it its map position, creates the display
    // and adds the point's road lines.
    void Init();
    void CreateTaskShow();
    void Start() override { Init(); }
};

class TaskCityPointShow : public Platform::Behaviour {
public:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Image> cityPoint;
    Platform::Ref<Platform::GameObject> selectPoint;
    Platform::Ref<Platform::GameObject> targetPoint;
    Platform::Ref<Platform::Text> cityNameText;
    Platform::Ref<TaskCityPointUnit> cityUnit;
    TaskMapSizeRange sizeRange;
    float reflashCD = 0.0f;

    bool IsSelect() const;
    // Also puts the name on its point's side of the marker.
    void Init(TaskCityPointUnit* unit);
    void Update() override;
    // The stage sprite (and colours of marker and name) of the city.
    void ReflashUI();
    void ReflashSize();
    void SetSelect(bool isSelect);
    void SetTarget(bool isSelect);
    // The display's button: the map's point layer selects this point.
    void TouchPoint();
};

class TaskCityPointView : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<TaskCityPointUnit>> taskCityPointUnits;
    Platform::Ref<TaskCityPointUnit> currentSelectPoint;

    void Awake() override;
    TaskCityPointUnit* GetCityPointUnit(const std::string& cityName) const;
    void SelectCity(TaskCityPointUnit* pointUnit);
    void SelectCity(const std::shared_ptr<TCCityData>& cityData);
    void SelectNextUnlockCity(int addCount);
    void SelectNullPoint();
    void SelectAllCountry();
    void HideAllSelect();
    void SetActiveMapCenter();
    void SetTaskData(const std::shared_ptr<TCTaskData>& taskData);
    void SetMapCenter(const std::shared_ptr<TCTaskData>& taskData);
    void SetMapScale(const std::shared_ptr<TCCityPath>& cityPath);
    void SetMapCenter(const std::shared_ptr<TCCityPath>& cityPath);
    void Reflash();

private:
    TaskMapHost* Host() const;
};

class TaskCityLinkLineUnit;

class TaskCityLinkView : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> lineClone;
    std::vector<Platform::Ref<TaskCityLinkLineUnit>> lineList;

    void Start() override;
    void AddLineList(TaskCityPointUnit* cityPoint);
    void CreateLine(TaskCityPointUnit*, TaskCityPointUnit*) {}
    void CleanAllLine();
    void HideAllList();
    void ShowLinePath(const std::shared_ptr<TCCityPath>& cityPath);
};

class TaskCityLinkLineUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RawImage> image;
    Platform::Ref<Platform::RectTransform> rect;
    std::shared_ptr<TCLinkCity> linkData;
    Platform::Vector2 fromPos;
    Platform::Vector2 toPos;

    void Init(TaskCityPointUnit* fromPoint, const std::shared_ptr<TCLinkCity>& data);
    float GetAngle() const;
    void Update() override;
};
