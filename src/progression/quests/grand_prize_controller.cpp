#include "progression/quests/grand_prize_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace Qivra::QuestSystem {

namespace {

constexpr char REWARD_SOURCE[] = "GrandPrizeReward";

using Data::Quests::GrandPrizeMainRewardPool;

QuestSave& Save() {
    return *SaveManager::I->Quests();
}

bool HomePlanetActive() {
    return SaveManager::I->Home()->Activated();
}

std::int64_t ServerTime() {
    return GameManager::I ? GameManager::I->ServerEpochTime() : 0;
}

void GrantResource(const ResourceInfo& resource, bool save) {
    Analytics::AnalyticsTracker::TrackResourceMovement(resource.resourceType, resource.amount, REWARD_SOURCE);
    SaveManager::I->Resources()->AddResource(resource.resourceType, resource.amount, {.save = save, .refresh = true});
}

}  // namespace

GrandPrizeController::GrandPrizeController(Asset<Data::Quests::GrandPrizeRewardCollection> rewardCollection)
    : _rewardCollection(std::move(rewardCollection)) {
    if (Save().GrandPrizeClaimedEpoch() < 1) {
        GenerateNewReward(true);
    } else {
        LoadReward();
    }
    _previousPointCount = Save().GrandPrizePoints();
}

GrandPrizeController::~GrandPrizeController() {
    if (_generatedRewardPool) _generatedRewardPool->UnloadChest();
    if (_currentRewardPool && _currentRewardPool != _generatedRewardPool) _currentRewardPool->UnloadChest();
}

Asset<GrandPrizeController::PoolData> GrandPrizeController::GetCurrentRewardPoolData() const {
    return _rewardCollection->GetRewardByIndex(Save().GrandRewardIndex());
}

bool GrandPrizeController::GrandPrizeAvailable() const {
    return TimeLeft() <= 0;
}

std::int64_t GrandPrizeController::TimeLeft() const {
    return static_cast<std::int64_t>(Save().GrandPrizeClaimedEpoch()) + Remotes::Config().grandPrizeCooldown -
           ServerTime();
}

bool GrandPrizeController::Claimable() const {
    return GameManager::I && GameManager::I->InternetIsOn() && ServerTime() > 0 && GrandPrizeAvailable() &&
           Save().GrandPrizePoints() >= _generatedReward.PointRequirement;
}

void GrandPrizeController::AddPoints(int amount) {
    _previousPointCount = Save().GrandPrizePoints();
    Save().SetGrandPrizePoints(_previousPointCount + amount);
    Save().Save(true);
    EventManager::Events.OnGrandPrizePointsAdded.Raise();
    CheckConditionsMet();
}

void GrandPrizeController::CheckConditionsMet() {
    if (Save().GrandPrizePoints() >= _generatedReward.PointRequirement)
        EventManager::Events.OnGrandPrizeReached.Raise();
}

void GrandPrizeController::GenerateNewReward(bool tutorial) {
    int index = -1;
    const Asset<PoolData> pool =
        tutorial ? _rewardCollection->GetTutorialReward(index) : _rewardCollection->GetRandomReward(index);
    Save().SetGrandRewardIndex(index);
    Save().Save(true);
    SetupGeneratedReward(pool);
}

void GrandPrizeController::LoadReward() {
    SetupGeneratedReward(GetCurrentRewardPoolData());
}

void GrandPrizeController::SetupGeneratedReward(Asset<PoolData> rewardPool) {
    if (_generatedRewardPool && _generatedRewardPool != rewardPool) _generatedRewardPool->UnloadChest();
    if (_currentRewardPool && _currentRewardPool != rewardPool && _currentRewardPool != _generatedRewardPool) {
        _currentRewardPool->UnloadChest();
    }
    _generatedRewardPool = std::move(rewardPool);
    _generatedReward = GrandReward{};
    if (!_generatedRewardPool) {
        Log::Warning("The quest chest has no pool to draw from");
        return;
    }
    _generatedRewardPool->LoadChestMesh();

    _generatedReward = DrawGrandReward(*_generatedRewardPool, GrandPrizeType::Quests);
}

