#pragma once

#include "engine/math/vector.h"
#include "engine/render/gl/resource.h"

class RenderTexture;
class Texture;

namespace Gl {

class Framebuffer;

/// An empty, filtered, clamped texture, left bound.
GLuint CreateTexture(Vector2Int size, GLenum format, int levels = 1);
/// Binds the device's copy of a texture to the active unit, and brings it up to date. Null is plain white.
void BindTexture(Texture* texture);
/// What a camera draws into to fill a render texture.
Framebuffer& TargetOf(RenderTexture& texture);

}  // namespace Gl
