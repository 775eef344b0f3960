#include "engine/render/mesh_data.h"

void MeshData::AddFace(std::span<const Vector3> corners, Color color) {
    Complete();
    int first = static_cast<int>(positions.size());
    Vector3 normal;
    for (int i = 2; i < corners.size(); ++i) {
        normal += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        triangles.insert(triangles.end(), {first, first + i - 1, first + i});
    }
    positions.insert(positions.end(), corners.begin(), corners.end());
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
    // Each axis keeps what it holds unless the position's lies beyond it, as `ComponentMin` and `ComponentMax` choose;
    // written out, the loop over the vertices of the meshes that a level reads keeps to registers, where calling
    // those took them out of registers and back for every vertex.
    float least[3] = {positions.front().x, positions.front().y, positions.front().z};
    float most[3] = {least[0], least[1], least[2]};
    for (const Vector3& position : positions) {
        const float axes[3] = {position.x, position.y, position.z};
        for (int axis = 0; axis < 3; ++axis) {
            least[axis] = least[axis] < axes[axis] ? least[axis] : axes[axis];
            most[axis] = most[axis] > axes[axis] ? most[axis] : axes[axis];
        }
    }
    return Bounds::FromMinMax({least[0], least[1], least[2]}, {most[0], most[1], most[2]});
}

Matrix4 NormalMatrix(const Matrix4& matrix) {
    Vector3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    Vector3 newX = Cross(y, z), newY = Cross(z, x), newZ = Cross(x, y);
    float size = Math::Max(Magnitude(newX) + Magnitude(newY) + Magnitude(newZ), 1e-30f);
    float scale = (Mirrors(matrix) ? -3 : 3) / size;
    return {Vector4(newX * scale, 0), Vector4(newY * scale, 0), Vector4(newZ * scale, 0), Vector4(0, 0, 0, 1)};
}

bool Mirrors(const Matrix4& matrix) {
    return Dot(Cross(Vector3(matrix[0]), Vector3(matrix[1])), Vector3(matrix[2])) < 0;
}
