/*
 * Holds the data of one kind of home tile and picks the requirement tier that applies from the
 * number of tiles already built.
 */
#include "home/items/ground_tile_data.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "home/planet/home_planet.h"
#include "platform/texts/texts.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

REGISTER_ASSET(GroundTileData);

void GroundTileData::Describe(Fields& fields) {
    fields("biomeDataReference", _biomeDataReference);
    fields("title", title);
    fields("sprite", sprite);
    fields("category", category);
    fields("prestigeAmount", prestigeAmount);
    fields("requirementTiers", requirementTiers);
    fields("groundTileContent", groundTileContent);
}

std::string GroundTileData::Title() const {
    // The field holds a text key, which is looked up at each call instead of being stored
    // translated.
    return title.empty() ? std::string{} : Localize(title);
}

const RequirementTier* GroundTileData::GetCurrentRequirementTier(int offset) const {
    const Ref<Level>& level = LevelManager::CurrentLevel;
    // Without a level or a home planet the count is 0, so the tiers can still be read. With 5
    // tiles built, an offset of -1 looks up the tier for 4.
    const int built = level && level->GetHomePlanet() ? level->GetHomePlanet()->TileCountBuilt() : 0;
    return _cache.Get(requirementTiers, built + offset);
}
