#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/gl/resource.h"
#include "engine/render/window.h"

namespace Gl {

/// The inputs of `common.glsl`.
enum class Input : GLuint { Position, Normal, Uv, Color, Extra };

/// A vertex buffer and an index buffer.
class TriangleBuffers : public Resource {
public:
    struct Attribute {
        Input input;
        int components;
        std::size_t offset;
    };

    /// Colours are bytes, all else floats. Draws are counted in `stats`.
    TriangleBuffers(std::size_t vertexSize, std::initializer_list<Attribute> attributes, RenderStats& stats);
    ~TriangleBuffers() override;

    /// Replaces the whole buffer; `vertices` may be null.
    void SetVertices(const void* vertices, std::size_t count);
    /// Makes room for `count` vertices, keeping the first `kept` of those that the buffer held.
    void GrowVertices(std::size_t count, std::size_t kept);
    void WriteVertices(std::size_t first, const void* vertices, std::size_t count);
    void SetIndices(std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount);

private:
    /// Points the inputs at the vertex buffer, which is left bound.
    void PointInputs() const;

    std::size_t _vertexSize;
    std::vector<Attribute> _attributes;
    RenderStats& _stats;
    GLuint _array = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
};

}  // namespace Gl
