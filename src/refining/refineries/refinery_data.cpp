/*
 * Turns a refinery's configuration, or its remote record where there is one, into tier tables and
 * durations, and answers questions about them by tier index. Setup comes first: it fills the
 * tables and sets the durations back to their unmodified values. UpdateRefineryData then lays the
 * saved upgrades over that state, changing the duration and, through SetConversionData, replacing
 * whole tables. The getters read the result through AtTier and hand out copies, so callers can't
 * alter the shared tables. Whatever depends on the current tier, VIP, prestige or upgrades reads
 * SaveManager::I, so the saves must be there before those calls.
 */
#include "refining/refineries/refinery_data.h"
#include "purchases/store/shop_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "persistence/records/game_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "refining/upgrades/refinery_upgrade_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/refinery_repository.h"
#include "shell/repositories/repository_collection.h"

REGISTER_ASSET(RefineryData);

namespace {

/// The entry of a table that a tier reads: tiers beyond either end read the nearest entry.
template <class T>
const T* AtTier(const std::vector<T>& table, int tier) {
    // This test must stay ahead of the clamp: with no entries the upper bound would be -1, below
    // the lower bound 0, which std::clamp doesn't allow. With three entries, tier 5 reads index 2
    // and tier -1 reads index 0. The pointer leads into the table and holds only until that table
    // changes.
    if (table.empty()) return nullptr;
    return &table[static_cast<std::size_t>(std::clamp(tier, 0, static_cast<int>(table.size()) - 1))];
}

// The size must match the number of rows: a row too many fails to compile, but one too few leaves
// a zeroed entry that the search would also visit. The three tailor kinds share one placement.
constexpr std::array<std::pair<RefineryType, std::string_view>, 31> AD_PLACEMENTS{{
    {RefineryType::Wood, AdConfig::AD_REWARDED_RESOURCES_WOOD_REFINERY},
    {RefineryType::Rock, AdConfig::AD_REWARDED_RESOURCES_ROCK_REFINERY},
    {RefineryType::Axe, AdConfig::AD_REWARDED_RESOURCES_AXE_REFINERY},
    {RefineryType::Pickaxe, AdConfig::AD_REWARDED_RESOURCES_PICKAXE_REFINERY},
    {RefineryType::Sword, AdConfig::AD_REWARDED_RESOURCES_SWORD_REFINERY},
    {RefineryType::Trader, AdConfig::AD_REWARDED_RESOURCES_TRADER},
    {RefineryType::Tailor, AdConfig::AD_REWARDED_RESOURCES_TAILOR},
    {RefineryType::TailorChestplate, AdConfig::AD_REWARDED_RESOURCES_TAILOR},
    {RefineryType::TailorHelmet, AdConfig::AD_REWARDED_RESOURCES_TAILOR},
    {RefineryType::Wool, AdConfig::AD_REWARDED_RESOURCES_WOOL_REFINERY},
    {RefineryType::Raft, AdConfig::AD_REWARDED_RESOURCES_RAFT},
    {RefineryType::Azurite, AdConfig::AD_REWARDED_RESOURCES_AZURITE_REFINERY},
    {RefineryType::Amethyst, AdConfig::AD_REWARDED_RESOURCES_AMETHYST_REFINERY},
    {RefineryType::Ruby, AdConfig::AD_REWARDED_RESOURCES_RUBY_REFINERY},
    {RefineryType::Sulphur, AdConfig::AD_REWARDED_RESOURCES_SULPHUR_REFINERY},
    {RefineryType::Uranium, AdConfig::AD_REWARDED_RESOURCES_URANIUM_REFINERY},
    {RefineryType::Diamond, AdConfig::AD_REWARDED_RESOURCES_DIAMOND_REFINERY},
    {RefineryType::Marble, AdConfig::AD_REWARDED_RESOURCES_MARBLE_REFINERY},
    {RefineryType::Ship, AdConfig::AD_REWARDED_RESOURCES_SHIP_REFINERY},
    {RefineryType::HardPlank, AdConfig::AD_REWARDED_RESOURCES_HARDPLANK_REFINERY},
    {RefineryType::HardRock, AdConfig::AD_REWARDED_RESOURCES_HARDROCK_REFINERY},
    {RefineryType::Milk, AdConfig::AD_REWARDED_RESOURCES_COW_REFINERY},
    {RefineryType::Coin, AdConfig::AD_REWARDED_RESOURCES_COIN_REFINERY},
    {RefineryType::TraderWood, AdConfig::AD_REWARDED_RESOURCES_TRADER_WOOD},
    {RefineryType::TraderRock, AdConfig::AD_REWARDED_RESOURCES_TRADER_ROCK},
    {RefineryType::TraderAzurite, AdConfig::AD_REWARDED_RESOURCES_TRADER_AZURITE},
    {RefineryType::TraderMeat, AdConfig::AD_REWARDED_RESOURCES_TRADER_MEAT},
    {RefineryType::TraderDiamond, AdConfig::AD_REWARDED_RESOURCES_TRADER_DIAMOND},
    {RefineryType::Cookie, AdConfig::AD_REWARDED_RESOURCES_COOKIE_REFINERY},
    {RefineryType::CopperIngot, AdConfig::AD_REWARDED_RESOURCES_COPPERINGOT_REFINERY},
    {RefineryType::Tofu, AdConfig::AD_REWARDED_RESOURCES_TOFU_REFINERY},
}};

// A level without planet data counts as away from home, which also switches UpgradesApply off.
bool OnHomePlanet() {
    const Asset<LevelPlanetData> planet = LevelManager::CurrentPlanetData();
    return planet && planet->type == PlanetType::Home;
}

Products SingleProduct(std::string key, int amount) {
    return {{ProductInfo{std::move(key), amount}}};
}

}  // namespace

