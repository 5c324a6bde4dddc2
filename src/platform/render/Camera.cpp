/*
 * Turns a camera's pose and lens settings into view and projection matrices and converts between
 * screen pixels, world points and picking rays. The conversions go through normalised coordinates
 * from -1 to 1 and share one process-wide screen size, so SetScreenSize has to run before results
 * fit a window of another size. Enabled cameras join the scene's render system, which is where
 * Main looks for one.
 */
#include "platform/render/Camera.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace Engine {

namespace {
// Both stay at 1 or more, because SetScreenSize is their only writer and raises smaller values to
// 1, so dividing by them is always possible.
int screenWidth = 540;
int screenHeight = 960;
} // namespace

Camera* Camera::Main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    auto* system = scene->FindService<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

int Camera::ScreenWidth() {
    return screenWidth;
}
int Camera::ScreenHeight() {
    return screenHeight;
}
void Camera::SetScreenSize(int width, int height) {
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}

float Camera::Aspect() const {
    return static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
}

Matrix4x4 Camera::ViewMatrix() const {
    const Transform* t = transform();
    return Matrix4x4::InverseRigid(t->Position(), t->Rotation());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (Orthographic)
        return Matrix4x4::Orthographic(OrthographicSize * Aspect(), OrthographicSize, NearClipPlane, FarClipPlane);
    return Matrix4x4::Perspective(FieldOfView, Aspect(), NearClipPlane, FarClipPlane);
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const Transform* t = transform();
    const Quaternion rotation = t->Rotation();
    const Vector3 right = rotation * Vector3::Right(), up = rotation * Vector3::Up();
    const Vector3 forward = rotation * Vector3::Forward();
    // Normalised device coordinates: -1 at the left and bottom edges, +1 at the right and top.
    const float nx = screenPoint.x / static_cast<float>(screenWidth) * 2.0f - 1.0f;
    const float ny = screenPoint.y / static_cast<float>(screenHeight) * 2.0f - 1.0f;
    // Orthographic rays are parallel, so the pixel shifts the origin and leaves the direction
    // alone. On a 540 pixel wide screen x = 405 gives nx = 0.5, halfway from the centre to the
    // right edge.
    if (Orthographic) {
        const Vector3 origin = t->Position() + right * (nx * OrthographicSize * Aspect()) +
                               up * (ny * OrthographicSize) + forward * NearClipPlane;
        return {origin, forward};
    }
    const float tanHalf = std::tan(FieldOfView * Mathf::Deg2Rad * 0.5f);
    const Vector3 direction = (forward + right * (nx * tanHalf * Aspect()) + up * (ny * tanHalf)).Normalized();
    // The origin lies where the ray crosses the near plane, as the ray a picked pixel was drawn along.
    const float alongForward = Vector3::Dot(direction, forward);
    // Off centre, the unit direction has a forward part below 1; the division makes up for that.
    // With 0.8 and a near plane at 0.3 the origin lies 0.375 along the ray, which is 0.3 forward.
    return {t->Position() + direction * (NearClipPlane / alongForward), direction};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 local = ViewMatrix().MultiplyPoint3x4(worldPoint);
    float nx, ny;
    if (Orthographic) {
        nx = local.x / (OrthographicSize * Aspect());
        ny = local.y / OrthographicSize;
    } else {
        const float tanHalf = std::tan(FieldOfView * Mathf::Deg2Rad * 0.5f);
        // A point on the camera plane has no picture; it is pushed off to the far edge instead of dividing by 0.
        const float depth = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
        // Behind a perspective camera depth is negative, which mirrors x and y about the screen
        // centre; the sign of the returned z tells such points apart.
        nx = local.x / (depth * tanHalf * Aspect());
        ny = local.y / (depth * tanHalf);
    }
    return {(nx + 1.0f) * 0.5f * static_cast<float>(screenWidth), (ny + 1.0f) * 0.5f * static_cast<float>(screenHeight),
            local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Transform* t = transform();
    const Quaternion rotation = t->Rotation();
    const float nx = screenPoint.x / static_cast<float>(screenWidth) * 2.0f - 1.0f;
    const float ny = screenPoint.y / static_cast<float>(screenHeight) * 2.0f - 1.0f;
    float halfHeight = OrthographicSize;
    // A perspective view widens with distance: at z = 10 and 60 degrees the half height is about
    // 5.77 units, while z = 0 gives the camera's own position for every pixel.
    if (!Orthographic) halfHeight = screenPoint.z * std::tan(FieldOfView * Mathf::Deg2Rad * 0.5f);
    const Vector3 local(nx * halfHeight * Aspect(), ny * halfHeight, screenPoint.z);
    return t->Position() + rotation * local;
}

void Camera::Reflect(FieldVisitor& visitor) {
    visitor.Field("Orthographic", Orthographic);
    visitor.Field("OrthographicSize", OrthographicSize);
    visitor.Field("FieldOfView", FieldOfView);
    visitor.Field("NearClipPlane", NearClipPlane);
    visitor.Field("FarClipPlane", FarClipPlane);
    visitor.Field("BackgroundColor", BackgroundColor);
}

void Camera::OnEnable() {
    JoinService<RenderSystem>(this);
}
void Camera::OnDisable() {
    LeaveService<RenderSystem>(this);
}

} // namespace Engine

ENGINE_REGISTER(Engine::Camera)
