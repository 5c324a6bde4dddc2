#pragma once
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Engine {

/// Sees the scene from its object's pose, looking along the object's forward (+z) axis, with an orthographic
/// or a perspective lens. Screen points are pixels of the whole window, origin at the bottom left.
class Camera final : public Component {
    ENGINE_COMPONENT(Camera, "Engine.Camera")
public:
    Camera() = default;

    bool Orthographic = false;
    /// Half the view's height in world units (orthographic lens).
    float OrthographicSize = 5.0f;
    /// The vertical field of view in degrees (perspective lens).
    float FieldOfView = 60.0f;
    /// Distances from the camera along its forward axis, world units.
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    /// What the frame is cleared to before the scene is drawn.
    Color BackgroundColor{0.19f, 0.30f, 0.47f};

    /// The main camera of the current scene: the first enabled camera tagged "MainCamera", else the first
    /// enabled camera; nullptr when there is none.
    static Camera* Main();

    /// The screen in pixels: the window's drawable size, or a size set by hand in headless runs (540x960 until
    /// set).
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    float Aspect() const;

    /// World to camera space (camera scale ignored).
    Matrix4x4 ViewMatrix() const;
    /// Camera space to clip space.
    Matrix4x4 ProjectionMatrix() const;

    /// The ray from the near plane through a screen point (x, y in pixels; z ignored).
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    /// A world point to (x, y) in pixels and z, its distance in front of the camera along the forward axis.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    /// The world point at screen pixel (x, y) and z world units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
