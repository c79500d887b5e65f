#pragma once
// Curves for routes: a Spline is a chain of cubic Bézier segments through
// its points, each point with an in and an out handle, all in the local
// space of the spline's object (so moving the object moves the curve).
// Parameters t run from 0 at the first point to 1 at the last, each segment
// taking an equal share; distances are arc lengths in world metres.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform::Splines {

struct SplinePoint {
    Vector3 position;
    Vector3 handleIn;   // relative to position
    Vector3 handleOut;  // relative to position
};

class Spline : public Behaviour {
public:
    // When set, handles are derived from the neighbouring points (a third of
    // the way to them along the chord through both neighbours).
    bool autoHandles = true;
    // Samples per segment for lengths and nearest-point searches.
    int samplesPerSegment = 24;

    const std::vector<SplinePoint>& points() const { return points_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    // World positions; handles are made automatically when autoHandles.
    void SetPoints(const std::vector<Vector3>& worldPoints);
    // Local points with their handles as given.
    void SetLocalPoints(const std::vector<SplinePoint>& localPoints);
    void AddPoint(const Vector3& worldPoint);
    void Clear();

    // World length.
    float Length() const;
    Vector3 GetPoint(float t) const;    // world
    Vector3 GetTangent(float t) const;  // world, unit length (zero on a degenerate curve)
    // The parameter of the curve point nearest to a world point.
    float GetNearestParameter(const Vector3& worldPoint) const;
    // Arc length from the start to t, clamped to [0, Length()].
    float GetDistance(float t) const;
    // The parameter at an arc length from the start (clamped).
    float GetParameterAtDistance(float distance) const;

private:
    Vector3 LocalPoint(int segment, float u) const;
    // GetPoint under a given world matrix (n >= 2).
    Vector3 PointUnder(const Matrix4x4& m, float t) const;
    Vector3 LocalDerivative(int segment, float u) const;
    void MakeAutoHandles();
    void Invalidate() {
        tableValid_ = false;
        samplesValid_ = false;
    }
    void BuildTable() const;

    std::vector<SplinePoint> points_;
    // Arc length table in world metres at evenly spaced parameters.
    mutable std::vector<float> table_;
    mutable bool tableValid_ = false;
    mutable Matrix4x4 tableMatrix_;
    // World points at the evenly spaced parameters of the nearest-point
    // search, kept while the points and the world matrix stay the same.
    mutable std::vector<Vector3> samples_;
    mutable bool samplesValid_ = false;
    mutable Matrix4x4 samplesMatrix_;
};

// Moves its object along a spline at a speed; raises OnEnd once at the end
// of a non-looping run.
class SplineMover : public Behaviour {
public:
    Ref<Spline> spline;
    float speed = 10.0f;      // metres per second of scaled time
    float distance = 0.0f;    // along the spline
    bool loop = false;
    bool orientToPath = true;
    Event<> OnEnd;

    bool finished() const { return finished_; }
    void Restart(float atDistance = 0.0f) {
        distance = atDistance;
        finished_ = false;
    }
    // Advances by dt seconds and places the object.
    void Step(float dt);
    void Update() override;

private:
    bool finished_ = false;
};

}  // namespace Platform::Splines
