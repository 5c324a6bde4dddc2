#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <array>

namespace Engine {

/// A 4x4 float matrix stored column by column (M[column * 4 + row]), the layout the GPU takes as is.
/// Points are columns multiplied from the right: world = model * local.
struct Matrix4x4 {
    std::array<float, 16> M{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    /// Translation, then rotation, then scale applied to a local point (scale first, translation last).
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// The inverse of TRS(position, rotation, 1): world to the local space of an unscaled pose.
    static Matrix4x4 InverseRigid(Vector3 position, Quaternion rotation);
    /// Left-handed view space (+z forward) to clip space; fovY in degrees; near maps to -1, far to +1.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    /// Left-handed view space to clip space for a box of half extents halfWidth x halfHeight.
    static Matrix4x4 Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane);

    float& At(int row, int column) { return M[static_cast<size_t>(column * 4 + row)]; }
    float At(int row, int column) const { return M[static_cast<size_t>(column * 4 + row)]; }

    Matrix4x4 operator*(const Matrix4x4& rhs) const;
    /// The point with w = 1 and the result divided by its w.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// The point with w = 1, without a divide (affine matrices).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;
    /// The general inverse; a singular matrix gives Identity.
    Matrix4x4 Inverse() const;
};

} // namespace Engine
