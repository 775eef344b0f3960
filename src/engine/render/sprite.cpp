/*
 * Turns a sprite's pixel rectangle into texture coordinates: x from 50 to 100 in a texture 200
 * wide becomes 0.25 to 0.5.
 */
#include "engine/render/sprite.h"

Sprite::Sprite(Asset<Texture> whole)
    : texture(whole), rect{0, 0, static_cast<float>(whole->Width()), static_cast<float>(whole->Height())} {}

Rect Sprite::UvRect() const {
    if (!texture) return {0, 0, 1, 1};
    Vector2 size(texture->Width(), texture->Height());
    return Rect::FromMinMax(rect.Min() / size, rect.Max() / size);
}
