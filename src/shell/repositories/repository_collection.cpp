/*
 * Fills the slots of the collection in two steps with different lifetimes. `Initialize` makes the
 * repositories of game content, and `CreateRenewable` puts new save-bound ones in place of the
 * old. It includes the repository headers because making an object needs the full class, which the
 * collection's own header only declares.
 */
#include "shell/repositories/repository_collection.h"

#include "characters/effects/effect_repository.h"
#include "characters/pets/pet_repository.h"
#include "daily/activities/daily_activity_repository.h"
#include "daily/puzzle/daily_puzzle_repository.h"
#include "foundation/clock/timer_repository.h"
#include "persistence/save_manager.h"
#include "progression/prestige/prestige_skill_repository.h"
#include "refining/items/recipe_repository.h"
#include "refining/limited/limited_refinery_levels.h"
#include "refining/limited/limited_refinery_repository.h"
#include "refining/stations/station_repository.h"
#include "shell/config/asset_data.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/challenge_repository.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/pause_screen_repositories.h"
#include "shell/repositories/pawn_loot_repository.h"
#include "shell/repositories/pawn_repository.h"
#include "shell/repositories/refinery_repository.h"
#include "shell/repositories/resource_repository.h"
#include "shell/repositories/shop_repositories.h"
#include "shell/repositories/tool_repository.h"
#include "shell/repositories/trader_repository.h"

namespace Data::Repositories {
namespace {

// The slot gives the type, so a call names just the member and the constructor arguments. The new
// repository is complete before it replaces the old one.
template <class Repository, class... Args>
void Make(Shared<Repository>& slot, Args&&... arguments) {
    slot = MakeShared<Repository>(std::forward<Args>(arguments)...);
}

}  // namespace

// The refinery, resource, tool and shop repositories read their remote texts in their
// constructors, so the remote configuration has to be in place before this call; a later change
// doesn't reach them.
void RepositoryCollection::Initialize() {
    Make(tool);
    Make(armor);
    Make(resource);
    Make(pawn);
    Make(pawnLoot);
    Make(refinery);
    Make(effect);
    Make(challenge);
    Make(dailyActivity);
    Make(dailyActivityStampCard);
    Make(prestigeSkill);
    Make(pet);
    Make(shopModuleRepository);
    Make(shopCategoryRepository);
    Make(dailyPuzzleRepository);
    Make(dailyPuzzleBookRepository);
    Make(pauseScreenModuleRepository);
    Make(pauseScreenCategoryRepository);
    Make(tradersRepository);
    Make(levelRepository, AssetManager::Assets());
}

// The order matters: the timers go into the station repository and the level catalog into the
// limited refinery repository. Made later, they would be passed on as the previous start left
// them.
void RepositoryCollection::CreateRenewable() {
    Make(timerRepository, SaveManager::I);
    const AssetData& assets = AssetManager::Assets();
    Make(recipeRepository, assets);
    Make(stationRepository, SaveManager::I, assets, timerRepository);
    Make(limitedRefineryLevelCatalogRepository, assets);
    Make(limitedRefineryRepository, SaveManager::I, assets, limitedRefineryLevelCatalogRepository);
}

}  // namespace Data::Repositories
