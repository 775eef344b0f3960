// The distance fields of the letters, digits and common marks, which the game reads when it first draws text in place
// of making them.

#include "content_builder/build_step.h"
#include "engine/assets/content_folders.h"
#include "engine/core/files.h"
#include "engine/ui/text/glyph_pack.h"

namespace {

void BuildGlyphPack(BuildContext& context) {
    const std::filesystem::path pack = ContentFolders::GlyphPackFile().lexically_relative(context.Generated());
    // Replaced whole, so that a game starting meanwhile reads the old pack or the new one.
    Files::ReplaceAtomically(context.Output(pack), GlyphPack::Build(GlyphPack::PackedGlyphs()));
}

// The faces are the system's files, which it names by their whole paths; the pack tells by itself when it no longer
// fits them, and the content check reports it.
const RegisterBuildStep GLYPH_PACK({"glyph_pack", Font::FaceFiles(), BuildGlyphPack});

}  // namespace