void ResourceCollections::Describe(Fields& fields) {
    fields("refineDuration", refineDuration);
    fields("resourceCollections", resourceCollections);
    fields("availableIfConstructionCompleted", availableIfConstructionCompleted);
    fields("constructionIndex", constructionIndex);
}

void RefineryData::Describe(Fields& fields) {
    fields("key", key);
    fields.Optional("refineryIcon", refineryIcon);
    fields.Optional("mapLegendIcon", mapLegendIcon);
    fields("refineryType", refineryType);
    fields("toolType", toolType);
    fields("armorTypes", armorTypes);
    fields("refiningQueue", refiningQueue);
    fields("refiningDuration", refiningDuration);
    fields("timePerTicket", timePerTicket);
    fields("refiningDisablesButtons", refiningDisablesButtons);
    fields("limitMaxProductsReached", limitMaxProductsReached);
    fields("productTiers", productTiers);
    fields("productTiersForAd", productTiersForAd);
    fields("requirementTiers", requirementTiers);
    fields("canUseSmartRewardLogic", canUseSmartRewardLogic);
    fields("missingResourceMultiplierForAd", missingResourceMultiplierForAd);
    fields("upgradable", upgradable);
    fields.Optional("upgradeData", upgradeData);

    // These four are worked out at run time by Setup and the upgrade methods; the entries above
    // are the configured values.
    fields.Inspect("RefiningQueue", _refiningQueue);
    fields.Inspect("RefiningDuration", _refiningDuration);
    fields.Inspect("BaseRefiningDuration", _baseRefiningDuration);
    fields.Inspect("BonusProductPercentAmount", _bonusProductPercentAmount);
}

// Tables and durations are chosen separately: a remote record without tiers leaves the asset's
// tables in use but still replaces the durations and the queue flag. Running this again drops the
// applied speed modifiers and conversion steps until UpdateRefineryData is called.
void RefineryData::Setup() {
    const auto remote = AssetManager::Repositories().refinery->Get(key);
    const bool remoteTiers = remote && !remote->remoteRefineryTiers.empty();
    if (remoteTiers) {
        ParseRemoteTiers(remote->remoteRefineryTiers);
    } else {
        // The values are matched to the members of RefineryTiers by position. The first two have
        // the same type, so swapping them would compile and pay ad rewards as normal products.
        _refineryTiers = {productTiers, productTiersForAd, requirementTiers, missingResourceMultiplierForAd,
                          GetRefineDurations()};
    }
    if (remote) {
        // The base keeps the unmodified seconds, so that GetUpgradeDuration can start afresh each
        // time instead of compounding its own result.
        _refiningDuration = _baseRefiningDuration = remote->duration;
        // This overwrites the configured field itself, while duration and queue go to private
        // copies.
        timePerTicket = remote->timePerTicket;
        _refiningQueue = remote->queue == 1;
    } else {
        _refiningDuration = _baseRefiningDuration = refiningDuration;
        _refiningQueue = refiningQueue;
    }
}

