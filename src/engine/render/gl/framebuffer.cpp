#include "engine/render/gl/framebuffer.h"

#include <algorithm>

#include "engine/render/gl/device_texture.h"

namespace Gl {

Framebuffer::Framebuffer(Vector2Int size, int samples) : _size(size), _samples(samples) {
    Create();
    if (samples > 0) {
        _color = AttachRenderbuffer(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        AttachTexture(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    _depth = _attachedDepth = AttachRenderbuffer(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Framebuffer::Framebuffer(Vector2Int size, DepthWhenOwn) : _size(size) {
    Create();
    AttachTexture(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    Clear(GL_COLOR_BUFFER_BIT);
}

Framebuffer::Framebuffer(Vector2Int size, DepthOnly) : _size(size) {
    Create();
    AttachTexture(GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Framebuffer::~Framebuffer() {
    if (!Valid()) return;
    glDeleteFramebuffers(1, &_id);
    glDeleteTextures(1, &_texture);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
}

void Framebuffer::Create() {
    glGenFramebuffers(1, &_id);
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
}

void Framebuffer::AttachTexture(GLenum format, GLenum attachment) {
    _texture = CreateTexture(_size, format);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture, 0);
}

GLuint Framebuffer::AttachRenderbuffer(GLenum format, GLenum attachment) const {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(_samples, mostSamples), format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Framebuffer::ShareDepth(const Framebuffer* other) {
    // Attached again each time: the other may have been made anew under the name of its last depth buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    if (!other && !_depth) {
        _depth = _attachedDepth = AttachRenderbuffer(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    _attachedDepth = other ? other->_depth : _depth;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _attachedDepth);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    glViewport(0, 0, _size.x, _size.y);
}

void Framebuffer::CopyTo(GLuint target, Vector2Int targetSize, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    GLenum filter = buffers == GL_COLOR_BUFFER_BIT && targetSize != _size ? GL_LINEAR : GL_NEAREST;
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, targetSize.x, targetSize.y, buffers, filter);
}

Bitmap Framebuffer::Read() const {
    Bitmap picture(_size.x, _size.y);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + _size.x, &picture.At(0, _size.y - 1 - y));
    }
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Clear(GLbitfield buffers, Color color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

}  // namespace Gl