GrandReward DrawGrandReward(const Data::Quests::GrandPrizeRewardPoolData& pool, GrandPrizeType grandPrizeType) {
    GrandReward reward;
    reward.grandPrizeType = grandPrizeType;
    for (const Data::Quests::GrandPrizeResourceReward& line : pool.ResourceRewards()) {
        const int amount = line.Amount.GetRandom();
        if (amount > 0) reward.Resources.emplace_back(line.ResourceType, amount);
    }
    reward.HomeItem = pool.GetMainReward(grandPrizeType);
    if (HomePlanetActive()) reward.PrestigeAmount = pool.PrestigeAmountRange().GetRandom();
    reward.PointRequirement = pool.PointRequirement();
    return reward;
}

int DrawBoostIndex(GrandReward& reward) {
    const int lowest = -(reward.HasHomeItem() ? 1 : 0) - (reward.PrestigeAmount > 0 ? 1 : 0);
    const int index = Random::Range(lowest, std::ssize(reward.Resources));
    reward.BoostRewardIndex = index - lowest;
    return index;
}

void BoostGrandReward(GrandReward& reward, const std::function<void()>& grantHomeItem,
                      const std::function<void(const ResourceInfo&)>& grantResource) {
    if (reward.ItemCount() == 0) return;
    const int index = DrawBoostIndex(reward);
    if (index >= 0) return grantResource(reward.Resources.at(index));
    if (reward.BoostRewardIndex == 0 && reward.PrestigeAmount > 0) {
        SaveManager::I->Prestige()->AddPrestige(reward.PrestigeAmount, true);
    } else {
        grantHomeItem();
    }
}

void GrandPrizeController::ClaimReward() {
    _currentReward = _generatedReward;
    _currentRewardPool = _generatedRewardPool;

    QuestSave& save = Save();
    save.SetGrandPrizeClaimedEpoch(static_cast<int>(ServerTime()));
    save.SetGrandPrizePoints(save.GrandPrizePoints() - _currentReward.PointRequirement);
    save.Save(true);
    _previousPointCount = save.GrandPrizePoints();

    if (HomePlanetActive()) {
        if (_currentReward.PrestigeAmount > 0)
            SaveManager::I->Prestige()->AddPrestige(_currentReward.PrestigeAmount, true);
        if (_currentReward.HasHomeItem()) GrantHomeItem(_currentReward);
    }
    for (const ResourceInfo& resource : _currentReward.Resources) GrantResource(resource, false);
    SaveManager::I->Resources()->Save(true);
}

void GrandPrizeController::GrantHomeItem(const GrandReward& reward) const {
    const auto& [address, amount] = reward.HomeItem.Value();
    SaveManager::I->Home()->AddItemAdditionalSupply(GrandPrizeMainRewardPool::HomeItemKey(address), amount);
    Save().AddUnlockedHomeReward(address, amount);
}

void GrandPrizeController::BoostReward() {
    GrandReward& reward = _currentReward;
    if (reward.ItemCount() == 0) return;
    const int index = DrawBoostIndex(reward);
    if (index < 0) {
        if (reward.BoostRewardIndex == 0 && reward.PrestigeAmount > 0) {
            SaveManager::I->Prestige()->AddPrestige(reward.PrestigeAmount, true);
        } else {
            GrantHomeItem(reward);
        }
        return;
    }
    GrantResource(reward.Resources.at(index), true);
}

void RunGrandPrizeClaimSequence(GrandPrizeController& controller) {
    controller.ClaimReward();
    if (SaveManager::I->Game()->VipActivated()) controller.BoostReward();
    GameUI::I->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeRewardPopUp, controller.CurrentRewardPool(),
                                                    controller.CurrentReward());
    controller.GenerateNewReward(false);
}

}  // namespace Qivra::QuestSystem
