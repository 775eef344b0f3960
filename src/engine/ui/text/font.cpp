/*
 * Shapes text with HarfBuzz and renders glyphs as distance fields with FreeType, over a fixed list
 * of font files. `Shape` cuts the text into runs that share a face and gathers their glyphs;
 * `Rasterize` later takes the face and index from such a glyph. Both go through `Faces`, which
 * opens a file at its first use and keeps it, so even measuring changes state. One font therefore
 * belongs to one thread at a time, and `RasterizeApart` builds a font for each of its threads.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/assets/content_pack.h"
#include "engine/core/files.h"

namespace {

constexpr int PIXELS_PER_EM = 64;

struct FaceFile {
    const char* path;
    float weight;
};

// `GlyphId::face` is a position in this list, so a new order changes what stored ids mean. It also
// sets the preference, as `FaceFor` takes the first face that has a character.
constexpr std::array FACE_FILES = {
    FaceFile{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0.022f},
    FaceFile{"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0.026f},
    FaceFile{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.02f},
};

/// Frees a library's handle with that library's function.
template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

[[noreturn]] void ThrowUnreadable(const char* path) {
    throw std::runtime_error(std::string("Cannot read the font ") + path);
}

}  // namespace

/// Opens each face when it is first needed. Measuring needs only the shaper.
struct Font::Faces {
    hb_font_t* Shaper(size_t face) {
        if (!shapers[face]) {
            // HarfBuzz counts references: the font holds on to the face and the face to the blob,
            // so these two local owners may let go at the end of the block.
            const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file_or_fail(FACE_FILES[face].path));
            if (!file) ThrowUnreadable(FACE_FILES[face].path);
            const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
            shapers[face].reset(hb_font_create(tables.get()));
        }
        return shapers[face].get();
    }

    FT_Face Outlines(size_t face) {
        if (!library) OpenLibrary();
        if (!outlines[face]) {
            FT_Face opened = nullptr;
            if (FT_New_Face(library.get(), FACE_FILES[face].path, 0, &opened)) ThrowUnreadable(FACE_FILES[face].path);
            FT_Set_Pixel_Sizes(opened, 0, PIXELS_PER_EM);
            outlines[face].reset(opened);
        }
        return outlines[face].get();
    }

    void OpenLibrary() {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        library.reset(opened);
        // 14/64 of a size at 64 pixels makes 14 pixels. The property goes to `bsdf`, the renderer
        // that works from bitmaps, because `Rasterize` renders coverage first.
        const int spread = Math::RoundToInt(SPREAD * PIXELS_PER_EM);
        FT_Property_Set(opened, "bsdf", "spread", &spread);
    }

    size_t FaceFor(char32_t character) {
        // Spaces and control characters go to the first face without a lookup, so a space between
        // two words of a fallback face splits them into separate runs. A character that no face
        // has also ends up there and shapes to that face's missing glyph.
        if (character <= U' ') return 0;
        for (size_t face = 0; face < FACE_FILES.size(); ++face) {
            hb_codepoint_t glyph = 0;
            if (hb_font_get_nominal_glyph(Shaper(face), character, &glyph)) return face;
        }
        return 0;
    }

    void ShapeRun(std::u32string_view text, size_t begin, size_t end, size_t face, std::vector<ShapedGlyph>& shaped) {
        // Ligatures would fuse letters that the outline and the caret treat one by one.
        static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        // The cluster is the index in the whole text, not in the run, so the `character` read back
        // below needs no shift.
        for (size_t at = begin; at < end; ++at) hb_buffer_add(buffer.get(), text[at], static_cast<unsigned>(at));
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        // The direction is already set, so this only fills in the script and language.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(Shaper(face), buffer.get(), &NO_LIGATURES, 1);

        // No scale is set on the font, so positions come in the face's design units, and dividing
        // by the units per em gives font sizes: an advance of 500 in a face of 1000 becomes 0.5.
        const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(Shaper(face))));
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
        for (unsigned at = 0; at < count; ++at) {
            shaped.push_back(
                {.id = {static_cast<std::uint16_t>(face), static_cast<std::uint16_t>(glyphs[at].codepoint)},
                 .character = static_cast<int>(glyphs[at].cluster),
                 .advance = static_cast<float>(places[at].x_advance) / em,
                 .offset = Vector2(places[at].x_offset, places[at].y_offset) / em});
        }
    }

    // Declared before `outlines` so that it is destroyed after them: closing the library also
    // discards its open faces, and freeing them later would touch dead memory.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    std::array<Owned<FT_FaceRec, FT_Done_Face>, FACE_FILES.size()> outlines;
    std::array<Owned<hb_font_t, hb_font_destroy>, FACE_FILES.size()> shapers;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Font::Font() : _faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

Font& Font::Default() {
    static Font font;
    return font;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) {
    std::vector<ShapedGlyph> shaped;
    // `end` carries over from the run before and equals `begin` here. The inner loop takes at
    // least the character at `begin`, so each pass moves on.
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const size_t face = _faces->FaceFor(text[begin]);
        while (end < text.size() && _faces->FaceFor(text[end]) == face) ++end;
        _faces->ShapeRun(text, begin, end, face, shaped);
    }
    return shaped;
}

GlyphField Font::Rasterize(GlyphId glyph) {
    const FT_Face face = _faces->Outlines(glyph.face);
    // A reference into the face's glyph slot, which loading and rendering both refill: the width
    // tested below is that of the coverage, and the sizes read after it are those of the distance
    // field.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // Distances are taken from the coverage bitmap, which is not misled by overlapping contours.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER)) return {};
    // A blank such as a space has no coverage and yields an empty field, as does a failed load or
    // render.
    if (bitmap.width == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF)) return {};

    GlyphField field;
    field.width = static_cast<int>(bitmap.width);
    field.height = static_cast<int>(bitmap.rows);
    for (int row = 0; row < field.height; ++row) {
        // The pitch is the distance between rows in bytes and may exceed the width, so rows are
        // copied one by one without padding.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, field.width, std::back_inserter(field.pixels));
    }
    // `bitmap_top` is the height of the top row above the baseline: with 50 and a height of 60,
    // the low edge lies at -10 pixels.
    const Vector2 low(face->glyph->bitmap_left, face->glyph->bitmap_top - field.height);
    field.bounds = Rect::FromMinMax(low / PIXELS_PER_EM, (low + Vector2(field.width, field.height)) / PIXELS_PER_EM);
    return field;
}

std::vector<GlyphField> Font::RasterizeApart(const std::vector<GlyphId>& glyphs) {
    constexpr std::size_t MOST_THREADS = 8;
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::min(MOST_THREADS, glyphs.size()));
    std::vector<GlyphField> fields(glyphs.size());
    std::vector<std::future<void>> done;
    for (std::size_t first = 0; first < threads; ++first) {
        done.push_back(std::async(std::launch::async, [&, first] {
            // A face is not to be used by two threads at once, so each has a font of its own.
            Font font;
            // With 8 threads, the second takes glyphs 1, 9, 17 and so on. No two write the same
            // element and the vector keeps its size, so no lock is needed.
            for (std::size_t i = first; i < glyphs.size(); i += threads) fields[i] = font.Rasterize(glyphs[i]);
        }));
    }
    // Waits for the thread and rethrows what it threw, such as an unreadable font file.
    for (std::future<void>& each : done) each.get();
    return fields;
}

std::vector<std::string> Font::FaceFiles() {
    std::vector<std::string> paths;
    for (const FaceFile& file : FACE_FILES) paths.emplace_back(file.path);
    return paths;
}

std::string Font::FieldSource(const std::vector<GlyphId>& glyphs) {
    FT_Library library = nullptr;
    FT_Int major = 0, minor = 0, patch = 0;
    if (FT_Init_FreeType(&library) == 0) {
        FT_Library_Version(library, &major, &minor, &patch);
        FT_Done_FreeType(library);
    }
    std::string source =
        fmt::format("rasteriser {}.{}.{}, {} pixels a size, spread {}", major, minor, patch, PIXELS_PER_EM, SPREAD);
    for (std::size_t face = 0; face < FACE_FILES.size(); ++face) {
        // Faces that none of the glyphs use are left out, so a change to their files does not
        // alter the result.
        if (std::ranges::none_of(glyphs, [&](GlyphId glyph) { return glyph.face == face; })) continue;
        const std::optional<std::string> bytes = Files::Read(FACE_FILES[face].path);
        source += fmt::format("; {} of {} bytes, hash {:016x}", FACE_FILES[face].path, bytes ? bytes->size() : 0,
                              bytes ? ContentPack::Hash(*bytes) : 0);
    }
    return source;
}

float Font::Weight(GlyphId glyph) const {
    return FACE_FILES[glyph.face].weight;
}
