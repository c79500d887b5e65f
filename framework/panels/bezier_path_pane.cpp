/*
 * Evaluates Bézier curves and moves a marker along them in two ways. In BezierPathPane, Init
 * samples the curve into linePointList, CreateLine places one mark per sample, and Update walks
 * player from mark to mark, so Init has to come before CreateLine. BezierDrawLine samples its
 * curve once in Awake and then sets player on one sample after another by a timer.
 */
#include "framework/panels/bezier_path_pane.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using Platform::Vector2;
using Platform::Vector3;

namespace BezierCurve {

Vector3 Bezier(const Vector3& p0, const Vector3& p1, float t) { return p0 * (1.0f - t) + p1 * t; }

Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    return Bezier(Bezier(p0, p1, t), Bezier(p1, p2, t), t);
}

Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    return Bezier(Bezier(p0, p1, p2, t), Bezier(p1, p2, p3, t), t);
}

// The points are taken by value because each pass overwrites them in place. For x values 0, 10, 20
// at t = 0.5 the first pass leaves 5, 15 and the second 10.
Vector3 MyBezier(std::vector<Vector3> points, float t) {
    if (points.empty()) return Vector3::zero;
    while (points.size() > 1) {
        for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = Bezier(points[i], points[i + 1], t);
        points.pop_back();
    }
    return points[0];
}

Vector3 Bezier(const std::vector<Platform::Transform*>& points, float t) {
    std::vector<Vector3> world;
    for (auto* p : points)
        if (p) world.push_back(p->position());
    return MyBezier(std::move(world), t);
}

// The result is the counterclockwise angle from +x: right (1, 0) gives -90 + 90 = 0, up gives 90,
// left 180 and down 270.
float HeadingZ(const Vector2& d) {
    const float a = Vector2::Angle(d, Vector2(0.0f, 1.0f));
    return (d.x > 0.0f ? -a : a) + 90.0f;
}

}  // namespace BezierCurve

void BezierPathPane::Reflash() {
    Init();
    CreateLine();
}

void BezierPathPane::Init() {
    if (!startPoint || !endPoint || !middlePoint) return;
    const Vector2 s = startPoint->anchoredPosition();
    const Vector2 e = endPoint->anchoredPosition();
    // A vector square to the route. For s (0, 0) and e (100, 0) it is (0, -1), which puts the
    // control point at (50, 200): 200 units to the left of the heading, however long the route is.
    const Vector2 side = Vector2(e.y - s.y, s.x - e.x).normalized();
    middlePoint->SetAnchoredPosition((s + e) * 0.5f - side * 200.0f);
    wayPoint = {startPoint.get(), middlePoint.get(), endPoint.get()};
    // The count comes from the straight distance, rounded down: 100 units at pointDis 20 give 5
    // samples at t = 0, 0.2, 0.4, 0.6 and 0.8. The end point itself is not sampled, and points
    // closer together than pointDis give no marks.
    pointCount = static_cast<int>(Vector2::Distance(s, e) / pointDis);
    linePointList.clear();
    for (int i = 0; i < pointCount; ++i)
        linePointList.push_back(BezierCurve::Bezier(wayPoint, static_cast<float>(i) / pointCount));
}

