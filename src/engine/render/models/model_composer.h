#pragma once

#include "engine/render/mesh_data.h"

class DataNode;

/// Builds a model from a part or a list of parts; `docs/engine/render.md` gives the notation. Faults are logged with
/// their place, and the faulty part is left out.
MeshData ComposeModel(const DataNode& model);
