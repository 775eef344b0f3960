#pragma once

#include "engine/render/gl/draw_list.h"

namespace Gl {

class MeshStore;
class ProgramCache;

/// Draws batches of meshes with the shader variant and the state that their look asks for.
class MeshPass {
public:
    MeshPass(ProgramCache& programs, MeshStore& store) : _programs(programs), _store(store) {}

    /// The meshes of the list must be loaded into the store.
    void DrawOpaque(const View& view, const DrawList& list) { Draw(view, list, false); }
    void DrawTransparent(const View& view, const DrawList& list) { Draw(view, list, true); }

private:
    void Draw(const View& view, const DrawList& list, bool transparent);

    ProgramCache& _programs;
    MeshStore& _store;
};

}  // namespace Gl
