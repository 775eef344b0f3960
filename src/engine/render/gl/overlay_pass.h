#pragma once

#include "engine/render/gl/triangle_buffers.h"
#include "engine/render/overlay.h"

namespace Gl {

class ProgramCache;
struct View;

/// Draws what the overlay sources have for a camera.
class OverlayPass {
public:
    OverlayPass(ProgramCache& programs, RenderStats& stats);

    /// Asks the sources, and answers whether any of their triangles is tested against the depth buffer.
    bool Collect(const Camera& camera);
    void Draw(const View& view);

private:
    ProgramCache& _programs;
    TriangleBuffers _buffers;
    OverlayList _list;
    std::span<const OverlayList::Run> _runs;
};

}  // namespace Gl
