// The content as parsed, authored and generated, which the game reads at its start in place of parsing the text of
// each file.

#include "content_builder/build_step.h"
#include "engine/assets/content_folders.h"
#include "engine/assets/content_pack.h"
#include "engine/core/files.h"

namespace {

void BuildContentPack(BuildContext& context) {
    const std::filesystem::path pack = ContentFolders::Pack().lexically_relative(context.Generated());
    // Replaced whole, so that a game starting meanwhile reads the old pack or the new one.
    Files::ReplaceAtomically(context.Output(pack), ContentPack::Build({context.Authored(), context.Generated()}));
}

// Every file of content/ counts, as any of them may be read as content, and so does what the other steps make of them.
const RegisterBuildStep PACK({"pack", {""}, BuildContentPack, true});

}  // namespace
