#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/bitmap.h"

/// A limb of a jointed mesh. At rest it has the axes of the model, so clips turn it from zero.
struct MeshJoint {
    std::string name;
    int parent = -1;  ///< An earlier joint, or -1 for the model itself.
    Vector3 pivot;    ///< In the model's space.
};

/// Triangles, clockwise seen from outside. Each list of vertex values is empty or as long as `positions`.
struct MeshData {
    /// Appends a flat, convex face with corners of its own.
    void AddFace(std::span<const Vector3> corners, Color color = Color::WHITE);
    /// Appends another mesh, moved by the matrix and without its joints.
    void Append(const MeshData& other, const Matrix4& matrix = Mat4::IDENTITY);
    /// Gives each vertex the mean normal of the triangles that use it.
    void RecalculateNormals();
    /// Fills the normals, texture coordinates, colours and glow up to the length of `positions`.
    void Complete();
    Bounds CalculateBounds() const;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2>
        uvs;  ///< (0, 0) is a texture's top left. On a tile, x runs from 0 in the middle to 1 at the rim.
    std::vector<Color32> colors;
    std::vector<float> glow;                 ///< 0 is lit by the scene, 1 shines in its own colour.
    std::vector<Vector3> blendShape;         ///< The positions at a blend weight of 100.
    std::vector<std::int16_t> vertexJoints;  ///< The joint that carries each vertex, or -1.
    std::vector<MeshJoint> joints;
    std::vector<int> triangles;  ///< Three vertex indices each.
};

/// Turns normals as the matrix turns surfaces, also when it scales unevenly or mirrors. The results need normalising.
Matrix4 NormalMatrix(const Matrix4& matrix);
/// Whether the matrix turns a mesh inside out.
bool Mirrors(const Matrix4& matrix);
