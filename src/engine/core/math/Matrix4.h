#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector4.h"

namespace engine {

// A transform of column vectors, stored column by column as OpenGL expects. A new one is the identity.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4 IDENTITY;

    static Matrix4 Translate(Vector3 offset);
    static Matrix4 Rotate(Quaternion rotation);
    static Matrix4 Scale(Vector3 scale);

    // Scales, then rotates, then translates.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // Projections for a viewer who looks along +z. Depth runs from -1 at the near plane to 1 at the far one.
    static Matrix4 Ortho(float left, float right, float bottom, float top, float near, float far);
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);

    float& operator()(int row, int column) { return columns[column][row]; }
    float operator()(int row, int column) const { return columns[column][row]; }
    Vector4 Row(int row) const;
    const float* Data() const { return &columns[0].x; }

    Vector3 Position() const { return columns[3].XYZ(); }
    Quaternion Rotation() const;

    // The lengths of the axes; a mirrored transform has a negative x.
    Vector3 LossyScale() const;

    // A matrix that has no inverse gives all zeros.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;

    // MultiplyPoint divides by w, as projections need; MultiplyPoint3x4 is the quicker form for all others.
    Vector3 MultiplyPoint(Vector3 point) const;
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 direction) const;

    Vector4 operator*(Vector4 vector) const;
    Matrix4 operator*(const Matrix4& other) const;
    bool operator==(const Matrix4&) const = default;
};

inline constexpr Matrix4 Matrix4::IDENTITY{};

}  // namespace engine
