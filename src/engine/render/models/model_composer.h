#pragma once

#include "engine/render/mesh.h"

class DataNode;

/// Builds a model from a part or a list of parts; `docs/engine/render.md` gives the notation. Faults are logged with
/// their place, and the faulty part is left out. Given a `caster`, also fills it with the model's shadow caster: its
/// parts with fewer sides and no bevels, without those that are small beside the whole.
MeshData ComposeModel(const DataNode& model, MeshData* caster = nullptr);
/// The model's mesh, with its caster where that saves the shadow map a good share of the triangles.
Asset<Mesh> ComposeModelMesh(const DataNode& model);
