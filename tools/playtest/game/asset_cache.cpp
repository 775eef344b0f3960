// What the game's asset cache holds.

#include "engine/core/enum.h"
#include "playtest/registry.h"
#include "shell/assets/asset_manager.h"

namespace Playtest {

namespace {

/// `None` for an address that the cache does not hold, else `Loading` or `Done`.
const RegisterProbe CACHED("cached", [](Session&, const std::string& address) {
    return EnumName(AssetManager::GetAssetState(address));
});

}  // namespace

}  // namespace Playtest
