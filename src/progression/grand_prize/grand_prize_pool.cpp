/*
 * Chooses the pool and the home item of a grand prize chest and loads how the chest looks. A
 * collection picks a pool at random or by a stored index, and the pool then offers at most one
 * home item, found by a shuffled search that asks the saves of the chest's kind and of the home.
 * The two chest meshes load one after the other and are announced by an event, while a counter
 * shared by loading and unloading drops answers that come too late.
 */
#include "progression/grand_prize/grand_prize_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"

namespace Qivra::Data::Quests {

REGISTER_ASSET(GrandPrizeRewardPoolData);
REGISTER_ASSET(GrandPrizeRewardCollection);

namespace {

// Also false while there is no save manager, so MainRewardEnabled can be asked before the saves
// exist.
bool HomePlanetActive() {
    return SaveManager::I && SaveManager::I->Home()->Activated();
}

}  // namespace

void GrandPrizeResourceReward::Describe(Fields& fields) {
    fields("Amount", Amount);
    fields("ResourceType", ResourceType);
}

void GranPrizeMainReward::Describe(Fields& fields) {
    fields("BlueprintAddress", BlueprintAddress);
    fields("DropTimeAmount", DropTimeAmount);
}

void GrandPrizeMainRewardPool::Describe(Fields& fields) {
    fields("rewards", rewards);
}

// The records are returned as their common base, so CanUseAsReward can ask about a grant without
// knowing the kind. The empty result for the season pass is what makes that test fail.
Shared<HomePrizeSave> GrandPrizeMainRewardPool::SaveOf(GrandPrizeType grandPrizeType) {
    switch (grandPrizeType) {
        case GrandPrizeType::Quests: return SaveManager::I->Quests();
        case GrandPrizeType::DailyActivities: return SaveManager::I->DailyActivity();
        case GrandPrizeType::Puzzle: return SaveManager::I->GetDailyPuzzleSave();
        case GrandPrizeType::SeasonPass: break;
    }
    return {};
}

bool GrandPrizeMainRewardPool::CanUseAsReward(GrandPrizeType grandPrizeType, const std::string& blueprintAddress,
                                              int dropTimeAmount) {
    const Shared<HomePrizeSave> save = SaveOf(grandPrizeType);
    return save && save->CanUseAsReward(blueprintAddress, dropTimeAmount);
}

// "Items/Lamp" gives "Lamp", and so does "Items/Lamp/Blue". An address without a slash gives an
// empty key, which HomeItemUnlocked treats as not owned.
std::string GrandPrizeMainRewardPool::HomeItemKey(const std::string& blueprintAddress) {
    const std::vector<std::string> parts = Split(blueprintAddress, '/');
    return parts.size() > 1 ? parts[1] : std::string();
}

bool GrandPrizeMainRewardPool::HomeItemUnlocked(const std::string& blueprintAddress) {
    const std::string key = HomeItemKey(blueprintAddress);
    return !key.empty() && SaveManager::I->Home()->GetOwnedItem(key);
}

// Sorting by random keys is the shuffle. With keys 0.7, 0.2 and 0.5 the second reward is tried
// first, then the third, then the first; if the second fails a test, the third is returned when it
// passes.
std::optional<GranPrizeMainReward> GrandPrizeMainRewardPool::GetRandomReward(GrandPrizeType grandPrizeType) const {
    std::vector<std::pair<float, const GranPrizeMainReward*>> shuffled;
    // The pointers refer into `rewards`, which does not change during the call; the chosen reward
    // is copied out on return.
    for (const GranPrizeMainReward& reward : rewards) shuffled.emplace_back(Random::Value(), &reward);
    std::ranges::stable_sort(shuffled, {}, &std::pair<float, const GranPrizeMainReward*>::first);
    for (const auto& [key, reward] : shuffled) {
        if (CanUseAsReward(grandPrizeType, reward->BlueprintAddress, reward->DropTimeAmount) &&
            HomeItemUnlocked(reward->BlueprintAddress)) {
            return *reward;
        }
    }
    return std::nullopt;
}

void GrandPrizeRewardPoolData::Describe(Fields& fields) {
    AssetObject::Describe(fields);
    fields("chestSpriteReference", chestSpriteReference);
    fields("chestTopMeshReference", chestTopMeshReference);
    fields("chestBottomMeshReference", chestBottomMeshReference);
    fields("pointRequirement", pointRequirement);
    fields("prestigeAmountRange", prestigeAmountRange);
    fields("mainRewardChance", mainRewardChance).Within(0, 1);
    fields("mainRewards", mainRewards);
    fields("resourceRewards", resourceRewards);
}

// A pool whose list is present but empty passes this test; GetMainReward then gets nothing from
// the search and returns a disabled item.
bool GrandPrizeRewardPoolData::MainRewardEnabled() const {
    return mainRewards && HomePlanetActive();
}

GrandPrizeRewardPoolData::HomeItem GrandPrizeRewardPoolData::GetMainReward(GrandPrizeType grandPrizeType) const {
    if (!MainRewardEnabled()) return HomeItem({std::string(), 0}, false);
    const std::optional<GranPrizeMainReward> reward = mainRewards->GetRandomReward(grandPrizeType);
    if (!reward) return HomeItem({std::string(), 0}, false);
    return HomeItem({reward->BlueprintAddress, 1}, Random::Value() <= mainRewardChance);
}

void GrandPrizeRewardPoolData::GetChestSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(chestSpriteReference, std::move(callback), false);
}