// Removes the marks of the previous run first, so it can be called again for a new route. With
// five marks the opacities run from 0.3 to 0.3 + 0.7 * 4 / 5 = 0.86.
void BezierPathPane::CreateLine() {
    for (auto& mark : lineUnitList)
        if (mark) Platform::Object::Destroy(mark.get());
    lineUnitList.clear();
    if (!lineUnitClone) return;
    Platform::Transform* parent = lineUnitClone->transform()->parent();
    const int n = static_cast<int>(linePointList.size());
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        Platform::GameObject* source = last && finalUnitClone ? finalUnitClone.get() : lineUnitClone.get();
        Platform::GameObject* mark = Platform::Object::Instantiate(source, parent);
        mark->transform()->SetLocalScale(Vector3::one);
        mark->transform()->SetPosition(linePointList[i]);
        if (!last) {
            const Vector3 d = linePointList[i + 1] - linePointList[i];
            mark->transform()->SetLocalEulerAngles({0.0f, 0.0f, BezierCurve::HeadingZ({d.x, d.y})});
        } else if (!lineUnitList.empty()) {
            // The last mark has no next point to head for, so it takes the rotation of the mark
            // before it, which is still at the back of the list here.
            mark->transform()->SetLocalRotation(lineUnitList.back()->transform()->localRotation());
        }
        // A lone final mark keeps its template's rotation.
        if (auto* image = mark->GetComponent<Platform::Image>())
            image->SetColor({1.0f, 1.0f, 1.0f, 0.3f + 0.7f * static_cast<float>(i) / n});
        mark->SetActive(true);
        lineUnitList.push_back(mark);
    }
    if (player && startPoint) player->SetPosition(startPoint->position());
    // Mark 0 lies at the start, where player has just been put, so the walk begins towards mark 1.
    lineItem = 1;
    if (!startPoint || !endPoint) return;
    // With both ends on one spot there is no route, so the end points, the control point and the
    // marker are hidden; a later run with the ends apart shows them again.
    const bool same = startPoint->anchoredPosition() == endPoint->anchoredPosition();
    for (Platform::Component* c : std::initializer_list<Platform::Component*>{startPoint.get(), endPoint.get(),
                                                                             middlePoint.get(), player.get()})
        if (c) c->gameObject()->SetActive(!same);
    if (!same && middlePoint) {
        const Vector2 d = endPoint->anchoredPosition() - startPoint->anchoredPosition();
        middlePoint->SetLocalEulerAngles({0.0f, 0.0f, BezierCurve::HeadingZ(d)});
    }
}

void BezierPathPane::Update() {
    // Two marks are the minimum because the first target is index 1.
    if (lineUnitList.size() < 2 || !player) return;
    if (lineItem >= static_cast<int>(lineUnitList.size())) lineItem = 1;
    Platform::GameObject* target = lineUnitList[lineItem].get();
    if (!target) return;
    const Vector3 to = target->transform()->position() - player->position();
    player->SetLocalEulerAngles({0.0f, 0.0f, BezierCurve::HeadingZ({to.x, to.y})});
    player->SetPosition(player->position() + to.normalized() * moveSpeed * Platform::Time::deltaTime());
    // A mark counts as reached within 5 units, since a step of moveSpeed times the frame time
    // seldom ends exactly on it.
    if (Vector3::Distance(player->position(), target->transform()->position()) < 5.0f) {
        ++lineItem;
        if (lineItem >= static_cast<int>(lineUnitList.size())) {
            lineItem = 1;
            if (lineUnitList[0]) player->SetPosition(lineUnitList[0]->transform()->position());
        }
    }
}

void BezierDrawLine::Awake() {
    std::vector<Platform::Transform*> points;
    for (auto& p : wayPoint)
        if (p) points.push_back(p.get());
    linePointList.clear();
    for (int i = 0; i < pointCount; ++i)
        linePointList.push_back(BezierCurve::Bezier(points, static_cast<float>(i) / pointCount));
    // With a pointCount of 0 this stays false and Update does nothing.
    isMove = static_cast<int>(linePointList.size()) == pointCount && pointCount > 0;
}

void BezierDrawLine::Update() {
    if (!isMove || !player) return;
    _curTimer += Platform::Time::deltaTime();
    if (_curTimer <= _time) return;
    // The excess time is dropped, so at most one sample is taken per frame: with _time 0.01 and
    // frames of 0.016 s, player advances one sample each frame.
    _curTimer = 0.0f;
    if (lineItem >= static_cast<int>(linePointList.size())) lineItem = 1;
    // Turning comes before the move, while the next sample still lies ahead.
    if (targetTransform)
        player->LookAt(targetTransform.get());
    else
        player->LookAt(linePointList[lineItem]);
    player->SetLocalPosition(linePointList[lineItem]);
    ++lineItem;
    if (lineItem >= static_cast<int>(linePointList.size())) lineItem = 1;
}
