#pragma once
#include "platform/math/Vector3.h"

namespace Engine {

/// A half-line in world space. Direction is whatever the maker gave; ray casts normalise it and
/// treat a zero direction as a ray that hits nothing.
struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    /// The point `distance` units along the normalised direction.
    Vector3 GetPoint(float distance) const { return Origin + Direction.Normalized() * distance; }
};

} // namespace Engine
