#pragma once

#include "engine/render/models/model_forms.h"

class DataNode;

/// The ways of making each part of a model, at rest and at the full weight of its blend shape.
struct ModelParts {
    std::vector<PartForms> atRest;
    std::vector<PartForms> morphed;  ///< Empty for a model without a blend shape.
};

/// Builds a model from a part or a list of parts; `docs/engine/render.md` gives the notation. Faults are logged with
/// their place, and the faulty part is left out. Given a `caster`, also fills it with the model's shadow caster: its
/// parts with fewer sides and no bevels, without those that are small beside the whole. Given `parts`, also fills it
/// with the ways of making each part, from which its lighter forms are made.
MeshData ComposeModel(const DataNode& model, MeshData* caster = nullptr, ModelParts* parts = nullptr);
/// The model's mesh, with its caster where that saves the shadow map a good share of the triangles, and its lighter
/// forms.
Asset<Mesh> ComposeModelMesh(const DataNode& model);