// Builds the new tables aside and moves them in whole at the end. Products and requirements get
// one entry per remote tier; the other three tables may come out shorter and then serve later
// tiers with their last entry. The requirement's own refineDuration stays 0 here, as the seconds
// go to refineDurations.
void RefineryData::ParseRemoteTiers(const std::vector<RefineryTierData>& remoteTiers) {
    RefineryTiers tiers;
    for (const RefineryTierData& tier : remoteTiers) {
        tiers.productTiers.push_back(SingleProduct(tier.productKey, tier.count));

        ResourceCollections requirement;
        requirement.availableIfConstructionCompleted = tier.availableIfConstructionCompleted;
        requirement.constructionIndex = tier.constructionIndex;
        // Exactly one collection is added per tier, even if it ends up without resources, so Cost
        // finds a first collection and answers an empty list.
        ResourceCollection& collection = requirement.resourceCollections.emplace_back();
        for (const TierResource& resource : tier.requirements) {
            const auto type = ParseEnum<ResourceType>(resource.key);
            // A misspelt kind would cost nothing; it is left out and reported.
            if (!type) {
                Log::Error("Remote refinery {} names an unknown resource: {}", key, resource.key);
                continue;
            }
            collection.resources.emplace_back(*type, resource.count);
        }
        tiers.requirementTiers.push_back(std::move(requirement));
    }
    // Stops at the first tier with neither a key nor a count, instead of skipping it, so that an
    // index still means the same tier. If tiers 0, 1 and 3 have an ad product, the table holds two
    // entries and tier 3 reads entry 1.
    for (const RefineryTierData& tier : remoteTiers) {
        if (tier.adProduct.key.empty() && tier.adProduct.count < 1) break;
        tiers.productTiersForAd.push_back(SingleProduct(tier.adProduct.key, tier.adProduct.count));
    }
    // Multipliers 1.5, 2, 0, 3 leave 1.5 and 2, so tiers 2 and 3 both read 2.
    for (const RefineryTierData& tier : remoteTiers) {
        if (tier.missingResourceMultiplierForAd <= 0) break;
        tiers.missingResourceMultiplierForAd.push_back(tier.missingResourceMultiplierForAd);
    }
    // A duration below 1 ends the list. If tier 0 has none, the table stays empty and
    // GetRefineDuration falls back to refiningDuration.
    for (const RefineryTierData& tier : remoteTiers) {
        if (tier.refineDuration < 1) break;
        tiers.refineDurations.push_back(tier.refineDuration);
    }
    _refineryTiers = std::move(tiers);
}

int RefineryData::CurrentTier() const {
    return SaveManager::I->Game()->GetRefineryTierSaveData(refineryType)->tierCurrent;
}

std::vector<ProductInfo> RefineryData::GetProducts(int tier) const {
    const Products* products = AtTier(_refineryTiers.productTiers, tier);
    return products ? products->products : std::vector<ProductInfo>{};
}

std::vector<ProductInfo> RefineryData::GetProductsForAd(int tier) const {
    const Products* products = AtTier(_refineryTiers.productTiersForAd, tier);
    return products ? products->products : std::vector<ProductInfo>{};
}

std::vector<ResourceCollection> RefineryData::GetRequirements(int tier) const {
    const ResourceCollections* requirements = AtTier(_refineryTiers.requirementTiers, tier);
    return requirements ? requirements->resourceCollections : std::vector<ResourceCollection>{};
}

// With no table the answer is a default value: no collections and no construction to wait for.
ResourceCollections RefineryData::GetCurrentRequirementsTier() const {
    const ResourceCollections* requirements = AtTier(_refineryTiers.requirementTiers, CurrentTier());
    return requirements ? *requirements : ResourceCollections{};
}

// Answers nullopt both for an empty table and for a tier that lists no products.
std::optional<ProductInfo> RefineryData::FirstProduct(int tier) const {
    const Products* products = AtTier(_refineryTiers.productTiers, tier);
    if (!products || products->products.empty()) return std::nullopt;
    return products->products.front();
}

std::vector<ResourceInfo> RefineryData::Cost(int tier) const {
    const ResourceCollections* requirements = AtTier(_refineryTiers.requirementTiers, tier);
    if (!requirements || requirements->resourceCollections.empty()) return {};
    return requirements->resourceCollections.front().resources;
}

// The flag is tested before the index because constructionIndex defaults to 0; without it, an
// ungated tier would seem to wait for site 0.
bool RefineryData::CurrentTierGatedBy(int constructionIndex) const {
    const ResourceCollections* requirements = AtTier(_refineryTiers.requirementTiers, CurrentTier());
    return requirements && requirements->availableIfConstructionCompleted &&
           requirements->constructionIndex == constructionIndex;
}

// The test for a positive value matters for the asset's table, which Setup copies unfiltered;
// zero, negative or absent entries become 0.5.
float RefineryData::GetMissingResourceMultiplierForAd(int tier) const {
    const float* multiplier = AtTier(_refineryTiers.missingResourceMultiplierForAd, tier);
    return multiplier && *multiplier > 0 ? *multiplier : 0.5f;
}

std::string RefineryData::GetRefineryAdsPlacement() const {
    const auto found =
        std::ranges::find(AD_PLACEMENTS, refineryType, &std::pair<RefineryType, std::string_view>::first);
    if (found == AD_PLACEMENTS.end()) {
        Log::Error("Rewarded ad key missing: {} ", refineryType);
        return {};
    }
    return std::string(found->second);
}

