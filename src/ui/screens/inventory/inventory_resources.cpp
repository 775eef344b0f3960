/*
 * Answers which resources are shown, found on the current planet and held, by reading
 * configuration, level and save directly, and steers the player's guide arrow. It keeps no state
 * of its own.
 */
#include "ui/screens/inventory/inventory_resources.h"

#include "characters/player/player.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "world/resources/resource_guide.h"

namespace InventoryResources {

std::vector<ResourceType> ShownKinds() {
    std::vector<ResourceType> kinds;
    for (const auto& [type, display] : AssetManager::Assets().ResourceUIDataHash()) {
        // Crates are left out here because their count belongs to a custom card.
        if (display.showInInventory && type != ResourceType::None && type != ResourceType::ResourceCrate)
            kinds.push_back(type);
    }
    return kinds;
}

bool FoundOnPlanet(ResourceType type) {
    return CollectionExt::Contains(LevelManager::CurrentPlanetData()->resources, type);
}

int HeldAmount(ResourceType type) {
    return SaveManager::I->Resources()->GetResourceAmount(type);
}

// Check this before GuideTo, whose callback uses the player's skin transform without testing for
// it.
bool CanGuide() {
    const Ref<Player> player = Player::Current();
    return player && player->SkinSet();
}

void GuideTo(ResourceType type) {
    const Ref<Player> player = Player::Current();
    const auto activate = [player](Asset<ResourceData> data) {
        player->GetResourceGuide()->Activate(player->SkinTransform(), data);
    };
    // The player is passed along with the callback, and the arrow starts only once the data has
    // loaded.
    AssetManager::Assets().LoadResourceData(type, {player, activate});
}

void StopGuiding() {
    Player::Current()->GetResourceGuide()->Deactivate();
}

}  // namespace InventoryResources
