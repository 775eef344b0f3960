// The cloths of the country flags are models of "models/country_flags/"; flags ask for them as
// "CountryFlags/{country}Flag.fbx[{country}Flag]".

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/models/model_library.h"

namespace {

const std::string PREFIX = "CountryFlags/";

Asset<AssetObject> LoadCountryFlagMesh(const std::string& address) {
    const std::size_t open = address.find('[');
    if (open == std::string::npos || !address.ends_with(']')) return nullptr;
    return Models::Find("country_flags/" + address.substr(open + 1, address.size() - open - 2));
}

const AssetProvider COUNTRY_FLAG_MESHES(PREFIX, LoadCountryFlagMesh);

}  // namespace
