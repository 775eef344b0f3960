#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/triangle_buffers.h"
#include "engine/render/overlay.h"

namespace Gl {

struct View;

/// Draws what the overlay sources have for a camera.
class OverlayPass {
public:
    OverlayPass(ProgramCache& programs, RenderStats& stats);

    /// Asks the sources, and answers whether any of their triangles is tested against the depth buffer.
    bool Collect(const Camera& camera);
    void Draw(const View& view);

    /// The variant of a run without a smear, which the first frame drawn compiles first.
    static ProgramKey PlainProgram() { return {"overlay", ""}; }
    /// Draws a triangle with `program` into the bound target as a run without a picture is drawn, with the same state
    /// and texture, so that the device makes its code for such a draw before a frame needs it. It reads no shader
    /// values: only the drawing thread may.
    void Rehearse(const Program& program);

private:
    /// What every run is drawn with.
    static void SetState();

    ProgramCache& _programs;
    TriangleBuffers _buffers;
    OverlayList _list;
    std::span<const OverlayList::Run> _runs;
};

}  // namespace Gl
