// The surfaces of the home planet's tiles, one for each height stage, are models that the planet builder writes under
// "models/HomePlanet/". Tiles ask for them as "HomePlanet/Stage{s}/Home{shape}_{s}_{index}.mesh".

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/models/model_library.h"

namespace {

const std::string PREFIX = "HomePlanet/";
const std::string ENDING = ".mesh";

Asset<AssetObject> LoadStageMesh(const std::string& address) {
    if (!address.ends_with(ENDING)) return nullptr;
    return Models::Find(address.substr(0, address.size() - ENDING.size()));
}

const AssetProvider STAGE_MESHES(PREFIX, LoadStageMesh);

}  // namespace
