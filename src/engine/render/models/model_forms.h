#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

/// One way of making a part of a model, posed in the model's space: its faces as the view shows them, and its outline
/// with shared vertices, as the shadow map takes it. Both are empty for a part that is left out.
struct PartForm {
    MeshData faces;
    MeshData outline;
    float straying = 0;  ///< From the part as written, in the model's units; its whole size for a part left out.
    bool cast = false;   ///< Whether the model's shadow caster makes the part so, unless the part is small.
};

/// A part smaller than this share of its model, such as an eye or a button, leaves no shadow of its own.
constexpr float SMALL_PART = 0.1f;

/// The ways of making one part of a model, the part as written first.
using PartForms = std::vector<PartForm>;

/// Appends a part to a model, with its joints and, given `morphed`, the part's blend shape.
void AppendPart(MeshData& model, const MeshData& part, const MeshData* morphed = nullptr);
/// The farthest that a corner of either surface lies from the other.
float Straying(const MeshData& a, const MeshData& b);
/// Fills in how far each way of making a part strays from the first. The result depends only on the part's shape and
/// on the lengths and angles of its matrix, so `shapeKey`, which must name the shape, keeps it for the next part that
/// has the same.
void MeasureStraying(PartForms& ways, const std::string& shapeKey, const Matrix4& matrix);
/// Adds the model's lighter forms to its mesh, from the ways of making each of its parts at rest and, for a model with
/// a blend shape, at its full weight. Each part takes the lightest way that strays within a share of the model's size.
void AddLighterForms(Mesh& mesh, const std::vector<PartForms>& parts, const std::vector<PartForms>& morphed);
