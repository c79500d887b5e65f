#pragma once
// The people of a bus line and the ways they walk. A passenger is a drawn
// human figure: it waits on a standing point of a stop, walks along the
// stop's walkway to the kerb, in at a door of the bus along the bus's
// boarding walkway and up the aisle to its place, where it sits down; when
// it alights it walks from its place down the aisle, out of a door along an
// alighting walkway and back to a free standing point of the stop.
//
// A walkway is an object whose children, in order, are its points; a bus
// walkway runs from outside its door to the aisle and names its door point,
// a stop's walkway runs from the waiting area to the kerb.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class FigureAnimator;
class RandomStream;
}  // namespace Platform

class PassengerController;
class BusStationController;

class BusPassengerPath : public Platform::Behaviour {
public:
    bool isEnter = true;
    Platform::Ref<Platform::Transform> busEnterPoint;
    std::vector<Platform::Ref<Platform::Transform>> pointList;

    // A walkway below parent with its points at the local positions; door
    // is the index of the door point (-1: none, a stop's walkway).
    static BusPassengerPath* Build(Platform::Transform* parent, const std::string& name, bool isEnter,
                                   const std::vector<Platform::Vector3>& points, int door);
    Platform::Transform* lastPoint() const { return pointList.empty() ? nullptr : pointList.back().get(); }
    int DoorIndex() const;
    // The points from the children, in order.
    void Rebuild();

protected:
    void Awake() override { Rebuild(); }
};

// The waiting area of a stop: createCount standing points spread over the
// area's scaled extent (x and z from -0.5 to 0.5 of it).
class PassengerArea : public Platform::Behaviour {
public:
    struct Point {
        Platform::Ref<Platform::Transform> at;
        Platform::Ref<PassengerController> passenger;
    };
    int createCount = 50;
    std::vector<Point> pointList;

    void CreatePoints(Platform::RandomStream& random);
    // A random point without a figure, or -1.
    int GetRandomUnUsePoint(Platform::RandomStream& random) const;
    int UnUseCount() const;
    void SetPassenger(int point, PassengerController* passenger);
    // Clears the figure's point and takes it off its stop's waiting list.
    void UnloadPassenger(int point);
};

class PassengerController : public Platform::Behaviour {
public:
    enum class Stage { Idle = 0, Walk = 1, Sit = 2 };
    Stage currentStage = Stage::Idle;
    float moveSpeed = 1.5f;  // metres per second
    bool isMoveing = false;
    bool isInBus = false;
    // Got off the bus at a stop (and stays there).
    bool alighted = false;
    // Its place in the bus (an index of the seat controller's places), -1
    // for none.
    int seat = -1;
    // Its standing point at a stop.
    Platform::Ref<PassengerArea> area;
    int areaPoint = -1;
    Platform::Ref<BusStationController> station;
    std::vector<Platform::Ref<Platform::Transform>> pointList;
    Platform::Ref<Platform::FigureAnimator> animator;

    // A figure at the position, turned about the vertical by yaw degrees,
    // dressed in one of the passengers' looks.
    static PassengerController* Build(Platform::Transform* parent, const Platform::Vector3& position, float yaw,
                                      int look);
    static int LookCount();
    // Boarding: after the delay, to a random free place of the bus, in at
    // its boarding door. Ignored while seated.
    void ToBus(float delayTime);
    // Alighting: after the delay, out of its place's alighting door to a
    // free standing point of the current stop.
    void LeaveBus(float delayTime);
    // In its place: seated on a seat, standing on a standing place.
    void ToSit();
    void SetStage(Stage stage);
    // The drawn figure shown or hidden (the walker goes on either way).
    void SetFigureShown(bool shown);
    bool FigureShown() const;
    // A route point counts as reached within this distance.
    static float ReachDistance();
    // How far below its seat marker a seated figure stands (the marker is
    // 0.14 m over the cushion, a figure's pelvis 0.82 m over its feet), and
    // how far a window seat's figure sits in from the marker.
    static constexpr float kSeatDrop = 0.96f, kWindowSeatInset = 0.12f;

protected:
    void Update() override;

private:
    enum class Walk { None, Board, Leave };
    Walk walk_ = Walk::None;
    bool started_ = false;
    float delay_ = 0.0f;
    int target_ = 0;
    int door_ = -1;
    bool BeginBoard();
    bool BeginLeave();
    void Reached(int index);
    void Finish();
};