void GrandPrizeRewardPoolData::LoadChestMesh() {
    if (_chestTopMesh && _chestBottomMesh) {
        EventManager::Events.OnNewGrandPrizeChestLoaded.Raise();
        return;
    }
    // Each load takes a new number. If a second call comes before the first lid arrives, the first
    // answer holds 1 while the counter is 2, so it is dropped and only the second load goes on to
    // the base and the event.
    const int load = ++_meshLoads;
    AssetManager::LoadAsset<Mesh>(chestTopMeshReference,
                                  {this,
                                   [this, load](Asset<Mesh> top) {
                                       if (load != _meshLoads) return;
                                       _chestTopMesh = std::move(top);
                                       AssetManager::LoadAsset<Mesh>(
                                           chestBottomMeshReference,
                                           {this,
                                            [this, load](Asset<Mesh> bottom) {
                                                // Checked again because an unload or a newer load
                                                // can come between the lid and the base.
                                                if (load != _meshLoads) return;
                                                _chestBottomMesh = std::move(bottom);
                                                EventManager::Events.OnNewGrandPrizeChestLoaded.Raise();
                                            }},
                                           false);
                                   }},
                                  false);
}

void GrandPrizeRewardPoolData::UnloadChest() {
    // Makes answers still under way stale; otherwise they would put meshes back after the handles
    // are cleared below. With the handles empty, the next LoadChestMesh loads again instead of
    // raising the event at once.
    ++_meshLoads;
    if (chestSpriteReference) AssetManager::UnloadAsset(chestSpriteReference, true, true);
    _chestTopMesh = {};
    _chestBottomMesh = {};
}

void GrandPrizeRewardCollection::Describe(Fields& fields) {
    AssetObject::Describe(fields);
    fields("prizeType", prizeType);
    fields("tutorialRewardPool", tutorialRewardPool);
    fields("rewards", rewards);
}

Asset<GrandPrizeRewardPoolData> GrandPrizeRewardCollection::GetRandomReward(int& index) const {
    if (rewards.empty()) {
        // Matches GetRewardByIndex, where -1 leads back to the tutorial pool, so a stored index
        // finds the same pool again.
        index = -1;
        return tutorialRewardPool;
    }
    index = Random::Index(rewards.size());
    return rewards.at(index);
}

Asset<GrandPrizeRewardPoolData> GrandPrizeRewardCollection::GetTutorialReward(int& index) const {
    index = -1;
    return tutorialRewardPool;
}

Asset<GrandPrizeRewardPoolData> GrandPrizeRewardCollection::GetRewardByIndex(int index) const {
    if (index < 0) return tutorialRewardPool;
    if (index >= std::ssize(rewards)) {
        Log::Warning("Grand prize pool {} of {} is no longer there; drawing another", index, Name());
        // The parameter is passed by reference and now holds the new index, which the lines below
        // store. With 4 pools and a stored index of 6, a draw of 2 replaces the 6, so the next
        // lookup finds pool 2 instead of drawing again.
        const Asset<GrandPrizeRewardPoolData> pool = GetRandomReward(index);
        if (prizeType == GrandPrizeType::Quests) {
            SaveManager::I->Quests()->SetGrandRewardIndex(index);
            SaveManager::I->Quests()->Save(true);
        } else if (prizeType == GrandPrizeType::DailyActivities) {
            SaveManager::I->DailyActivity()->SetRewardIndex(index);
            SaveManager::I->DailyActivity()->Save(true);
        }
        return pool;
    }
    return rewards.at(index);
}

}  // namespace Qivra::Data::Quests
