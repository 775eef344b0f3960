// A refinery's tiers: how many it offers (on the home planet, as many as the last unlocked planet's tools and armor
// reach), the one that it shows, and whether a construction still holds the current one back.

#include "refining/refineries/refinery.h"

#include <algorithm>

#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_planet_data.h"
#include "world/level/level.h"

namespace {

LevelSave& CurrentSave() {
    return *SaveManager::I->CurrentLevel();
}

}  // namespace

// A level without planet data counts as away from home.
bool Refinery::OnHomePlanet(const Level& level) {
    const Asset<LevelPlanetData>& planet = level.GetLevelPlanetData();
    return planet && planet->type == PlanetType::Home;
}

// Away from home the configured maxTier stands as it is. At home the last unlocked planet decides
// for the tool and armor kinds, while the other kinds, or a missing planet, fall back to maxTier.
// The home result is at least 1, so a planet level of 0 still offers the first tier.
void Refinery::SetMaxTier(Ref<Level> level) {
    if (!OnHomePlanet(*level)) {
        _maxTier = maxTier;
        return;
    }
    const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLastUnlockedPlanetData();
    int tier = maxTier;
    if (planet) {
        switch (refineryData->refineryType) {
            case RefineryType::Axe: tier = planet->GetMaxUpgradeLevel(ToolType::Axe); break;
            case RefineryType::Pickaxe: tier = planet->GetMaxUpgradeLevel(ToolType::Pickaxe); break;
            case RefineryType::Sword: tier = planet->GetMaxUpgradeLevel(ToolType::Sword); break;
            case RefineryType::TailorChestplate: tier = planet->GetMaxUpgradeLevel(ArmorType::Chestplate); break;
            case RefineryType::TailorHelmet: tier = planet->GetMaxUpgradeLevel(ArmorType::Helmet); break;
            default: break;
        }
    }
    _maxTier = std::max(tier, 1);
}

// The product table caps the maximum: with _maxTier 6 and four product tiers the count is 4.
int Refinery::TierCount() const {
    return std::min(_maxTier, static_cast<int>(refineryData->GetRefineryTiers().productTiers.size()));
}

// CurrentTier counts from 0: of four tiers, 3 is the last one still to be made and 4 means that
// all are done.
bool Refinery::MaxProductsReached() const {
    return refineryData->CurrentTier() >= TierCount();
}

bool Refinery::SoldOut() const {
    return refineryData->limitMaxProductsReached && MaxProductsReached();
}

// Past the end it stays on the last tier, so with four tiers a current tier of 4 shows index 3.
int Refinery::ShownTier() const {
    return MaxProductsReached() ? TierCount() - 1 : refineryData->CurrentTier();
}

bool Refinery::TierAvailable() const {
    const ResourceCollections tier = refineryData->GetCurrentRequirementsTier();
    if (!tier.availableIfConstructionCompleted) return true;
    const auto saved = CurrentSave().Constructions().Find(tier.constructionIndex);
    // A construction with no entry in the level's save does not hold the tier back; only a saved,
    // uncompleted one does.
    return !saved || saved->completed;
}

void Refinery::OnConstructionCompleted(int constructionIndex) {
    // Constructions that do not gate the current tier cannot change its availability, so they
    // cause no refresh.
    if (!refineryData->CurrentTierGatedBy(constructionIndex)) return;
    _tierAvailablityUpdateProcess.Run(UpdateAtEndOfFrame());
}

Routine Refinery::UpdateAtEndOfFrame() {
    // Waiting lets the refresh read the state as the whole frame left it.
    co_yield Wait::EndOfFrame();
    UpdateUIButtonsAndProducts();
}