// Where upgrades apply, one modified duration serves every tier and the tier table is not read.
// The cast cuts fractions off: 7.9 becomes 7, and 0.6 becomes 0, which the idle count treats as
// instant.
int RefineryData::GetRefineDuration(int tier) const {
    if (UpgradesApply()) return static_cast<int>(_refiningDuration);
    if (const int* duration = AtTier(_refineryTiers.refineDurations, tier)) return *duration;
    return static_cast<int>(refiningDuration);
}

// Keeps zeros, unlike the remote parsing, so an asset tier can be instant and the list stays as
// long as requirementTiers.
std::vector<int> RefineryData::GetRefineDurations() const {
    std::vector<int> durations;
    for (const ResourceCollections& tier : requirementTiers) durations.push_back(tier.refineDuration);
    return durations;
}

// Applies VIP, then prestige, then the upgrade steps, each to the result so far. From a base of 10
// with a VIP modifier of 2, a prestige upgrade of 20 and two steps of 0.1: 10 / 2 = 5, less 20% =
// 4, then 3.6, then 3.24.
float RefineryData::GetUpgradeDuration(int progressLevel) const {
    float duration = _baseRefiningDuration;
    const auto& game = *SaveManager::I->Game();
    if (game.VipActivated()) duration /= VipRefinerySpeedModifier();
    const auto percent = static_cast<float>(SaveManager::I->Prestige()->RefinerySpeedUpgrade());
    duration += duration * (percent / -100.0f);

    if (!upgradeData) return duration;
    const auto& steps = upgradeData->ProductionTimeUpgrades();
    // A level beyond the table applies all steps once; level 0 applies none, which is how
    // ApplySpeedModifiers gets VIP and prestige alone.
    const int applied = std::min(progressLevel, static_cast<int>(steps.size()));
    for (int step = 0; step < applied; ++step) duration -= duration * steps[step].decreasePercent;
    return duration;
}

void RefineryData::UpdateRefineryData() {
    const auto upgrade = SaveManager::I->Game()->GetRefineryUpgrade(refineryType);
    SetUpgradedDuration(upgrade->GetProgressLevel());
    // At tier 3 with 5 per tier the bonus is 15. At tier 0, or without upgrade data, the field
    // keeps its value.
    if (upgrade->tier > 0 && upgradeData) {
        _bonusProductPercentAmount = upgrade->tier * upgradeData->BonusPerTier();
    }
    SetConversionData(upgrade->tier, upgrade->tierUpgradeLevel);
}

// Searches from the last step backwards, so the highest step that both limits allow wins. If none
// qualifies, the tables stay as they are.
void RefineryData::SetConversionData(int tier, int tierUpgradeLevel) {
    if (tierUpgradeLevel < 1 || !upgradeData) return;
    const auto& steps = upgradeData->ConversionRateUpgrades();
    for (int index = static_cast<int>(steps.size()) - 1; index >= 0; --index) {
        const Qivra::Data::ConversionRateUpgrade& step = steps[index];
        // The level is used directly as the highest index allowed. At level 2, index 3 is passed
        // over; index 2 is taken if its requiredTier is within the tier, otherwise index 1 is
        // tried.
        if (index > tierUpgradeLevel || step.requiredTier > tier) continue;

        ResourceCollections requirement;
        requirement.resourceCollections.push_back(step.productRequirements);
        // A single entry now stands for all tiers, since AtTier sends each index to it. The ad
        // products, multipliers and tier durations are left alone.
        _refineryTiers.requirementTiers = {std::move(requirement)};
        // Must be read before productTiers is replaced: the step supplies only an amount, and the
        // key carries over from the old table. Repeated calls therefore keep the same product.
        const std::optional<ProductInfo> first = FirstProduct(0);
        _refineryTiers.productTiers = {SingleProduct(first ? first->productKey : std::string{}, step.productAmount)};
        return;
    }
}

bool RefineryData::UpgradesApply() const {
    return upgradable && OnHomePlanet();
}

// The range test relies on the enum declaring the kinds from TraderWood to TraderDiamond in one
// run; a kind inserted between them would count as a trader too.
bool RefineryData::IsTraderRefinery() const {
    const auto value = static_cast<int>(refineryType);
    return refineryType == RefineryType::Trader || (value >= static_cast<int>(RefineryType::TraderWood) &&
                                                    value <= static_cast<int>(RefineryType::TraderDiamond));
}

bool RefineryData::MakesTools() const {
    return refineryType == RefineryType::Axe || refineryType == RefineryType::Pickaxe ||
           refineryType == RefineryType::Sword;
}

bool RefineryData::MakesArmor() const {
    return refineryType == RefineryType::Tailor || refineryType == RefineryType::TailorChestplate ||
           refineryType == RefineryType::TailorHelmet;
}
