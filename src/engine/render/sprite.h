#pragma once

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

/// A rectangle of a texture. The PNG and SVG files under "glyphs/", "sprites/" and "kit/shapes/" are sprites, and
/// "icons/MODEL" is the picture of a model.
class Sprite : public AssetObject {
public:
    Sprite() = default;
    /// The whole of a texture.
    explicit Sprite(Asset<Texture> whole);

    Vector2 Size() const { return rect.Size(); }
    /// `rect` in texture coordinates, (0, 0) being the top left.
    Rect UvRect() const;

    Asset<Texture> texture;
    Rect rect;       ///< Pixels, from the texture's top left.
    Vector4 border;  ///< Nine-slice margins in pixels: left, bottom, right, top. An SVG gives them as `data-border`.
};
