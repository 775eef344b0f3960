/*
 * Gathers the game's repositories in one struct, so that callers reach them through a single
 * object. The classes are only declared here, which keeps their headers out of the files that
 * include this one; a file that calls a method through a slot has to include that repository's
 * header itself. A slot holds no repository until the function that fills it has run.
 */
#pragma once

#include "engine/core/shared.h"

namespace Qivra::Clockwork {
// A declaration like this has to stand in the namespace where the class is defined. In another one
// it would introduce a separate type, and the slot could not take the real repository.
class TimerRepository;
}
namespace Qivra::Economy::Items::Recipes {
class RecipeRepository;
}
namespace Qivra::World::LimitedRefineries {
class LimitedRefineryRepository;
}
namespace Qivra::World::LimitedRefineries::Levels {
class LimitedRefineryLevelCatalogRepository;
}
namespace Qivra::World::Stations {
class StationRepository;
}

namespace Data::Repositories {

// These three stand directly in `Data::Repositories`, while the classes below have nested
// namespaces.
class PawnLootRepository;
class RefineryRepository;
class ResourceRepository;

namespace ArmorsRepository {
class ArmorRepository;
}
namespace ChallengesRepository {
class ChallengeRepository;
}
namespace DailyActivitiesRepository {
class DailyActivityRepository;
class DailyActivityStampCardRepository;
}  // namespace DailyActivitiesRepository
namespace DailyPuzzleRepository {
// The second class shares its name with the namespace, so the slot's type repeats the word:
// `DailyPuzzleRepository::DailyPuzzleRepository`.
class DailyPuzzleBookRepository;
class DailyPuzzleRepository;
}  // namespace DailyPuzzleRepository
namespace EffectsRepository {
class EffectRepository;
}
namespace Level {
class LevelRepository;
}
namespace PauseScreenRepository {
class PauseScreenCategoryRepository;
class PauseScreenModuleRepository;
}  // namespace PauseScreenRepository
namespace PawnsRepository {
class PawnRepository;
}
namespace PetsRepository {
class PetRepository;
}
namespace PrestigeSkillsRepository {
class PrestigeSkillRepository;
}
namespace Shop {
class ShopCategoryRepository;
class ShopModuleRepository;
}  // namespace Shop
namespace ToolsRepository {
class ToolRepository;
}
namespace TradersRepository {
class TraderRepository;
}

/// One of every repository: `AssetManager::Repositories().tool->Get(...)`.
struct RepositoryCollection {
    /// Makes the content repositories, which last for the process.
    void Initialize();
    /// Makes the repositories that are bound to the saves anew, at every start of the game scene.
    void CreateRenewable();

    // The slots from here to `levelRepository` are filled by `Initialize`.
    Shared<ToolsRepository::ToolRepository> tool;
    Shared<ArmorsRepository::ArmorRepository> armor;
    // `Get` of this repository and of `refinery` returns its answer directly, whereas `tool` and
    // the shop repositories answer through a callback, which may come later.
    Shared<ResourceRepository> resource;
    Shared<PawnsRepository::PawnRepository> pawn;
    Shared<PawnLootRepository> pawnLoot;
    Shared<RefineryRepository> refinery;
    Shared<EffectsRepository::EffectRepository> effect;
    Shared<ChallengesRepository::ChallengeRepository> challenge;
    Shared<DailyActivitiesRepository::DailyActivityRepository> dailyActivity;
    Shared<DailyActivitiesRepository::DailyActivityStampCardRepository> dailyActivityStampCard;
    Shared<DailyPuzzleRepository::DailyPuzzleRepository> dailyPuzzleRepository;
    Shared<DailyPuzzleRepository::DailyPuzzleBookRepository> dailyPuzzleBookRepository;
    Shared<PrestigeSkillsRepository::PrestigeSkillRepository> prestigeSkill;
    Shared<PetsRepository::PetRepository> pet;
    // Both shop repositories hand the same cached entity to everyone who asks for an id, so a
    // change made by one holder is seen by the others. `tool` builds a new entity for a request.
    Shared<Shop::ShopModuleRepository> shopModuleRepository;
    Shared<Shop::ShopCategoryRepository> shopCategoryRepository;
    Shared<PauseScreenRepository::PauseScreenModuleRepository> pauseScreenModuleRepository;
    Shared<PauseScreenRepository::PauseScreenCategoryRepository> pauseScreenCategoryRepository;
    Shared<TradersRepository::TraderRepository> tradersRepository;
    Shared<Level::LevelRepository> levelRepository;

    // The slots from here on are replaced by `CreateRenewable`. A pointer copied earlier still
    // refers to the old repository, so read the slot again after a new start.
    Shared<Qivra::Clockwork::TimerRepository> timerRepository;
    Shared<Qivra::Economy::Items::Recipes::RecipeRepository> recipeRepository;
    Shared<Qivra::World::Stations::StationRepository> stationRepository;
    Shared<Qivra::World::LimitedRefineries::Levels::LimitedRefineryLevelCatalogRepository>
        limitedRefineryLevelCatalogRepository;
    Shared<Qivra::World::LimitedRefineries::LimitedRefineryRepository> limitedRefineryRepository;
};

}  // namespace Data::Repositories
