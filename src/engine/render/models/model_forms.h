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
    /// How far the view can tell it from the part as written: its straying, or for a part with flat faces the width of
    /// the faces that turn, whichever is more.
    float change = 0;
    bool cast = false;  ///< Whether the model's shadow caster makes the part so, unless the part is small.
    /// Of the part as written: its faces less those that lie inside other parts, and those parts, which must be there
    /// as written for them to stay hidden. Empty where nothing is hidden.
    MeshData seen;
    std::vector<int> hiders;
};

/// A part smaller than this share of its model, such as an eye or a button, leaves no shadow of its own.
constexpr float SMALL_PART = 0.1f;

/// The ways of making one part of a model, the part as written first.
using PartForms = std::vector<PartForm>;

/// Appends a part to a model, with its joints and, given `morphed`, the part's blend shape.
void AppendPart(MeshData& model, const MeshData& part, const MeshData* morphed = nullptr);
/// The farthest that a corner of `from` lies from the surface of `to`.
float FarthestCorner(const MeshData& from, const MeshData& to);
/// The farthest that a corner of either surface lies from the other.
float Straying(const MeshData& a, const MeshData& b);
/// Fills in how far each way of making a part strays from the first, and how far it can be told from it. The results
/// depend only on the part's shape, its flat or smooth faces and the lengths and angles of its matrix, so `shapeKey`,
/// which must name the shape, keeps them for the next part that has the same.
void MeasureStraying(PartForms& ways, const std::string& shapeKey, const Matrix4& matrix, bool flat);
/// The same for a part that is only ever as written or left out, the last way.
void MeasureLeftOut(PartForms& ways);
/// Leaves out of each part as written the faces that lie inside another part on the same joint, where nothing can see
/// them, and answers the model made of what is left.
MeshData HideInnerFaces(std::vector<PartForms>& parts);
/// The same for the pieces of a shadow caster, with shared vertices.
void HideInnerFaces(std::vector<MeshData>& pieces);
/// Adds the model's lighter forms to its mesh, from the ways of making each of its parts at rest and, for a model with
/// a blend shape, at its full weight. Each part takes the lightest way that strays within a share of the model's size.
void AddLighterForms(Mesh& mesh, const std::vector<PartForms>& parts, const std::vector<PartForms>& morphed);
