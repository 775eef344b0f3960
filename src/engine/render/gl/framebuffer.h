#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/resource.h"

namespace Gl {

/// Something to draw into: colour with depth and stencil, or depth alone.
class Framebuffer : public Resource {
public:
    /// With `samples` the colour cannot be read as a texture.
    Framebuffer(Vector2Int size, int samples = 0);
    struct DepthOnly {};
    /// Its texture compares depths, for shadows.
    Framebuffer(Vector2Int size, DepthOnly);
    struct DepthWhenOwn {};
    /// Colour, whose depth and stencil of its own are made only once it draws into them rather than another's
    /// (`ShareDepth`): a target that as a rule shares another's.
    Framebuffer(Vector2Int size, DepthWhenOwn);
    ~Framebuffer() override;

    Vector2Int Size() const { return _size; }
    int Samples() const { return _samples; }
    /// Whether depth and stencil, its own or another's, are attached.
    bool HasDepth() const { return _attachedDepth != 0; }
    GLuint TextureId() const { return _texture; }

    /// Makes it the target, with a viewport over all of it.
    void Bind() const;
    /// Stretches some of its buffers over another framebuffer, or over the window when `target` is 0.
    void CopyTo(GLuint target, Vector2Int targetSize, GLbitfield buffers) const;
    void CopyTo(const Framebuffer& target, GLbitfield buffers) const { CopyTo(target._id, target._size, buffers); }
    /// As an opaque picture.
    Bitmap Read() const;
    /// Draws into the depth and stencil of `other`, of the same size and samples, or into its own again when it is
    /// null, made and cleared then if it had none. Sharing them spares copying them, for which the software renderer
    /// waits until the other is drawn.
    void ShareDepth(const Framebuffer* other);

private:
    void Create();
    void AttachTexture(GLenum format, GLenum attachment);
    GLuint AttachRenderbuffer(GLenum format, GLenum attachment) const;

    Vector2Int _size;
    int _samples = 0;
    GLuint _id = 0;
    GLuint _texture = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
    GLuint _attachedDepth = 0;
};

/// The targets that a window's first frames draw into: the screen's colour, and the world's colour with its depth and
/// stencil, of `samples` where it has more than one.
struct TargetSizes {
    Vector2Int screen;
    Vector2Int world;
    int samples = 0;
};
/// Makes the buffers of those targets ahead, on the thread that sends pictures ahead (`DoAhead`): the first target of
/// each of those that the drawing thread then makes, of the same size and samples, takes them on, so that it does not
/// meet their new memory in its first frame. Those that no target takes go with the context.
void MakeTargetsAhead(const TargetSizes& sizes);

/// Clears buffers of the bound target, whatever the masks were.
void Clear(GLbitfield buffers, Color color = Color::CLEAR);

}  // namespace Gl
