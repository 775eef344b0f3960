#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

class DataNode;

/// The models of `content/models/`. The key `oak` of `nature.yaml` is the model "nature/oak".
namespace Models {

/// The same mesh as the asset "models/ADDRESS"; absent for an unknown address.
Asset<Mesh> Find(std::string_view address);
/// Sorted.
std::vector<std::string> Addresses();
/// A model as written, or null.
const DataNode* Definition(std::string_view address);

/// Reads the models' meshes from a pack that the content build wrote, while the model files and the palette are those
/// that it was composed from (see `ModelPack`); false when there is no pack that can be read.
bool UsePack(const std::filesystem::path& file);
/// The mesh of a model written in place, by its key (`ModelPack::KeyOf`), from the pack in use; null when the pack
/// holds none.
Asset<Mesh> FromPack(std::string_view key);

}  // namespace Models
