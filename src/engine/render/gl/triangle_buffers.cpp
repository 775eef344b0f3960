/*
 * Holds vertices and indices in graphics buffers and draws ranges of them as triangles. The vertex
 * array remembers the index buffer, the enabled inputs and the vertex buffer that each input
 * reads. Uploading indices and drawing therefore bind only the array, while replacing the vertex
 * buffer object means pointing the inputs again.
 */
#include "engine/render/gl/triangle_buffers.h"

namespace Gl {

TriangleBuffers::TriangleBuffers(std::size_t vertexSize, std::initializer_list<Attribute> attributes,
                                 RenderStats& stats)
    : _vertexSize(vertexSize), _attributes(attributes), _stats(stats) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_array);
    // The index buffer binding belongs to the bound vertex array, so the array comes first;
    // `SetIndices` relies on this.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    for (const Attribute& attribute : _attributes) glEnableVertexAttribArray(static_cast<GLuint>(attribute.input));
    PointInputs();
}

void TriangleBuffers::PointInputs() const {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    for (const auto& [input, components, offset] : _attributes) {
        // Colour bytes are normalised, so 255 reaches the shader as 1.
        bool bytes = input == Input::Color;
        glVertexAttribPointer(static_cast<GLuint>(input), components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              _vertexSize, reinterpret_cast<const void*>(offset));
    }
}

TriangleBuffers::~TriangleBuffers() {
    // The names went with their context; in a new one the same numbers may belong to other
    // objects.
    if (!Valid()) return;
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void TriangleBuffers::SetVertices(const void* vertices, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, count * _vertexSize, vertices, GL_DYNAMIC_DRAW);
}

void TriangleBuffers::GrowVertices(std::size_t count, std::size_t kept) {
    // With nothing to keep, new storage under the same name will do, and the inputs stay valid.
    if (kept == 0) {
        SetVertices(nullptr, count);
        return;
    }
    // The vertices kept are copied on the device, into a buffer that takes the old one's place.
    GLuint grown = 0;
    glGenBuffers(1, &grown);
    glBindBuffer(GL_COPY_WRITE_BUFFER, grown);
    glBufferData(GL_COPY_WRITE_BUFFER, count * _vertexSize, nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_COPY_READ_BUFFER, _vertices);
    // `kept` may exceed neither `count` nor the old buffer's vertices, or the copy fails.
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, kept * _vertexSize);
    glDeleteBuffers(1, &_vertices);
    _vertices = grown;
    // The array still refers to the deleted buffer until its inputs are pointed at the new one.
    PointInputs();
}

void TriangleBuffers::WriteVertices(std::size_t first, const void* vertices, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferSubData(GL_ARRAY_BUFFER, first * _vertexSize, count * _vertexSize, vertices);
}

void TriangleBuffers::SetIndices(std::span<const std::uint32_t> indices) {
    glBindVertexArray(_array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void TriangleBuffers::Draw(std::size_t firstIndex, std::size_t indexCount) {
    glBindVertexArray(_array);
    // The last argument is a byte offset into the index buffer: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++_stats.draws;
    _stats.triangles += indexCount / 3;
}

}  // namespace Gl
