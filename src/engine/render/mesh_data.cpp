/*
 * Builds, joins and measures triangle meshes whose vertex values lie in parallel lists. `AddFace`
 * and `Append` pad those lists with `Complete` before adding, since a shorter list would put new
 * values on older vertices, and again at the end to fill what was not given. `Append` leaves the
 * blend shape and joints alone.
 */
#include "engine/render/mesh_data.h"

void MeshData::AddFace(std::span<const Vector3> corners, Color color) {
    Complete();
    int first = static_cast<int>(positions.size());
    Vector3 normal;
    for (int i = 2; i < corners.size(); ++i) {
        // Each cross product is as long as twice its triangle's area, so slivers hardly sway the
        // sum. A square becomes the fan 0, 1, 2 and 0, 2, 3.
        normal += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        triangles.insert(triangles.end(), {first, first + i - 1, first + i});
    }
    positions.insert(positions.end(), corners.begin(), corners.end());
    // Resizing fills only the new tail. The lower limit gives a face without area a zero normal
    // instead of a division by zero.
    normals.resize(positions.size(), normal / Math::Max(Magnitude(normal), 1e-20f));
    colors.resize(positions.size(), color);
    Complete();
}

void MeshData::Append(const MeshData& other, const Matrix4& matrix) {
    Complete();
    int first = static_cast<int>(positions.size());
    Matrix4 normalMatrix = NormalMatrix(matrix);
    for (Vector3 position : other.positions) positions.push_back(Mat4::MultiplyPoint(matrix, position));
    for (Vector3 normal : other.normals) normals.push_back(Normalized(Mat4::MultiplyVector(normalMatrix, normal)));
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    glow.insert(glow.end(), other.glow.begin(), other.glow.end());

    bool mirrored = Mirrors(matrix);
    for (std::size_t i = 0; i + 2 < other.triangles.size(); i += 3) {
        // Mirroring reverses the winding, so the last two corners swap: with `first` at 10, the
        // triangle 4, 5, 6 becomes 14, 16, 15.
        for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
            triangles.push_back(first + other.triangles[i + corner]);
        }
    }
    Complete();
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3::ZERO);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector3 origin = positions.at(triangles[i]);
        Vector3 normal = Cross(positions.at(triangles[i + 1]) - origin, positions.at(triangles[i + 2]) - origin);
        // Summed before normalising, so larger triangles weigh more.
        for (int corner = 0; corner < 3; ++corner) normals[triangles[i + corner]] += normal;
    }
    for (Vector3& normal : normals) normal /= Math::Max(Magnitude(normal), 1e-20f);
}

void MeshData::Complete() {
    normals.resize(positions.size(), Vec3::UP);
    uvs.resize(positions.size());
    colors.resize(positions.size());
    glow.resize(positions.size());
}

Bounds MeshData::CalculateBounds() const {
    if (positions.empty()) return {};
    // `ComponentMin` and `ComponentMax` written out: called for each vertex, they took the bounds out of registers and
    // back, and a level's first read measures every mesh of its models.
    Vector3 min = positions.front();
    Vector3 max = min;
    for (const Vector3& position : positions) {
        min = {Math::Min(min.x, position.x), Math::Min(min.y, position.y), Math::Min(min.z, position.z)};
        max = {Math::Max(max.x, position.x), Math::Max(max.y, position.y), Math::Max(max.z, position.z)};
    }
    return Bounds::FromMinMax(min, max);
}

Matrix4 NormalMatrix(const Matrix4& matrix) {
    Vector3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    Vector3 newX = Cross(y, z), newY = Cross(z, x), newZ = Cross(x, y);
    float size = Math::Max(Magnitude(newX) + Magnitude(newY) + Magnitude(newZ), 1e-30f);
    // The cross products equal the inverse transpose times the determinant, hence the sign for
    // mirroring matrices, and a flattened axis causes no division by zero. Scaling by 2, 1, 1
    // gives lengths 1, 2, 2, brought to 0.6, 1.2, 1.2 with a mean of 1.
    float scale = (Mirrors(matrix) ? -3 : 3) / size;
    return {Vector4(newX * scale, 0), Vector4(newY * scale, 0), Vector4(newZ * scale, 0), Vector4(0, 0, 0, 1)};
}

bool Mirrors(const Matrix4& matrix) {
    // The sign of the determinant: one negative scale mirrors, two cancel out.
    return Dot(Cross(Vector3(matrix[0]), Vector3(matrix[1])), Vector3(matrix[2])) < 0;
}
