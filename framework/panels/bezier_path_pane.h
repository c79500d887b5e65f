#pragma once
// Route curves between two map points in the UI, evaluated as Bézier curves
// (de Casteljau) and drawn as a row of small marks whose opacity grows
// towards the destination, with a marker that runs along them and starts
// over. BezierDrawLine steps a transform along a curve through any number of
// way points in 3D.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class RectTransform;
class Text;
}  // namespace Platform

namespace BezierCurve {
Platform::Vector3 Bezier(const Platform::Vector3& p0, const Platform::Vector3& p1, float t);
Platform::Vector3 Bezier(const Platform::Vector3& p0, const Platform::Vector3& p1, const Platform::Vector3& p2,
                         float t);
Platform::Vector3 Bezier(const Platform::Vector3& p0, const Platform::Vector3& p1, const Platform::Vector3& p2,
                         const Platform::Vector3& p3, float t);
// Any degree: neighbours interpolated at t until one point is left.
Platform::Vector3 MyBezier(std::vector<Platform::Vector3> points, float t);
Platform::Vector3 Bezier(const std::vector<Platform::Transform*>& points, float t);
// z rotation of a mark heading along d: the unsigned angle a between d and
// up; -a when heading right, else a; plus 90.
float HeadingZ(const Platform::Vector2& d);
}  // namespace BezierCurve

class BezierPathPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::RectTransform> startPoint, endPoint, middlePoint;
    Platform::Ref<Platform::GameObject> lineUnitClone, finalUnitClone;
    Platform::Ref<Platform::RectTransform> player;
    Platform::Ref<Platform::Text> destenceText;
    float pointDis = 20.0f;
    float moveSpeed = 30.0f;

    std::vector<Platform::Transform*> wayPoint;
    int pointCount = 0;
    std::vector<Platform::Vector3> linePointList;
    std::vector<Platform::Ref<Platform::GameObject>> lineUnitList;
    int lineItem = 1;

    // Init then CreateLine.
    void Reflash();
    void Init();
    void CreateLine();
    void Start() override { Reflash(); }
    void Update() override;
};

class BezierDrawLine : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::Transform>> wayPoint;
    int pointCount = 100;
    std::vector<Platform::Vector3> linePointList;
    float _time = 0.01f;
    Platform::Ref<Platform::Transform> player;
    Platform::Ref<Platform::Transform> targetTransform;
    bool isMove = false;
    float _curTimer = 0.0f;
    int lineItem = 1;

    void Awake() override;
    void Update() override;
};
