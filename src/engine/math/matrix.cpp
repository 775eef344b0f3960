/*
 * Builds transforms and left-handed projections with glm and applies them to points and
 * directions. The fourth component decides the effect: 1 lets the translation act, 0 leaves it
 * out.
 */
#include "engine/math/matrix.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace Mat4 {

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation equals multiplying by the scale on the right, so scale
    // acts first, along the unrotated axes.
    return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0), Vector4(basis[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 Translate(Vector3 offset) {
    return TRS(offset, Quat::IDENTITY, Vec3::ONE);
}
Matrix4 Rotate(Quaternion rotation) {
    return glm::mat4_cast(rotation);
}
Matrix4 Scale(Vector3 scale) {
    return TRS(Vec3::ZERO, Quat::IDENTITY, scale);
}

Matrix4 Inverse(const Matrix4& matrix) {
    // isnormal also turns away infinite, NaN and subnormal determinants, so a uniform scale of
    // 1e-13 already counts as having no inverse.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4(0);
}

Matrix4 Transpose(const Matrix4& matrix) {
    return glm::transpose(matrix);
}

Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(verticalDegrees * Math::DEG_TO_RAD, aspect, nearPlane, farPlane);
}

Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane);
}

Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}
Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point) {
    const Vector4 projected = matrix * Vector4(point, 1);
    // A point with w = 0 has no finite projection and gives zero instead of a division by zero.
    return projected.w == 0 ? Vec3::ZERO : Vector3(projected) / projected.w;
}

}  // namespace Mat4
