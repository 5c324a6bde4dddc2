/*
 * Turns a checked width and height into four spline corners. Awake and the setters store the size
 * first and then call Rebuild, which replaces all points, so points edited directly on the spline
 * last only until the next rebuild.
 */
#include "platform/spline/SplineRectangle.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/spline/Spline.h"

#include <cmath>

ENGINE_REGISTER(Engine::SplineRectangle)

namespace Engine {

namespace {
float CheckedSize(float value, const char* field) {
    // Zero is accepted; a rejected value becomes 0 instead of leaving the previous size in place.
    if (Mathf::IsValidFloat(value) && value >= 0.0f) return value;
    Log::Warning(std::string("SplineRectangle: ") + field + " must be a finite size of 0 or more; using 0");
    return 0.0f;
}
} // namespace

void SplineRectangle::Reflect(FieldVisitor& visitor) {
    visitor.Field("Width", _width);
    visitor.Field("Height", _height);
}

void SplineRectangle::Awake() {
    // Reflect exposes the fields directly, so stored sizes are first checked here.
    _width = CheckedSize(_width, "Width");
    _height = CheckedSize(_height, "Height");
    Rebuild();
}

Spline* SplineRectangle::GetSpline() {
    Spline* spline = GetComponent<Spline>();
    return spline ? spline : gameObject()->AddComponent<Spline>();
}

void SplineRectangle::SetWidth(float width) {
    _width = CheckedSize(width, "Width");
    Rebuild();
}

void SplineRectangle::SetHeight(float height) {
    _height = CheckedSize(height, "Height");
    Rebuild();
}

void SplineRectangle::SetSize(float width, float height) {
    _width = CheckedSize(width, "Width");
    _height = CheckedSize(height, "Height");
    Rebuild();
}

void SplineRectangle::Rebuild() {
    Spline* spline = GetSpline();
    const float x = _width * 0.5f;
    const float z = _height * 0.5f;
    spline->Clear();
    spline->SetType(SplineType::Linear);
    spline->SetClosed(true);
    // A 10 by 4 rectangle gets corners at x = -5 and 5, z = -2 and 2. The closed flag supplies the
    // fourth side, so the first corner is not repeated.
    spline->AddPoints({{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}, SplineSpace::Local);
}

} // namespace Engine
