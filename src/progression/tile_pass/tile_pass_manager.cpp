#include "progression/tile_pass/tile_pass_manager.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "characters/pets/pet_records.h"
#include "engine/core/log.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/tile_pass_save.h"
#include "persistence/save_manager.h"
#include "progression/tile_pass/tile_pass_collect_pop_ups.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

namespace Qivra::TilePass {

namespace {

Ref<BreadcrumbManager> Breadcrumbs() {
    return BreadcrumbManager::I;
}

void Raise(const std::string& path) {
    if (const auto breadcrumbs = Breadcrumbs()) breadcrumbs->Increment(path);
}

void Lower(const std::string& path) {
    if (const auto breadcrumbs = Breadcrumbs()) breadcrumbs->Decrement(path);
}

/// The saved constructions of the level that unlocks the pass: the live ones while it is loaded.
Shared<LevelSave> UnlockLevelSave() {
    const std::string& levelId = Remotes::Config().tilePassUnlockLevelId;
    if (LevelManager::CurrentLevelId() == levelId) return SaveManager::I->CurrentLevel();
    const Shared<LevelEntity> entity = AssetManager::Repositories().levelRepository->Get(levelId);
    return entity ? SaveManager::I->LoadLevelSave(entity->saveId, false) : nullptr;
}

}  // namespace

TilePassManager::~TilePassManager() {
    EventManager::Events.OnTileUnlocked.RemoveOwner(this);
}

void TilePassManager::Initialize(const std::string& levelId) {
    _levelId = levelId;
    _tilePassSave = SaveManager::I->GetTilePassSave();
    UpdateAvailability();
}

int TilePassManager::CompletedTiles() const {
    const Shared<LevelSave>& save = SaveManager::I->CurrentLevel();
    return save ? save->OpennedTiles() : 0;
}

void TilePassManager::UpdateAvailability() {
    if (Remotes::Config().tilePassActive != 1 || _active || !_tilePassSave) return;
    const Shared<LevelSave> save = UnlockLevelSave();
    const int index = Remotes::Config().tilePassUnlockTileId;
    if (!save || !save->ContainsConstruction(index)) return;
    if (!save->GetConstructionSaveData(index)->completed) return;
    UpdateData();
    _active = true;
    OnActive.Raise();
}

void TilePassManager::UpdateData() {
    _repository = std::make_unique<TilePassLevelRewardsRepository>(AssetManager::Assets());
    _currentLevelRewards = _repository->Get(_levelId);
    EventManager::Events.OnTileUnlocked.RemoveOwner(this);
    if (_currentLevelRewards.IsDefault()) return;
    UpdateBreadCrumbs();
    EventManager::Events.OnTileUnlocked.Add(this, &TilePassManager::UpdateBreadCrumbs);
}

void TilePassManager::UpdateBreadCrumbs() {
    const std::string& level = _currentLevelRewards.LevelId;
    const int tiles = CompletedTiles();
    for (const TilePassTileRewards& step : _currentLevelRewards.Rewards) {
        if (step.tileAmount > tiles) continue;
        const std::string count = std::to_string(step.tileAmount);
        if (!_tilePassSave->FreeClaimed(level, step.tileAmount)) {
            Raise(BASIC_PATH + count);
            _rewardAvailable = true;
        }
        if (_tilePassSave->HasPremium(level) && !_tilePassSave->PremiumClaimed(level, step.tileAmount)) {
            Raise(PREMIUM_PATH + count);
            _rewardAvailable = true;
        }
        if (_tilePassSave->HasLegendary(level) && !_tilePassSave->LegendaryClaimed(level, step.tileAmount)) {
            Raise(LEGENDARY_PATH + count);
            _rewardAvailable = true;
        }
    }
    if (_rewardAvailable) OnRewardAvailable.Raise();
}

TilePassReward TilePassManager::Payable(const TilePassReward& reward, ResourceType ownedSkinResource,
                                        int ownedSkinAmount) const {
    if (reward.rewardType != TilePassRewardType::Skin || !reward.characterData ||
        !SaveManager::I->Skins()->CharacterUnlocked(reward.characterData->key)) {
        return reward;
    }
    if (ownedSkinResource == ResourceType::None) {
        return {TilePassRewardType::Ticket, nullptr, nullptr, ResourceType::None, ownedSkinAmount};
    }
    return {TilePassRewardType::Resource, nullptr, nullptr, ownedSkinResource, ownedSkinAmount};
}

void TilePassManager::CollectRewards() {
    if (!_active || _currentLevelRewards.IsDefault()) return;
    const std::string& level = _currentLevelRewards.LevelId;
    const int tiles = CompletedTiles();
    const auto& config = Remotes::Config();
    std::vector<TilePassReward> collected;
    for (const TilePassTileRewards& step : _currentLevelRewards.Rewards) {
        if (step.tileAmount > tiles) continue;
        const std::string count = std::to_string(step.tileAmount);
        // Each claim is stored before its grant, in the same frame.
        if (!_tilePassSave->FreeClaimed(level, step.tileAmount)) {
            _tilePassSave->ClaimFree(level, step.tileAmount);
            collected.push_back(Payable(step.baseReward, ResourceType::Token, config.tilePassBaseSkinTokenPrice));
            Collect(collected.back());
            Lower(BASIC_PATH + count);
        }
        if (_tilePassSave->HasPremium(level) && !_tilePassSave->PremiumClaimed(level, step.tileAmount)) {
            _tilePassSave->ClaimPremium(level, step.tileAmount);
            collected.push_back(Payable(step.premiumReward, ResourceType::None, config.tilePassPremiumSkinTicketPrice));
            Collect(collected.back());
            Lower(PREMIUM_PATH + count);
        }
        if (_tilePassSave->HasLegendary(level) && !_tilePassSave->LegendaryClaimed(level, step.tileAmount)) {
            _tilePassSave->ClaimLegendary(level, step.tileAmount);
            collected.push_back(
                Payable(step.legendaryReward, ResourceType::None, config.tilePassLegendarySkinTicketPrice));
            Collect(collected.back());
            Lower(LEGENDARY_PATH + count);
        }
    }
    _tilePassSave->Save(true);
    const std::vector<TilePassReward> sorted = SortForDisplay(collected);
    if (sorted.size() == 1 && (sorted.front().rewardType == TilePassRewardType::Resource ||
                               sorted.front().rewardType == TilePassRewardType::Ticket)) {
        OnSingleResourceCollected.Raise();
    }
    OpenPopUps(sorted);
    OnCollectedRewards.Raise();
    _rewardAvailable = false;
}

void TilePassManager::Collect(const TilePassReward& reward) const {
    switch (reward.rewardType) {
        case TilePassRewardType::Resource:
            SaveManager::I->Resources()->AddResource(reward.resourceType, reward.amount,
                                                     {.save = true, .refresh = true});
            break;
        case TilePassRewardType::Skin: reward.characterData->Apply(); break;
        case TilePassRewardType::Pet:
            SaveManager::I->GetPetSave()->UnlockPet(reward.petRecord->Id(), true);
            if (const Ref<Level> level = LevelManager::CurrentLevel) level->UpdatePet();
            break;
        case TilePassRewardType::Ticket: SaveManager::I->Game()->AddTickets(reward.amount, true); break;
        case TilePassRewardType::None: break;
    }
}

std::vector<TilePassReward> TilePassManager::SortForDisplay(const std::vector<TilePassReward>& collected) {
    std::vector<TilePassReward> sorted;
    std::vector<TilePassReward> resources;
    std::optional<TilePassReward> tickets;
    for (const TilePassReward& reward : collected) {
        if (reward.rewardType == TilePassRewardType::Resource) {
            const auto same = std::ranges::find(resources, reward.resourceType, &TilePassReward::resourceType);
            if (same == resources.end()) {
                resources.push_back(reward);
            } else {
                same->IncreaseAmount(reward.amount);
            }
        } else if (reward.rewardType == TilePassRewardType::Ticket) {
            if (tickets) {
                tickets->IncreaseAmount(reward.amount);
            } else {
                tickets = reward;
            }
        } else {
            sorted.push_back(reward);
        }
    }
    sorted.insert(sorted.end(), resources.begin(), resources.end());
    if (tickets) sorted.push_back(*tickets);
    return sorted;
}

void TilePassManager::OpenPopUps(const std::vector<TilePassReward>& sortedRewards) {
    PopUpManager& popUps = *GameUI::I->popPopUpManager;
    if (sortedRewards.size() > 1) {
        popUps.AddPopUpToSequence(PopUpType::TilePassCollectPopUp, PopUpManager::DEFAULT_DELAY,
                                  {this, [sortedRewards](Ref<PopUp> popUp) {
                                       if (const auto collect = popUp.As<TilePassCollectPopUp>())
                                           collect->Setup(sortedRewards);
                                   }});
    }
    std::vector<TilePassReward> characters;
    std::ranges::copy_if(sortedRewards, std::back_inserter(characters), [](const TilePassReward& reward) {
        return reward.rewardType == TilePassRewardType::Skin || reward.rewardType == TilePassRewardType::Pet ||
               reward.rewardType == TilePassRewardType::None;
    });
    if (characters.empty()) return;
    popUps.AddPopUpToSequence(PopUpType::TilePassCharacterCollectPopUp, PopUpManager::DEFAULT_DELAY,
                              {this, [characters](Ref<PopUp> popUp) {
                                   if (const auto popUpOfCharacters = popUp.As<TilePassCharacterCollectPopUp>())
                                       popUpOfCharacters->Setup(characters);
                               }});
}

void TilePassManager::BoughtPremium() {
    if (_currentLevelRewards.IsDefault()) return;
    _tilePassSave->PremiumPurchased(_currentLevelRewards.LevelId);
    _tilePassSave->Save(true);
    UpdateBreadCrumbs();
    OnPremiumBought.Raise();
}

void TilePassManager::BoughtLegendary() {
    if (_currentLevelRewards.IsDefault()) return;
    _tilePassSave->LegendaryPurchased(_currentLevelRewards.LevelId);
    _tilePassSave->Save(true);
    UpdateBreadCrumbs();
    OnLegendaryBought.Raise();
}

bool TilePassManager::RecordPurchase(const std::string& productId) {
    if (productId.empty()) return false;
    if (productId == _currentLevelRewards.PremiumIAPKey) {
        BoughtPremium();
        return true;
    }
    if (productId == _currentLevelRewards.LegendaryIAPKey) {
        BoughtLegendary();
        return true;
    }
    TilePassLevelRewardsRepository repository(AssetManager::Assets());
    const Shared<TilePassSave> save = SaveManager::I->GetTilePassSave();
    for (const auto& rewards : AssetManager::Assets().tilePassLevelRewards) {
        if (!rewards) continue;
        const TilePassLevelRewardsEntity& entity = repository.Get(rewards->LevelId());
        if (productId == entity.PremiumIAPKey) {
            save->PremiumPurchased(entity.LevelId);
        } else if (productId == entity.LegendaryIAPKey) {
            save->LegendaryPurchased(entity.LevelId);
        } else {
            continue;
        }
        save->Save(true);
        return true;
    }
    return false;
}

}  // namespace Qivra::TilePass
