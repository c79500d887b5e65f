/*
 * Flies this object along a spline through the waypoints at a steady speed. Start builds the first
 * path, and a delayed SetEndPoint replaces it with one that ends at the driving view. Update only
 * advances a distance and samples whichever path is current.
 */
#include "vehicle/cameras/camera_path_from_objects.h"

#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "vehicle/cameras/player_camera.h"

using namespace Platform;

void CameraPathFromObjects::BuildPath() {
    std::vector<Vector3> points;
    for (auto& w : waypoints)
        if (w) points.push_back(w->position());
    // With no usable points the earlier path, if there is one, stays in place.
    if (points.empty()) return;
    path = Splines::VertexPath(Splines::BezierPath(points), 0.3f, 0.0f);
}

void CameraPathFromObjects::Start() {
    if (!waypoints.empty())
        BuildPath();
    else
        Debug::Log("No waypoints assigned");
    for (auto& w : waypoints)
        if (w) w->gameObject()->SetActive(false);
    // At the default speed about 24 units are covered by then; dstTravelled is not reset, so the
    // flight goes on from that distance along the new path.
    Invoke(&CameraPathFromObjects::SetEndPoint, 3.0f);
}

void CameraPathFromObjects::SetEndPoint() {
    PlayerCamera* camera = PlayerCamera::Instance();
    if (!camera || waypoints.empty() || !waypoints.back()) return;
    // Where the driving view is: the package camera's own camera when it has one.
    Transform* view = camera->chaseCamera && camera->chaseCamera->cameraTransform() ? camera->chaseCamera->cameraTransform()
                                                                                     : camera->transform();
    waypoints.back()->SetPositionAndRotation(view->position(), view->rotation());
    BuildPath();
}

void CameraPathFromObjects::Update() {
    if (!path) return;
    dstTravelled += speed * Time::deltaTime();
    transform()->SetPosition(path->GetPointAtDistance(dstTravelled, Splines::EndOfPathInstruction::Stop));
    if (lookAtTarget) transform()->LookAt(lookAtTarget.get());
}
