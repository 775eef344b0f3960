// The models' meshes as composed, which the game reads at its start in place of composing each model that its
// templates show.

#include "content_builder/build_step.h"
#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/core/files.h"
#include "engine/render/models/model_pack.h"

namespace {

void BuildModelPack(BuildContext& context) {
    // As the game mounts them: the planets' tiles are models written in place in the levels that the planets step
    // generates.
    Content::Mount(context.Authored());
    Content::Mount(context.Generated());
    const std::filesystem::path pack = ContentFolders::ModelPackFile().lexically_relative(context.Generated());
    // Replaced whole, so that a game starting meanwhile reads the old pack or the new one.
    Files::ReplaceAtomically(context.Output(pack), ModelPack::Build(ModelPack::WrittenModels()));
}

// Models are written in place in documents of every folder, and in the levels generated from them.
const RegisterBuildStep MODEL_PACK({"model_pack", {""}, BuildModelPack, true});

}  // namespace
