/*
 * Turns the distance fields of a list of glyphs into one string of bytes and back, refusing the
 * whole pack on a mismatch rather than giving part of it. Build and Read mirror each other step by
 * step, so a change to one needs the same change in the other and a new VERSION. Use only stores a
 * path in process-wide state; Packed loads that file afresh on each call and hands its bytes to
 * Read. A missing path, an unreadable file and a refused pack all come back as nullopt.
 */
#include "engine/ui/text/glyph_pack.h"

#include <algorithm>
#include <bit>

#include "engine/assets/content_pack.h"
#include "engine/core/files.h"
#include "engine/core/immortal.h"
#include "engine/data/data_bytes.h"

namespace GlyphPack {
namespace {

// A pack: the mark and version, then as one checked part what the fields were made from, the count of glyphs, then
// each glyph's face and index, its size, its bounds (corner and size, as their bits) and its field.
constexpr std::string_view MARK = "oravine glyph pack\n";
/// Goes up whenever the form of the bytes changes.
constexpr std::uint64_t VERSION = 2;

void WriteFloat(std::string& bytes, float value) {
    // The bits are kept as a whole number, so a value comes back exactly, with no rounding through
    // text: 1.0f is written as 1065353216.
    DataNodeBytes::WriteCount(bytes, std::bit_cast<std::uint32_t>(value));
}

bool ReadFloat(std::string_view bytes, std::size_t& position, float& value) {
    std::uint64_t bits = 0;
    // A count can hold 64 bits, so a larger number is refused here; the cast below would silently
    // cut it to its low half.
    if (!DataNodeBytes::ReadCount(bytes, position, bits) || bits > UINT32_MAX) return false;
    value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    return true;
}

bool ReadField(std::string_view bytes, std::size_t& position, GlyphId wanted, GlyphField& field) {
    std::uint64_t face = 0, index = 0, width = 0, height = 0;
    Rect bounds;
    std::string_view pixels;
    // The reads follow the order of the writes in Build, and the first one that fails ends the
    // chain. The face and index must be those of the glyph wanted at this place, and a field has
    // one byte per pixel: 4 by 3 must bring 12 bytes. Nothing is put into `field` until all of
    // this holds.
    if (!DataNodeBytes::ReadCount(bytes, position, face) || !DataNodeBytes::ReadCount(bytes, position, index) ||
        face != wanted.face || index != wanted.index || !DataNodeBytes::ReadCount(bytes, position, width) ||
        !DataNodeBytes::ReadCount(bytes, position, height) || !ReadFloat(bytes, position, bounds.x) ||
        !ReadFloat(bytes, position, bounds.y) || !ReadFloat(bytes, position, bounds.width) ||
        !ReadFloat(bytes, position, bounds.height) || !DataNodeBytes::ReadText(bytes, position, pixels) ||
        pixels.size() != width * height) {
        return false;
    }
    field.width = static_cast<int>(width);
    field.height = static_cast<int>(height);
    // Copied, because `pixels` only views the pack's bytes, which Packed drops as soon as Read
    // returns.
    field.pixels.assign(pixels.begin(), pixels.end());
    field.bounds = bounds;
    return true;
}

struct PackInUse {
    std::filesystem::path file;
};

}  // namespace

std::vector<GlyphId> CommonGlyphs() {
    constexpr std::u32string_view COMMON = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::vector<GlyphId> glyphs;
    for (const ShapedGlyph& glyph : Font::Default().Shape(COMMON)) {
        // Characters that shape to the same glyph leave one entry. The order of first appearance
        // is kept, since Read matches a pack to its list place by place.
        if (std::ranges::find(glyphs, glyph.id) == glyphs.end()) glyphs.push_back(glyph.id);
    }
    return glyphs;
}

std::vector<GlyphId> PackedGlyphs() {
    constexpr std::u32string_view MARKS = U".,:;!?'\"-+%/()&*#";
    // The common glyphs come first and keep their order; a mark is added only if its glyph is not
    // there yet.
    std::vector<GlyphId> glyphs = CommonGlyphs();
    for (const ShapedGlyph& glyph : Font::Default().Shape(MARKS)) {
        if (std::ranges::find(glyphs, glyph.id) == glyphs.end()) glyphs.push_back(glyph.id);
    }
    return glyphs;
}

std::string Build(const std::vector<GlyphId>& glyphs) {
    std::string pack;
    // Written ahead of the fields, so that Read can turn down a pack from other faces before it
    // decodes a single glyph.
    DataNodeBytes::WriteText(pack, Font::FieldSource(glyphs));
    DataNodeBytes::WriteCount(pack, glyphs.size());
    // Matched to `glyphs` by place: the loop below takes fields[i] to be the field of glyphs[i].
    const std::vector<GlyphField> fields = Font::RasterizeApart(glyphs);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphField& field = fields[i];
        DataNodeBytes::WriteCount(pack, glyphs[i].face);
        DataNodeBytes::WriteCount(pack, glyphs[i].index);
        DataNodeBytes::WriteCount(pack, field.width);
        DataNodeBytes::WriteCount(pack, field.height);
        for (float value : {field.bounds.x, field.bounds.y, field.bounds.width, field.bounds.height})
            WriteFloat(pack, value);
        DataNodeBytes::WriteText(
            pack, std::string_view(reinterpret_cast<const char*>(field.pixels.data()), field.pixels.size()));
    }
    // The mark and version stay outside the checked part, so Read can tell a foreign or
    // differently formed file before it looks into the body.
    std::string whole(MARK);
    DataNodeBytes::WriteCount(whole, VERSION);
    ContentPack::WriteChecked(whole, pack);
    return whole;
}

std::optional<std::vector<GlyphField>> Read(std::string_view pack, const std::vector<GlyphId>& glyphs) {
    std::size_t position = MARK.size();
    std::uint64_t version = 0, count = 0;
    std::string_view bytes;
    // The reads run only once the mark has matched, so `position` then lies just behind it. Bytes
    // left over after the checked part also make the pack invalid.
    if (!pack.starts_with(MARK) || !DataNodeBytes::ReadCount(pack, position, version) || version != VERSION ||
        !ContentPack::ReadChecked(pack, position, bytes) || position != pack.size()) {
        return std::nullopt;
    }
    // From here on positions count within `bytes`, the checked part, and no longer within the
    // whole pack.
    position = 0;
    std::string_view source;
    if (!DataNodeBytes::ReadText(bytes, position, source) || !DataNodeBytes::ReadCount(bytes, position, count) ||
        count != glyphs.size() || source != Font::FieldSource(glyphs)) {
        return std::nullopt;
    }
    std::vector<GlyphField> fields(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // One glyph that differs discards the fields already read, so a caller gets the full list
        // or none.
        if (!ReadField(bytes, position, glyphs[i], fields[i])) return std::nullopt;
    }
    if (position != bytes.size()) return std::nullopt;
    return fields;
}

void Use(const std::filesystem::path& file) {
    ProcessWide<PackInUse>().file = file;
}

std::optional<std::vector<GlyphField>> Packed(const std::vector<GlyphId>& glyphs) {
    const std::filesystem::path& file = ProcessWide<PackInUse>().file;
    // The path is empty until Use is called, and calling Use with an empty path turns the pack off
    // again.
    if (file.empty()) return std::nullopt;
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes ? Read(*bytes, glyphs) : std::nullopt;
}

}  // namespace GlyphPack
