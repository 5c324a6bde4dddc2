#pragma once

namespace Engine {
class ControlPoint;
}

namespace Tarvik {

/// A control point's index as its name gives it, and its neighbours on its spline. Main thread only.
namespace BendraHelper {

/// The number after the first "CP" of the name (up to a second "CP"), white space and a sign allowed; 0 when that
/// piece is missing or not a whole number.
int GetIndex(const Engine::ControlPoint& coming);

/// The point before this one: the last when this is the first of a closed spline; nullptr at the start of an
/// open spline or without a spline. When the name's index does not address this very point (renamed, or a gap
/// left by a destroyed point), the point's real place is used, with one warning per point.
Engine::ControlPoint* PreviousControlPoint(const Engine::ControlPoint& coming);

/// The point after this one: the first when this is the last of a closed spline; nullptr at the end of an open
/// spline or without a spline. The index is worked out as for PreviousControlPoint.
Engine::ControlPoint* NextControlPoint(const Engine::ControlPoint& coming);

} // namespace BendraHelper
} // namespace Tarvik
