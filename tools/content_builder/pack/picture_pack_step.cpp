// The SVG pictures as rasterised, which the game reads when it first draws each in place of rasterising it.

#include "content_builder/build_step.h"
#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/core/files.h"
#include "engine/render/picture_pack.h"

namespace {

void BuildPicturePack(BuildContext& context) {
    Content::Mount(context.Authored());
    const std::filesystem::path pack = ContentFolders::PicturePackFile().lexically_relative(context.Generated());
    // Replaced whole, so that a game starting meanwhile reads the old pack or the new one.
    Files::ReplaceAtomically(context.Output(pack), PicturePack::Build());
}

// The folders that hold SVG pictures; the content check reports one elsewhere that the pack leaves out.
const RegisterBuildStep PICTURE_PACK({"picture_pack", {"glyphs", "kit", "sprites", "textures"}, BuildPicturePack});

}  // namespace
