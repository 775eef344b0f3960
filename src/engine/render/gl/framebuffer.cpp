/*
 * Makes the targets that the renderer draws into, and clears, binds, copies and reads them back.
 * Their storage may be made early: `MakeTargetsAhead` queues that work for the sending thread,
 * which leaves the buffers and a fence in one process-wide store, and a constructor takes them
 * from there if size and samples match, else makes its own. Only textures and renderbuffers can
 * come this way, since contexts do not share framebuffer objects, so each constructor generates
 * its own and attaches the buffers to it.
 */
#include "engine/render/gl/framebuffer.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/render/gl/device_texture.h"

namespace Gl {
namespace {

/// A colour buffer, a texture where it has one sample and a renderbuffer where it has more, and the depth and stencil
/// that go with it, if any.
struct TargetBuffers {
    Vector2Int size;
    int samples = 0;
    // Zero once a target has taken the buffers, which is how `Take` tells that nothing is left.
    GLuint color = 0;
    GLuint depth = 0;
};

/// What `MakeTargetsAhead` made, with the fence after which the drawing context may use it.
struct MadeTargets : Resource {
    TargetBuffers screen;
    TargetBuffers world;
    GLsync fence = nullptr;
};

/// What `MakeTargetsAhead` made, until a target takes it on. It belongs to the context of the window that made it.
class TargetsAhead {
public:
    void Keep(TargetBuffers screen, TargetBuffers world, GLsync fence) {
        const std::lock_guard lock(_mutex);
        _made.emplace();
        _made->screen = screen;
        _made->world = world;
        _made->fence = fence;
    }

    /// The buffers of the screen's target (`world` false) or the world's, where they were made at that size and
    /// samples, once the device has made them.
    std::optional<TargetBuffers> Take(Vector2Int size, int samples, bool world) {
        // `Keep` runs on the sending thread while targets are constructed on the drawing one.
        const std::lock_guard lock(_mutex);
        if (!_made || !_made->Valid()) return std::nullopt;
        TargetBuffers& made = world ? _made->world : _made->screen;
        if (!made.color || made.size != size || made.samples != samples) return std::nullopt;
        // This holds back the device's later commands, not the calling thread, until the buffers
        // are made.
        glWaitSync(_made->fence, 0, GL_TIMEOUT_IGNORED);
        const TargetBuffers taken = std::exchange(made, {});
        // The fence stays while either set is still to be taken, as whoever takes that one must
        // wait on it too.
        if (!_made->screen.color && !_made->world.color) glDeleteSync(std::exchange(_made->fence, nullptr));
        return taken;
    }

private:
    std::mutex _mutex;
    std::optional<MadeTargets> _made;
};

// Asks for no more samples than the device has: 8 become 4 where its limit is 4. The buffer is
// left bound.
GLuint MakeRenderbuffer(GLenum format, Vector2Int size, int samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, size.x, size.y);
    return buffer;
}

}  // namespace

// Does nothing if any side is zero or less; the targets then make their own buffers.
void MakeTargetsAhead(const TargetSizes& sizes) {
    if (sizes.screen.x <= 0 || sizes.screen.y <= 0 || sizes.world.x <= 0 || sizes.world.y <= 0) return;
    DoAhead([sizes] {
        const TargetBuffers screen{.size = sizes.screen, .color = CreateTexture(sizes.screen, GL_RGBA8)};
        const TargetBuffers world{.size = sizes.world,
                                  .samples = sizes.samples,
                                  .color = sizes.samples > 0 ? MakeRenderbuffer(GL_RGBA8, sizes.world, sizes.samples)
                                                             : CreateTexture(sizes.world, GL_RGBA8),
                                  .depth = MakeRenderbuffer(GL_DEPTH24_STENCIL8, sizes.world, sizes.samples)};
        // An object deleted in one context lives on while another has it bound, so nothing may
        // stay bound here.
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // Without the flush the fence might never reach the device, and the drawing context would
        // wait on it. It must precede `Keep`, which lets others see the fence.
        glFlush();
        ProcessWide<TargetsAhead>().Keep(screen, world, fence);
    });
}

// The colour goes to `_color` with samples and to `_texture` without. `_samples` keeps the count
// asked for, not the device's limit, so that comparing it with a later request still matches.
Framebuffer::Framebuffer(Vector2Int size, int samples) : _size(size), _samples(samples) {
    Create();
    if (const std::optional<TargetBuffers> made = ProcessWide<TargetsAhead>().Take(size, samples, true)) {
        (samples > 0 ? _color : _texture) = made->color;
        _depth = _attachedDepth = made->depth;
        if (samples > 0) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
        } else {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    } else {
        if (samples > 0) {
            _color = AttachRenderbuffer(GL_RGBA8, GL_COLOR_ATTACHMENT0);
        } else {
            AttachTexture(GL_RGBA8, GL_COLOR_ATTACHMENT0);
        }
        _depth = _attachedDepth = AttachRenderbuffer(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    // New renderbuffers have undefined contents.
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Starts without depth; `ShareDepth` attaches another target's or makes one.
Framebuffer::Framebuffer(Vector2Int size, DepthWhenOwn) : _size(size) {
    Create();
    if (const std::optional<TargetBuffers> made = ProcessWide<TargetsAhead>().Take(size, 0, false)) {
        _texture = made->color;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    } else {
        AttachTexture(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    Clear(GL_COLOR_BUFFER_BIT);
}

Framebuffer::Framebuffer(Vector2Int size, DepthOnly) : _size(size) {
    Create();
    AttachTexture(GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    // Makes shadow samplers return the result of a depth comparison. It acts on the bound texture,
    // which `CreateTexture` leaves bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

// `_attachedDepth` is not deleted, as it may belong to another target. Names that are zero are
// ignored.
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
    const GLuint buffer = MakeRenderbuffer(format, _size, _samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// Null goes back to this target's own depth, made and cleared at the first such call and kept
// while another's is borrowed. A borrowed one must fit this target in samples. This framebuffer is
// left bound.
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
    // The viewport belongs to the context, not the framebuffer, so it must follow each change of
    // target.
    glViewport(0, 0, _size.x, _size.y);
}

void Framebuffer::CopyTo(GLuint target, Vector2Int targetSize, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Depth and stencil may only be copied with the nearest filter. A 1280x720 colour picture
    // going to 1920x1080 is blended; at equal sizes it is copied texel for texel.
    GLenum filter = buffers == GL_COLOR_BUFFER_BIT && targetSize != _size ? GL_LINEAR : GL_NEAREST;
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, targetSize.x, targetSize.y, buffers, filter);
}

Bitmap Framebuffer::Read() const {
    Bitmap picture(_size.x, _size.y);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // The device gives the bottom row first, so rows swap about the middle: of five, 0 with 4 and
    // 1 with 3, while 2 stays.
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + _size.x, &picture.At(0, _size.y - 1 - y));
    }
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

// The masks come first because `glClear` obeys them, and an earlier draw may have turned depth
// writing off. The colour is multiplied by its alpha: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0,
// 0.5).
void Clear(GLbitfield buffers, Color color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

}  // namespace Gl
