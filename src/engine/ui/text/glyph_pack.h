#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"

/// The distance fields of the glyphs that every atlas starts with, and of common marks, which the content build makes
/// so that the first text drawn reads them in place of making them. The faces stay the source: a pack is used only
/// while it holds the very glyphs asked for, made by the same rasteriser at the same size from face files of the same
/// sizes and bytes.
namespace GlyphPack {

/// The letters and digits, each glyph once, in the order of the letters.
std::vector<GlyphId> CommonGlyphs();
/// Those, and then the common marks that they lack: what the content build packs.
std::vector<GlyphId> PackedGlyphs();

/// A pack of the fields of `glyphs`, each as `Font::Rasterize` makes it.
std::string Build(const std::vector<GlyphId>& glyphs);
/// The fields of `glyphs` that a pack's bytes hold, in their order; none when it holds others, was made from other
/// faces or by another rasteriser, or is damaged.
std::optional<std::vector<GlyphField>> Read(std::string_view bytes, const std::vector<GlyphId>& glyphs);

/// The pack that the atlas reads, if there is one; until this is called it makes every field itself.
void Use(const std::filesystem::path& file);
/// The fields of `glyphs` from the pack in use, as `Read` gives them.
std::optional<std::vector<GlyphField>> Packed(const std::vector<GlyphId>& glyphs);

}  // namespace GlyphPack
