/*
 * Builds, combines, inverts and takes apart 4x4 matrices stored as columns: three axes, then the
 * position. Vectors multiply from the right, so in a product the right-hand matrix acts first. The
 * plain transforms come from TRS, and Rotation and LossyScale read its parts back from the
 * columns.
 */
#include "engine/core/math/Matrix4.h"

namespace engine {

Matrix4 Matrix4::Translate(Vector3 offset) { return TRS(offset, Quaternion::IDENTITY, Vector3::ONE); }

Matrix4 Matrix4::Rotate(Quaternion rotation) { return TRS(Vector3::ZERO, rotation, Vector3::ONE); }

Matrix4 Matrix4::Scale(Vector3 scale) { return TRS(Vector3::ZERO, Quaternion::IDENTITY, scale); }

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {{
        Vector4(rotation * Vector3::RIGHT * scale.x),
        Vector4(rotation * Vector3::UP * scale.y),
        Vector4(rotation * Vector3::FORWARD * scale.z),
        Vector4(position, 1),
    }};
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    const Vector3 center = Vector3(left + right, bottom + top, near + far) / 2;
    // The box's centre moves to the origin before scaling, so each axis ends in -1 to 1. With near
    // 0 and far 10, depth 10 becomes (10 - 5) * 0.2 = 1.
    return Scale({2 / (right - left), 2 / (top - bottom), 2 / (far - near)}) * Translate(-center);
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float zoom = 1 / Math::Tan(verticalDegrees * Math::DEG_TO_RAD / 2);
    const float depth = far - near;
    // The 1 in the third column copies z into w, so dividing by w shrinks distant points. With
    // near 1 and far 3, depth z becomes (2z - 3) / z, which is -1 at near and 1 at far.
    return {{
        {zoom / aspect, 0, 0, 0},
        {0, zoom, 0, 0},
        {0, 0, (far + near) / depth, 1},
        {0, 0, -2 * far * near / depth, 0},
    }};
}

Vector4 Matrix4::Row(int row) const { return {columns[0][row], columns[1][row], columns[2][row], columns[3][row]}; }

// The right column is not read, so a mirrored matrix still gives a rotation; LossyScale puts the
// mirroring into x to match.
Quaternion Matrix4::Rotation() const {
    return Quaternion::LookRotation(columns[2].XYZ(), columns[1].XYZ().Normalized());
}

Vector3 Matrix4::LossyScale() const {
    const Vector3 right = columns[0].XYZ();
    const Vector3 up = columns[1].XYZ();
    const Vector3 forward = columns[2].XYZ();
    // Lengths alone lose the sign. A mirrored matrix has its right axis against the cross
    // product's handedness, and x takes the minus whichever axis was flipped: a scale of (2, -3,
    // 4) reads back as (-2, 3, 4).
    const float handedness = Math::Sign(Vector3::Dot(Vector3::Cross(right, up), forward));
    return {right.Magnitude() * handedness, up.Magnitude(), forward.Magnitude()};
}

// The cofactors, written as cross products of the columns' upper parts (a to d) and the bottom row.
Matrix4 Matrix4::Inverse() const {
    const Vector3 a = columns[0].XYZ();
    const Vector3 b = columns[1].XYZ();
    const Vector3 c = columns[2].XYZ();
    const Vector3 d = columns[3].XYZ();
    const Vector4 bottom = Row(3);
    const Vector3 crossAb = Vector3::Cross(a, b);
    const Vector3 crossCd = Vector3::Cross(c, d);
    const Vector3 mixAb = a * bottom.y - b * bottom.x;
    const Vector3 mixCd = c * bottom.w - d * bottom.z;

    // With a bottom row of 0, 0, 0, 1, mixAb is zero and mixCd is c, which leaves the triple
    // product of the three axes.
    const float determinant = Vector3::Dot(crossAb, mixCd) + Vector3::Dot(crossCd, mixAb);
    // A matrix that flattens space has no inverse and gives all zeros, so callers can tell it by
    // that. Only an exact zero counts; a tiny determinant still divides.
    if (determinant == 0) return {{Vector4::ZERO, Vector4::ZERO, Vector4::ZERO, Vector4::ZERO}};

    const Matrix4 rows{{
        Vector4(Vector3::Cross(b, mixCd) + crossCd * bottom.y, -Vector3::Dot(b, crossCd)) / determinant,
        Vector4(Vector3::Cross(mixCd, a) - crossCd * bottom.x, Vector3::Dot(a, crossCd)) / determinant,
        Vector4(Vector3::Cross(d, mixAb) + crossAb * bottom.w, -Vector3::Dot(d, crossAb)) / determinant,
        Vector4(Vector3::Cross(mixAb, c) - crossAb * bottom.z, Vector3::Dot(c, crossAb)) / determinant,
    }};
    // The four vectors above are rows of the inverse but were stored as columns.
    return rows.Transposed();
}

Matrix4 Matrix4::Transposed() const { return {{Row(0), Row(1), Row(2), Row(3)}}; }

Vector3 Matrix4::MultiplyPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    // The division undoes what Perspective puts into w; a point with w 0 gives no finite result.
    return projected.XYZ() / projected.w;
}

// Skips the bottom row and the division, so it suits matrices made by TRS or Ortho but not by
// Perspective.
Vector3 Matrix4::MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + Position(); }

// Leaves the position out, but scale still changes the length.
Vector3 Matrix4::MultiplyVector(Vector3 direction) const {
    return columns[0].XYZ() * direction.x + columns[1].XYZ() * direction.y + columns[2].XYZ() * direction.z;
}

Vector4 Matrix4::operator*(Vector4 vector) const {
    return columns[0] * vector.x + columns[1] * vector.y + columns[2] * vector.z + columns[3] * vector.w;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 product;
    // Each column of the product is the other matrix's column carried through this one, so (A * B)
    // * v equals A * (B * v) up to rounding.
    for (int i = 0; i < 4; ++i) product.columns[i] = *this * other.columns[i];
    return product;
}

}  // namespace engine
