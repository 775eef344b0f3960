/*
 * Turns the reward tables of the tile pass into one entity per level. The repository parses the
 * remote overrides when it is built; `Get` then starts from the level's asset, lets a remote entry
 * for the same level replace its keys and steps, and caches the result. Remote rewards are checked
 * as they are converted: a broken one is logged and becomes `None`, but its step stays in the
 * list.
 */
#include "progression/tile_pass/tile_pass_rewards.h"

#include "characters/config/character_data.h"
#include "characters/pets/pet_records.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Qivra::TilePass {

REGISTER_ASSET(TilePassLevelRewards);

namespace {

// Has static lifetime so that `LevelId` can return a reference even when no level record is set.
const std::string NO_ID;

// Names the step and track, which the reward's own log line cannot: a bad premium reward at 25
// tiles gives "Premium Reward: 25 is broken".
void ReportBroken(const TilePassTileRewards& step) {
    using enum TilePassRewardType;
    if (step.baseReward.rewardType == None) Log::Error("Base Reward: {0} is broken", step.tileAmount);
    if (step.premiumReward.rewardType == None) Log::Error("Premium Reward: {0} is broken", step.tileAmount);
    if (step.legendaryReward.rewardType == None) Log::Error("Legendary Reward: {0} is broken", step.tileAmount);
}

}  // namespace

void TilePassRewardRemote::Describe(Fields& fields) {
    fields("PetId", PetId);
    fields("CharacterId", CharacterId);
    fields("Resource", Resource);
    fields("Amount", Amount);
}

void TilePassTileRewardsRemote::Describe(Fields& fields) {
    fields("TileAmount", TileAmount);
    fields("BaseReward", BaseReward);
    fields("PremiumReward", PremiumReward);
    fields("LegendaryReward", LegendaryReward);
}

void TilePassLevelRewardsRemote::Describe(Fields& fields) {
    fields("LevelId", LevelId);
    fields("PremiumIapKey", PremiumIapKey);
    fields("LegendaryIapKey", LegendaryIapKey);
    fields("TileRewards", TileRewards);
}

TilePassReward::TilePassReward(TilePassRewardType type, Asset<::Data::Repositories::PetsRepository::PetRecord> pet,
                               Asset<CharacterData> character, ResourceType resource, int rewardAmount)
    : rewardType(type),
      petRecord(std::move(pet)),
      characterData(std::move(character)),
      resourceType(resource),
      amount(rewardAmount) {}

// The first filled field decides, in the order character, pet, resource. An id of blanks counts as
// unset, so CharacterId " " with Resource 3 and Amount 50 gives 50 of resource 3. An unknown
// character ends as `None` and does not fall through to the pet or resource beside it.
TilePassReward::TilePassReward(const TilePassRewardRemote& remote) {
    const AssetData& assets = AssetManager::Assets();
    if (!Trim(remote.CharacterId).empty()) {
        characterData = assets.GetCharacter(remote.CharacterId);
        rewardType = characterData ? TilePassRewardType::Skin : TilePassRewardType::None;
    } else if (!Trim(remote.PetId).empty()) {
        petRecord = assets.GetPet(remote.PetId);
        rewardType = petRecord ? TilePassRewardType::Pet : TilePassRewardType::None;
    } else if (remote.Resource >= 1) {
        rewardType = TilePassRewardType::Resource;
        resourceType = static_cast<ResourceType>(remote.Resource);
        amount = remote.Amount;
        return;
    } else if (remote.Resource == -1) {
        rewardType = TilePassRewardType::Ticket;
        amount = remote.Amount;
        return;
    }
    // A character or pet that the catalogue lacks must not be granted: it is a broken reward too.
    if (rewardType == TilePassRewardType::None) {
        amount = -1;
        Log::Error("Tile pass reward not setup correctly in remote");
    }
}

void TilePassReward::Describe(Fields& fields) {
    fields("rewardType", rewardType);
    // Resource and ticket rewards have neither a pet nor a character, so both references may be
    // missing from the data.
    fields.Optional("petRecord", petRecord);
    fields.Optional("characterData", characterData);
    fields("resourceType", resourceType);
    fields("amount", amount);
}

TilePassTileRewards::TilePassTileRewards(const TilePassTileRewardsRemote& remote)
    : tileAmount(remote.TileAmount),
      baseReward(remote.BaseReward),
      premiumReward(remote.PremiumReward),
      legendaryReward(remote.LegendaryReward) {
    // Runs in the body, once all three rewards have been converted and their types are known.
    ReportBroken(*this);
}

void TilePassTileRewards::Describe(Fields& fields) {
    fields("tileAmount", tileAmount);
    fields("baseReward", baseReward);
    fields("premiumReward", premiumReward);
    fields("legendaryReward", legendaryReward);
}

const std::string& TilePassLevelRewards::LevelId() const {
    return levelRecord ? levelRecord->id : NO_ID;
}

void TilePassLevelRewards::Describe(Fields& fields) {
    AssetObject::Describe(fields);
    fields("levelRecord", levelRecord);
    fields("premiumIAPKey", premiumIAPKey);
    fields("legendaryIAPKey", legendaryIAPKey);
    fields("rewards", rewards);
}

// Replaces, never merges: an asset with five steps and a remote entry with three leaves three.
// `LevelId` stays, being the key by which the entry was found.
void TilePassLevelRewardsEntity::RemoteUpdate(const TilePassLevelRewardsRemote& remote) {
    PremiumIAPKey = remote.PremiumIapKey;
    LegendaryIAPKey = remote.LegendaryIapKey;
    Rewards.clear();
    for (const TilePassTileRewardsRemote& step : remote.TileRewards) Rewards.emplace_back(step);
}

TilePassLevelRewardsRepository::TilePassLevelRewardsRepository(const AssetData& assetData) : _assetData(assetData) {
    InitializeRemotes();
}

std::string TilePassLevelRewardsRepository::GetRemotes() {
    return Remotes::Config().tilePassRewardOverrides;
}

void TilePassLevelRewardsRepository::InitializeRemotes() {
    // A text that is no JSON list is logged by the reader and counts as no remote table.
    _remotes = Data::Repositories::ReadRemoteTable<TilePassLevelRewardsRemote>(GetRemotes());
}

TilePassLevelRewardsEntity TilePassLevelRewardsRepository::CreateEntity(const TilePassLevelRewards& rewards) {
    // Filled by position, so the premium key has to stay ahead of the legendary one; swapped, they
    // would still compile.
    return {rewards.LevelId(), rewards.premiumIAPKey, rewards.legendaryIAPKey, rewards.rewards};
}

// The asset is required: a level that only the remote table names gets the shared empty entity,
// which is not cached, so the asset is looked up again next time. Overrides are applied once, on
// the first successful call for a level.
const TilePassLevelRewardsEntity& TilePassLevelRewardsRepository::Get(const std::string& levelId) {
    static const TilePassLevelRewardsEntity NONE;
    if (const auto cached = _cacheId.find(levelId); cached != _cacheId.end()) return cached->second;
    const Asset<TilePassLevelRewards> asset = _assetData.GetTilePassLevelRewards(levelId);
    if (!asset) return NONE;
    TilePassLevelRewardsEntity entity = CreateEntity(*asset);
    if (const auto remote = _remotes.find(entity.LevelId); remote != _remotes.end())
        entity.RemoteUpdate(remote->second);
    return _cacheId.emplace(levelId, std::move(entity)).first->second;
}

}  // namespace Qivra::TilePass
