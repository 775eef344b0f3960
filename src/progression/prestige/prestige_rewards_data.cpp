/*
 * Keeps the prestige track as levels of reward slots and works out which tool and armor piece its
 * upgrade rewards stand for. Initialize marks the free and paid sides, resets the lookup maps,
 * takes the last unlocked planet for the level caps and then starts the lookups. Those finish
 * through callbacks, and the pick of an upgrade waits until every type has reported. Experience
 * and claims live in the prestige save, while the table supplies thresholds and rewards.
 * ParseRewardsJSON replaces the whole track with one read from text.
 */
#include "progression/prestige/prestige_rewards_data.h"

#include <algorithm>

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/render/sprite.h"
#include "persistence/records/item_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/tool_repository.h"

namespace Data::PrestigeRewards {

REGISTER_ASSET(PrestigeRewardsData);

namespace {

constexpr ToolType TOOL_TYPES[] = {ToolType::Axe, ToolType::Pickaxe, ToolType::Sword};
constexpr ArmorType ARMOR_TYPES[] = {ArmorType::Helmet, ArmorType::Chestplate};

PrestigeReward RewardFrom(const PrestigeRewardRemote& record) {
    PrestigeReward reward;
    reward.SetupFromRemotes(record);
    return reward;
}

PrestigeRewardCollection CollectionFrom(const PrestigeRewardCollectionRemote& record, bool withPaid) {
    // The constructor goes by il as well: a record with il set keeps c and t and loses its paid
    // side even when withPaid is true, while one without il loses c and t.
    return {record.pe,
            record.il,
            record.c,
            record.t,
            RewardFrom(record.fr),
            withPaid ? RewardFrom(record.pr) : PrestigeReward()};
}

/// The entry of the lowest level; of equal ones, the type whose lookup finished first.
template <class Kind, class Data>
Asset<Data> Lowest(const std::map<Kind, Asset<Data>>& next, const std::vector<Kind>& finished) {
    Asset<Data> lowest;
    // Walking the finish order instead of the map is what settles ties. With Sword at 2, Axe at 3
    // and Pickaxe at 2 finishing in that order, Sword is taken first, 3 < 2 and 2 < 2 both fail,
    // and Sword is returned.
    for (const Kind kind : finished) {
        const auto found = next.find(kind);
        // A type already at its cap, or whose next piece failed to load, has no entry here. When
        // that holds for all types, the result is an empty asset.
        if (found == next.end() || !found->second) continue;
        if (!lowest || found->second->level < lowest->level) lowest = found->second;
    }
    return lowest;
}

}  // namespace

void PrestigeRewardRemote::Describe(Fields& fields) {
    fields("rt", rt);
    fields("k", k);
    fields("a", a);
}

void PrestigeRewardCollectionRemote::Describe(Fields& fields) {
    fields("pe", pe);
    fields("il", il);
    fields("c", c);
    fields("t", t);
    fields("fr", fr);
    fields("pr", pr);
}

void PrestigeRewardCollectionsRemote::Describe(Fields& fields) {
    fields("bp", bp);
    fields("ir", ir);
    fields("lr", lr);
}

void PrestigeRewardCollectionsJSON::Describe(Fields& fields) {
    fields("prestigeRewards", prestigeRewards);
}

// A slot is either a level reward with a closing rule and a title, or an intermediate one with a
// paid side. Arguments meant for the other kind are dropped, and those members keep their
// defaults.
PrestigeRewardCollection::PrestigeRewardCollection(int threshold, bool isLevel, bool closeOnClaim, std::string title,
                                                   PrestigeReward free, PrestigeReward paid)
    : prestigeExpRequired(threshold), isLevelReward(isLevel), freeReward(std::move(free)) {
    if (isLevel) {
        this->closeOnClaim = closeOnClaim;
        this->title = std::move(title);
    } else {
        paidReward = std::move(paid);
    }
}

void PrestigeRewardCollection::Describe(Fields& fields) {
    fields("prestigeExpRequired", prestigeExpRequired);
    fields("isLevelReward", isLevelReward);
    fields("closeOnClaim", closeOnClaim);
    fields("title", title);
    fields("freeReward", freeReward);
    fields("paidReward", paidReward);
}

bool PrestigeRewardCollection::ShouldWithdrawReward() const {
    // The comparison is strict, so a total that just meets the threshold keeps the reward: with
    // 500 required, 499 withdraws it and 500 does not.
    return SaveManager::I->Prestige()->PrestigeExperience() < prestigeExpRequired;
}

void PrestigeRewardCollections::Describe(Fields& fields) {
    fields("isFirstReward", isFirstReward);
    fields("prestigePassType", prestigePassType);
    fields("intermediateRewards", intermediateRewards);
    fields("levelReward", levelReward);
}

void PrestigeRewardsData::Describe(Fields& fields) {
    fields("ticketsPerRedundantGear", ticketsPerRedundantGear);
    fields("offerSprite", offerSprite);
    fields("bucksSprite", bucksSprite);
    fields("bucksOfferSprite", bucksOfferSprite);
    fields("bucksParticleSprite", bucksParticleSprite);
    fields("refineryIcon", refineryIcon);
    fields("tileIcon", tileIcon);
    fields("toolUpgradeSprite", toolUpgradeSprite);
    fields("armorUpgradeSprite", armorUpgradeSprite);
    fields("prestigeRewards", prestigeRewards);
    fields("rewardJSON", rewardJSON);
    fields.Method("ParseRewardsJSON", &PrestigeRewardsData::ParseRewardsJSON);
}

int PrestigeRewardsData::CurrentExperience() {
    return SaveManager::I->Prestige()->PrestigeExperience();
}
int PrestigeRewardsData::CurrentLevel() {
    return SaveManager::I->Prestige()->PrestigeLevel();
}
int PrestigeRewardsData::SavedExperience() {
    return SaveManager::I->Prestige()->LastPrestigeExperience();
}
int PrestigeRewardsData::SavedLevel() {
    return SaveManager::I->Prestige()->LastPrestigeLevel();
}

void PrestigeRewardsData::Initialize() {
    for (PrestigeRewardCollections& level : prestigeRewards) {
        for (PrestigeRewardCollection& slot : level.intermediateRewards) {
            slot.FreeReward().SetUnlockType(PrestigeUnlockType::Free);
            slot.PaidReward().SetUnlockType(PrestigeUnlockType::Paid);
        }
    }
    _highestToolsLoaded.clear();
    _toolUpgradable.clear();
    _nextLevelTools.clear();
    _highestArmorsLoaded.clear();
    _armorUpgradable.clear();
    _nextLevelArmors.clear();
    // Every type needs its false entry before the first lookup starts. The completion checks see
    // only entries present in the map, so a missing type would count as done and the pick could
    // come too early.
    for (const ToolType type : TOOL_TYPES) _highestToolsLoaded[type] = _toolUpgradable[type] = false;
    for (const ArmorType type : ARMOR_TYPES) _armorUpgradable[type] = _highestArmorsLoaded[type] = false;
    // Has to precede the lookups, which read their level caps from this planet as they start.
    _lastUnlockedPlanet = AssetManager::Assets().GetLastUnlockedPlanetData();
    LoadAllHighestTools();
    LoadAllHighestArmors();
    PadSavedProgression();
    RecalculateRefineryUpgrades();
}

void PrestigeRewardsData::PadSavedProgression() const {
    auto& progression = SaveManager::I->Prestige()->PrestigeRewardProgression();
    // The save only ever grows: 8 saved levels against a track of 10 become 10, while 12 stay 12
    // and lose no claims.
    if (progression.size() < prestigeRewards.size()) progression.resize(prestigeRewards.size());
}

void PrestigeRewardsData::LoadAllHighestTools() {
    // The loaded flags are left alone, since only Initialize sets them back to false. When this is
    // called again after all types had loaded, each lookup that finishes picks the upgrade anew
    // from the results gathered so far.
    for (auto& [type, upgradable] : _toolUpgradable) upgradable = false;
    _nextLevelTools.clear();
    _toolLookupOrder.clear();
    for (const ToolType type : TOOL_TYPES) LoadHighestTool(type);
}

void PrestigeRewardsData::LoadAllHighestArmors() {
    for (auto& [type, upgradable] : _armorUpgradable) upgradable = false;
    _nextLevelArmors.clear();
    _armorLookupOrder.clear();
    for (const ArmorType type : ARMOR_TYPES) LoadHighestArmor(type);
}

// Runs in two steps: ask the save for the highest tool of the type, then load the one a level
// above it. With a cap of 4, a highest level of 3 loads level 4 and a highest level of 4 loads
// nothing; with no tool found, level 0 is loaded whatever the cap.
void PrestigeRewardsData::LoadHighestTool(ToolType type) {
    const int max = _lastUnlockedPlanet ? _lastUnlockedPlanet->GetMaxUpgradeLevel(type) : 0;
    // Each way through the callbacks has to end here, as a type that never reports would hold back
    // the pick for the others. The flag and the order entry come before the check because the
    // check relies on both.
    const auto finish = [this, type] {
        _highestToolsLoaded[type] = true;
        _toolLookupOrder.push_back(type);
        CheckAllToolsLoaded();
    };
    SaveManager::I->Items()->GetToolHighestLevel(
        type, {this, [this, type, max, finish](Asset<ToolData> highest) {
                   const bool upgradable = !highest || highest->level < max;
                   _toolUpgradable[type] = upgradable;
                   if (!upgradable) return finish();
                   Data::Repositories::ToolsRepository::ToolRepository::LoadToolData(
                       type, highest ? highest->level + 1 : 0, {this, [this, type, finish](Asset<ToolData> next) {
                                                                    // A failed load leaves the type without an entry but
                                                                    // still reports, so the other types are not held up.
                                                                    if (next) _nextLevelTools[type] = next;
                                                                    finish();
                                                                }});
               }});
}

// Works as LoadHighestTool does, on the armor maps: the cap comes from the same planet, and the
// armor pick waits for armor types alone.
void PrestigeRewardsData::LoadHighestArmor(ArmorType type) {
    const int max = _lastUnlockedPlanet ? _lastUnlockedPlanet->GetMaxUpgradeLevel(type) : 0;
    const auto finish = [this, type] {
        _highestArmorsLoaded[type] = true;
        _armorLookupOrder.push_back(type);
        CheckAllArmorsLoaded();
    };
    SaveManager::I->Items()->GetArmorHighestLevel(
        type, {this, [this, type, max, finish](Asset<ArmorData> highest) {
                   const bool upgradable = !highest || highest->level < max;
                   _armorUpgradable[type] = upgradable;
                   if (!upgradable) return finish();
                   Data::Repositories::ArmorsRepository::ArmorRepository::LoadArmorData(
                       type, highest ? highest->level + 1 : 0, {this, [this, type, finish](Asset<ArmorData> next) {
                                                                    if (next) _nextLevelArmors[type] = next;
                                                                    finish();
                                                                }});
               }});
}

void PrestigeRewardsData::CheckAllToolsLoaded() {
    if (std::ranges::any_of(_highestToolsLoaded, [](const auto& entry) { return !entry.second; })) return;
    _toolUpgrade = Lowest(_nextLevelTools, _toolLookupOrder);
}

void PrestigeRewardsData::CheckAllArmorsLoaded() {
    if (std::ranges::any_of(_highestArmorsLoaded, [](const auto& entry) { return !entry.second; })) return;
    _armorUpgrade = Lowest(_nextLevelArmors, _armorLookupOrder);
}

// Sums from zero and overwrites the saved bonus, so running it again on the same claims changes
// nothing: claimed upgrades worth 5 and 10 give 15 each time.
void PrestigeRewardsData::RecalculateRefineryUpgrades() {
    const auto save = SaveManager::I->Prestige();
    const auto& progression = save->PrestigeRewardProgression();
    int total = 0;
    const auto add = [&total](const PrestigeReward& reward) {
        if (reward.RewardType() == PrestigeRewardType::RefineryUpgrade) total += reward.SpeedUpgradeValue();
    };
    for (int level = 0; level < LevelCount() && level < static_cast<int>(progression.size()); ++level) {
        const auto& claims = progression[level];
        const PrestigeRewardCollections& track = prestigeRewards[level];
        if (claims.rewardClaimed) add(track.levelReward.FreeReward());
        for (int slot = 0; slot < static_cast<int>(track.intermediateRewards.size()); ++slot) {
            if (claims.freeIntermediateClaimed.at(slot)) add(track.intermediateRewards[slot].FreeReward());
            if (claims.paidIntermediateClaimed.at(slot)) add(track.intermediateRewards[slot].PaidReward());
        }
    }
    save->SetRefinerySpeedUpgrade(total);
}

// Expects thresholds that rise from level to level. With 100, 250 and 400, a total of 100 gives 0,
// 101 gives 1 and 401 gives 3, which is no valid index into the track.
int PrestigeRewardsData::CalculateIndex(int totalExperience) const {
    for (int level = 0; level < LevelCount(); ++level) {
        if (prestigeRewards[level].levelReward.PrestigeExpRequired() >= totalExperience) return level;
    }
    return LevelCount();
}

int PrestigeRewardsData::GetCurrentRewardIndex() const {
    return CalculateIndex(CurrentExperience());
}

int PrestigeRewardsData::GetSavedRewardIndex() const {
    return CalculateIndex(SavedExperience());
}

void PrestigeRewardsData::ParseRewardsJSON() {
    if (IsBlank(rewardJSON)) return;
    Parsed<PrestigeRewardCollectionsJSON> parsed = Json::Read<PrestigeRewardCollectionsJSON>(rewardJSON);
    if (!parsed) return Log::Error("Prestige rewards can't be read: {}", parsed.error);
    // Cleared only after a good parse, so blank or unreadable text leaves both the track and
    // rewardJSON untouched. Pointers and references to the old levels end here.
    prestigeRewards.clear();
    for (const PrestigeRewardCollectionsRemote& level : parsed->prestigeRewards) {
        PrestigeRewardCollections& collections = prestigeRewards.emplace_back();
        collections.isFirstReward = prestigeRewards.size() == 1;
        collections.prestigePassType = static_cast<PrestigePassType>(level.bp);
        collections.levelReward = CollectionFrom(level.lr, false);
        // The new slots get their free and paid unlock types from Initialize, not here.
        for (const PrestigeRewardCollectionRemote& slot : level.ir)
            collections.intermediateRewards.push_back(CollectionFrom(slot, true));
    }
    rewardJSON.clear();
}

}  // namespace Data::PrestigeRewards
