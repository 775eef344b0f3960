#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"

/// Column-major (`m[column][row]`), the identity by default. `a * b` applies b first.
using Matrix4 = glm::mat4;

namespace Mat4 {

inline const Matrix4 IDENTITY{1};

/// Scales, then rotates, then translates.
Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
Matrix4 Translate(Vector3 offset);
Matrix4 Rotate(Quaternion rotation);
Matrix4 Scale(Vector3 scale);
/// The zero matrix when there is no inverse.
Matrix4 Inverse(const Matrix4& matrix);
Matrix4 Transpose(const Matrix4& matrix);

/// Projections for a view space that looks along +z, onto clip depths -1 to 1.
Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

/// For affine matrices.
Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point);
/// Without the translation.
Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector);
/// With the perspective division.
Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point);

}  // namespace Mat4
