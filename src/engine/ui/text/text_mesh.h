#pragma once

#include <span>

#include "engine/ui/graphics/graphic_mesh.h"
#include "engine/ui/text/text_layout.h"

class FontMaterial;
class SpriteAsset;

/// Turns placed glyphs into patches: the shadow, the outline, the letters and the inline sprites, in that order.
GraphicMesh BuildTextMesh(const RichText& text, std::span<const PlacedGlyph> glyphs, const FontMaterial& material,
                          const SpriteAsset* ownSprites);
