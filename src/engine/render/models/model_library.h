#pragma once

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

}  // namespace Models
