#pragma once
#include "platform/scene/Component.h"

namespace Engine {

class Spline;

/// Shapes the Spline on its own object as a closed linear rectangle in the x-z plane, centred on the object:
/// Width along x, Height along z, corners from (-w/2, 0, -h/2) counter-clockwise seen from above. Adds the
/// spline when the object has none. The setters rebuild at once.
class SplineRectangle final : public Component {
    ENGINE_COMPONENT(SplineRectangle, "Engine.SplineRectangle")
public:
    float Width() const { return _width; }
    void SetWidth(float width);
    float Height() const { return _height; }
    void SetHeight(float height);
    void SetSize(float width, float height);

    /// Replaces the spline's points with the four corners.
    void Rebuild();
    /// The spline it shapes (made on first use).
    Spline* GetSpline();
    /// Width and Height; the spline is rebuilt when the component wakes.
    void Reflect(FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    float _width = 10.0f;
    float _height = 10.0f;
};

} // namespace Engine
