/*
 * Builds the transforms that carry points between local, world, view and clip space, and composes,
 * applies and inverts them. The right operand of a product acts first, so Perspective *
 * InverseRigid * TRS takes a local point to clip space, where MultiplyPoint does the divide by w.
 * Element access goes through At, row before column, while the flat initialisers of M run column
 * by column.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Scaling the rotated axes, which become the columns, is what makes scale act before rotation.
    // The rotation must be unit length.
    const Vector3 right = rotation * Vector3::Right() * scale.x;
    const Vector3 up = rotation * Vector3::Up() * scale.y;
    const Vector3 forward = rotation * Vector3::Forward() * scale.z;
    Matrix4x4 m;
    m.M = {right.x,   right.y,   right.z,   0, up.x,       up.y,       up.z,       0,
           forward.x, forward.y, forward.z, 0, position.x, position.y, position.z, 1};
    return m;
}

Matrix4x4 Matrix4x4::InverseRigid(Vector3 position, Quaternion rotation) {
    // The inverse of a rotation is its transpose, so the camera axes become the rows.
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 forward = rotation * Vector3::Forward();
    Matrix4x4 m;
    // With world = R * local + position, local is R transposed * world - R transposed * position,
    // hence the negated dots in the last column.
    m.M = {right.x,
           up.x,
           forward.x,
           0,
           right.y,
           up.y,
           forward.y,
           0,
           right.z,
           up.z,
           forward.z,
           0,
           -Vector3::Dot(right, position),
           -Vector3::Dot(up, position),
           -Vector3::Dot(forward, position),
           1};
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    // Clears the default identity, whose 1 at (3, 3) would make w equal z + 1 instead of the view
    // depth z.
    m.M = {};
    m.At(0, 0) = f / aspect;
    m.At(1, 1) = f;
    // With near 1 and far 3 these two terms are 2 and -3: z = 1 gives -1 / 1 = -1, z = 3 gives 3 /
    // 3 = 1.
    m.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    m.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    m.At(3, 2) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
    Matrix4x4 m;
    // The rest stays identity, so w remains 1 and depth is linear.
    m.At(0, 0) = 1.0f / halfWidth;
    m.At(1, 1) = 1.0f / halfHeight;
    m.At(2, 2) = 2.0f / (farPlane - nearPlane);
    m.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return m;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& rhs) const {
    Matrix4x4 out;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += At(row, k) * rhs.At(k, column);
            out.At(row, column) = sum;
        }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    const Vector3 v = MultiplyPoint3x4(p);
    // A point with w = 0 has no finite projection and comes back undivided.
    return w == 0.0f ? v : v / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out the translation column, so directions ignore position.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting on a copy, in double for headroom.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = At(r, c);
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        // The largest remaining entry becomes the pivot, which limits rounding error and copes
        // with a zero on the diagonal.
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        // The threshold is absolute, so a matrix with extremely small scale also counts as
        // singular.
        if (std::fabs(a[pivot][c]) < 1e-12) return Identity();
        if (pivot != c)
            for (int k = 0; k < 8; ++k)
                std::swap(a[c][k], a[pivot][k]);
        const double inv = 1.0 / a[c][c];
        for (int k = 0; k < 8; ++k)
            a[c][k] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            // Saved first, because the loop overwrites a[r][c] when k reaches c.
            const double factor = a[r][c];
            for (int k = 0; k < 8; ++k)
                a[r][k] -= factor * a[c][k];
        }
    }
    // The left half is now the identity and the right half holds the inverse.
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.At(r, c) = static_cast<float>(a[r][c + 4]);
    return out;
}

} // namespace Engine
