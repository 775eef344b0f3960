/*
 * Grants a prestige reward and takes some kinds back. The reward type decides which payload fields
 * setup fills, and granting and withdrawal switch on the same type to read them. ClaimReward wraps
 * GiveReward: it notes the gear involved, grants, and then queues a collect popup for the kinds
 * that have one. The grants write to sections of the save, and several also update the running
 * player or home planet. Assets arrive through callbacks, so parts of a grant may finish after the
 * method has returned.
 */
#include "progression/prestige/prestige_reward.h"

#include "home/items/home_decoration_data.h"
#include "home/planet/home_planet.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "shell/events/event_manager.h"

#include "characters/config/character_data.h"
#include "characters/equipment/armor.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/collect_pop_up.h"
#include "characters/equipment/tool.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/player_inventory.h"
#include "characters/player/player.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

using Data::PrestigeRewards::PrestigeRewardsData;

namespace {

constexpr float POPUP_DURATION = 1.25f;

// Every unlock type other than Paid is reported as free.
Platform::ItemSource SourceOf(PrestigeUnlockType unlock) {
    return unlock == PrestigeUnlockType::Paid ? Platform::ItemSource::InAppPurchase : Platform::ItemSource::Free;
}

/// A tool or armor upgrade past the last piece pays its tickets instead.
void RefundRedundantGear(const PrestigeRewardsData* data, const char* place) {
    // With no rewards data the refund is 0.
    const int refund = data ? data->TicketsPerRedundantGear() : 0;
    Analytics::AnalyticsTracker::TrackHardIncome(refund, place);
    SaveManager::I->Game()->AddTickets(refund, false);
}

}  // namespace

PrestigeRewardsData* PrestigeReward::RewardsTable() {
    const auto& data = AssetManager::Assets().prestigeRewardsData;
    // The pointer is borrowed from the asset handle, so callers check it for null and do not
    // delete it.
    return data ? data.Get() : nullptr;
}

void PrestigeReward::Describe(Fields& fields) {
    fields("rewardType", rewardType);
    fields.Optional("characterData", characterData);
    fields("productInfo", productInfo);
    fields("bucksAmount", bucksAmount);
    fields("prestigeSkillKey", prestigeSkillKey);
    fields("decorationAddress", decorationAddress);
    fields("speedUpgradeValue", speedUpgradeValue);
    fields("blueprintAddress", blueprintAddress);
    fields("tileAmount", tileAmount);
    fields("homeItemAddress", homeItemAddress);
    fields("capacityAmount", capacityAmount);
}

void PrestigeReward::SetupFromRemotes(const Data::PrestigeRewards::PrestigeRewardRemote& record) {
    // The number is cast without a range check; a value that matches no case keeps its type but
    // fills no payload field.
    rewardType = static_cast<PrestigeRewardType>(record.rt);
    switch (rewardType) {
        // The key "Well" becomes "Decorations/Well.asset", a complete address that needs no
        // further suffix.
        case PrestigeRewardType::Building: decorationAddress = "Decorations/" + record.k + ".asset"; return;
        case PrestigeRewardType::Resource: productInfo = {record.k, record.a}; return;
        case PrestigeRewardType::Bucks: bucksAmount = record.a; return;
        case PrestigeRewardType::Skill: prestigeSkillKey = record.k; return;
        case PrestigeRewardType::RefineryUpgrade: speedUpgradeValue = record.a; return;
        case PrestigeRewardType::Skin:
            // The character is assigned in the callback, through a plain this pointer, so the
            // reward must stay at the same address until the load answers.
            AssetManager::LoadAsset<CharacterData>(
                CharacterData::AddressOf(record.k),
                Action<Asset<CharacterData>>::Unowned(
                    [this](Asset<CharacterData> character) { characterData = character; }),
                true);
            return;
        case PrestigeRewardType::Tile: tileAmount = record.a; return;
        case PrestigeRewardType::Blueprint: blueprintAddress = record.k; return;
        case PrestigeRewardType::Capacity:
            homeItemAddress = record.k;
            capacityAmount = record.a;
            return;
        // Tool and armor upgrades end here too: they carry no payload, because the piece is looked
        // up when the reward is claimed.
        default: return;
    }
}

std::string PrestigeReward::HomeItemAddress() const {
    switch (rewardType) {
        case PrestigeRewardType::Building: return decorationAddress;
        // Blueprint and capacity addresses are stored without the extension, so it is added here;
        // the decoration address received its own during setup.
        case PrestigeRewardType::Blueprint: return blueprintAddress + ".asset";
        case PrestigeRewardType::Capacity: return homeItemAddress + ".asset";
        default: return {};
    }
}

void PrestigeReward::InitializeHomeItemData(Action<> onLoaded) {
    const std::string address = HomeItemAddress();
    // Kinds without a home item report back at once, before this method returns, so a caller can
    // wait on the callback whatever the kind.
    if (address.empty()) return onLoaded();
    AssetManager::LoadAsset<HomeItemData>(
        address, Action<Asset<HomeItemData>>::Unowned([this, onLoaded](Asset<HomeItemData> item) {
            // Stored before the callback runs, so that the callback can already rely on it.
            _homeItemData = item;
            onLoaded();
        }),
        true);
}

void PrestigeReward::LoadProduct(Action<Asset<ProductData>> onLoaded) const {
    AssetManager::Assets().GetProductData(productInfo.productKey, "LevelResources", std::move(onLoaded));
}

std::string PrestigeReward::CharacterKey() const {
    // Empty while no character has been loaded, which the skin claim treats as nothing to grant.
    return characterData ? characterData->key : std::string();
}

void PrestigeReward::Track(const std::string& name) const {
    // The kind is sent as its enumerator name, so renaming an enumerator also changes what
    // analytics receives.
    Analytics::AnalyticsHomePlanet::TrackPrestigeReward(std::string(EnumName(rewardType)), name, GetAmount());
}

bool PrestigeReward::ShowClaimPopUp() const {
    switch (rewardType) {
        case PrestigeRewardType::Building:
        case PrestigeRewardType::Skin:
        case PrestigeRewardType::Tile:
        case PrestigeRewardType::Blueprint:
        case PrestigeRewardType::Capacity:
        case PrestigeRewardType::ToolUpgrade:
        case PrestigeRewardType::ArmorUpgrade: return true;
        // Resources, bucks, skills and refinery upgrades end here, and ClaimReward then calls
        // onDone right after the grant.
        default: return false;
    }
}

void PrestigeReward::ClaimReward(Action<> onDone) {
    // The grant restarts the upgrade lookups, so the popup is told now what is granted and what it replaces.
    Asset<ToolData> grantedTool;
    Asset<ArmorData> grantedArmor;
    if (const auto* data = RewardsTable()) {
        // Stays null when no further piece is left to grant, in which case the claim pays a refund
        // instead.
        if (rewardType == PrestigeRewardType::ToolUpgrade) grantedTool = data->ToolUpgrade();
        if (rewardType == PrestigeRewardType::ArmorUpgrade) grantedArmor = data->ArmorUpgrade();
    }
    Shared<CollectPopUp::ToolEntity> replacedTool;
    Shared<CollectPopUp::ArmorEntity> replacedArmor;
    // The replaced piece has to be read before the grant, which puts the new piece into this same
    // inventory. It stays null when the player has nothing of that type or no inventory exists.
    if (const auto inventory = PlayerInventory::Current()) {
        if (grantedTool) {
            if (const auto tool = inventory->OwnedTool(grantedTool->type)) replacedTool = tool->Entity();
        }
        if (grantedArmor) {
            if (const auto armor = inventory->WornArmor(grantedArmor->type)) replacedArmor = armor->Entity();
        }
    }
    GiveReward();
    if (!ShowClaimPopUp()) return onDone();

    // The popup is filled later, when its turn in the sequence comes, so the pieces are captured
    // by value. The reward itself is captured as a plain pointer and must still exist by then.
    GameUI::I->popPopUpManager->AddPopUpToSequence(
        PopUpType::PrestigeCollectPopUp, PopUpManager::DEFAULT_DELAY,
        Action<Ref<PopUp>>::Unowned(
            [this, grantedTool, grantedArmor, replacedTool, replacedArmor, onDone](Ref<PopUp> popUp) {
                const auto collect = popUp.As<CollectPopUp>();
                if (!collect) return;
                auto& repositories = AssetManager::Repositories();
                if (grantedTool) {
                    // The entity comes through another callback, so onDone waits there until the
                    // popup has been set up. The return keeps the general setup below from running
                    // as well.
                    return repositories.tool->Get(
                        grantedTool->Name(), grantedTool->type,
                        {collect, [collect, replacedTool, onDone](Shared<CollectPopUp::ToolEntity> entity) {
                             collect->SetUp(replacedTool, entity, POPUP_DURATION);
                             onDone();
                         }});
                }
                if (grantedArmor) {
                    return repositories.armor->Get(
                        grantedArmor->Name(),
                        {collect, [collect, replacedArmor, onDone](Shared<CollectPopUp::ArmorEntity> entity) {
                             collect->SetUp(replacedArmor, entity, POPUP_DURATION);
                             onDone();
                         }});
                }
                // Reached by the kinds without gear, and by a gear upgrade that found no piece and
                // was refunded.
                collect->SetUp(*this, true, POPUP_DURATION);
                onDone();
            }));
}

// Grants without any popup. The kinds that need more than a ticket payment each have their own
// claim method.
void PrestigeReward::GiveReward() {
    switch (rewardType) {
        case PrestigeRewardType::Building: return ClaimBuildingReward();
        case PrestigeRewardType::Resource: return ClaimResourceReward();
        case PrestigeRewardType::Bucks:
            Track("Tickets");
            Analytics::AnalyticsTracker::TrackHardIncome(bucksAmount, "Prestige Reward");
            SaveManager::I->Game()->AddTickets(bucksAmount, false);
            return;
        case PrestigeRewardType::Skill: return ClaimSkillReward();
        case PrestigeRewardType::ToolUpgrade: return ClaimToolReward();
        case PrestigeRewardType::ArmorUpgrade: return ClaimArmorReward();
        case PrestigeRewardType::RefineryUpgrade: return ClaimRefineryUpgradeReward();
        case PrestigeRewardType::Skin: return ClaimSkinReward();
        case PrestigeRewardType::Tile: return ClaimTileReward();
        case PrestigeRewardType::Blueprint: return ClaimBlueprintReward();
        case PrestigeRewardType::Capacity: return ClaimCapacityReward();
        // Reached by None and by type numbers that setup did not recognize; nothing is granted.
        default: Log::Error("Reward for reward type {0} not implemented!!!", EnumName(rewardType));
    }
}

void PrestigeReward::ClaimBuildingReward() {
    HomeTutorialManager::Advance(HomeTutorialSteps::OpenPrestigeAfterClaimPortal, HomeTutorialSteps::Resources);
    Track(Assets::NameOf(decorationAddress));
    // The decoration is not written to the save here. Once loaded, it is passed to the listeners
    // of the claim event, and a failed load raises no event.
    AssetManager::LoadAsset<HomeDecorationData>(
        decorationAddress, Action<Asset<HomeDecorationData>>::Unowned([](Asset<HomeDecorationData> decoration) {
            if (decoration) EventManager::Events.OnBuildingRewardClaimed.Raise(decoration);
        }),
        true);
}

void PrestigeReward::ClaimResourceReward() {
    Track(productInfo.productKey);
    // Copied so that the callback does not depend on this reward still existing when the product
    // arrives.
    const int amount = productInfo.amount;
    LoadProduct(Action<Asset<ProductData>>::Unowned([amount](Asset<ProductData> product) {
        // An unknown product, or one without resource data, adds nothing.
        if (!product || !product->resourceData) return;
        const ResourceType type = product->resourceData->type;
        Analytics::AnalyticsTracker::TrackSoftIncome(type, amount, "Prestige Reward");
        Analytics::AnalyticsTracker::TrackResourceMovement(type, amount, "PrestigeReward");
        SaveManager::I->Resources()->AddResource(type, amount, {.save = true, .refresh = true});
    }));
}

void PrestigeReward::ClaimSkillReward() {
    Track(prestigeSkillKey);
    // WithdrawReward removes the skill by this same key.
    SaveManager::I->Prestige()->AddSkill(prestigeSkillKey, true);
}

void PrestigeReward::ClaimToolReward() {
    auto* data = RewardsTable();
    const Asset<ToolData> tool = data ? data->ToolUpgrade() : nullptr;
    // A null tool means either that no upgrade is left or that the table is not loaded; the refund
    // handles both, since it accepts null data.
    if (!tool) return RefundRedundantGear(data, "Prestige reward (tool refund)");
    Analytics::AnalyticsTracker::TrackItem(tool->Name(), tool->type, SourceOf(_unlockType));
    SaveManager::I->Items()->UnlockTool(tool, {.equip = true, .save = true});
    // The save is updated first and holds the unlock either way; the inventory is changed only
    // when there is a current one.
    if (const auto inventory = PlayerInventory::Current()) inventory->SetTool(tool);
    // Runs after the unlock, so that the next claim looks for an upgrade beyond this piece. The
    // table cannot be null here, because the tool came from it.
    data->LoadAllHighestTools();
}

void PrestigeReward::ClaimArmorReward() {
    auto* data = RewardsTable();
    const Asset<ArmorData> armor = data ? data->ArmorUpgrade() : nullptr;
    // Follows the same path as the tool claim: refund, or unlock, wear and look up again.
    if (!armor) return RefundRedundantGear(data, "Prestige reward (armor refund)");
    Analytics::AnalyticsTracker::TrackItem(armor->Name(), armor->type, SourceOf(_unlockType));
    SaveManager::I->Items()->UnlockArmor(armor, {.equip = true, .save = true});
    if (const auto inventory = PlayerInventory::Current()) inventory->SetArmor(armor);
    // Must follow the unlock as well, or the next claim could be offered this same piece.
    data->LoadAllHighestArmors();
}

void PrestigeReward::ClaimRefineryUpgradeReward() {
    Track("Refinery Upgrade");
    const auto save = SaveManager::I->Prestige();
    // Upgrades add up: a saved 10 and a reward of 5 give 15.
    save->SetRefinerySpeedUpgrade(save->RefinerySpeedUpgrade() + speedUpgradeValue);
    save->Save(true);
}

void PrestigeReward::ClaimSkinReward() {
    const std::string key = CharacterKey();
    const auto skins = SaveManager::I->Skins();
    // Returns before tracking, so a skin that is already unlocked sends no second analytics event.
    if (key.empty() || skins->CharacterUnlocked(key)) return;
    Track(key);
    skins->UnlockCharacter(key, true, true);
    const auto level = LevelManager::CurrentLevel;
    if (!level || !level->GetPlayer()) return;
    // Puts the skin on the player in the current level at once. The level's own player data goes
    // along unless the level ignores custom skins.
    level->GetPlayer()->SetCharacter(key, true, false,
                                     level->IgnoreCustomPlayerSkin() ? nullptr : level->CustomPlayerData());
}

void PrestigeReward::ClaimTileReward() {
    Track("Tile");
    const auto home = SaveManager::I->Home();
    home->IncreasePrestigeTiles(tileAmount);
    home->Save(true);
    // Refreshed after the new tile count is in the save, and only when the current level has a
    // home planet.
    if (LevelManager::CurrentLevel && LevelManager::CurrentLevel->GetHomePlanet())
        LevelManager::CurrentLevel->GetHomePlanet()->RefreshMaxTileCount();
}

void PrestigeReward::ClaimBlueprintReward() {
    const std::string name = Assets::NameOf(blueprintAddress);
    Track(name);
    const auto home = SaveManager::I->Home();
    // Ownership is recorded under the asset's name, not under the address that setup stored.
    home->AddOwnedItem(name, true);
    home->Save(true);
}

void PrestigeReward::ClaimCapacityReward() {
    const std::string name = Assets::NameOf(homeItemAddress);
    Track(name);
    const auto home = SaveManager::I->Home();
    // The extra supply is added for the item's name, so several capacity rewards can raise the
    // same item.
    home->AddItemAdditionalSupply(name, capacityAmount);
    home->Save(true);
}

// Undoes the kinds that can be reversed: skills, refinery speed and skins. For the others it
// returns false and changes nothing.
bool PrestigeReward::WithdrawReward() {
    switch (rewardType) {
        case PrestigeRewardType::Skill: SaveManager::I->Prestige()->RemoveSkill(prestigeSkillKey, true); return true;
        case PrestigeRewardType::RefineryUpgrade: {
            const auto save = SaveManager::I->Prestige();
            // Held at zero, so taking 15 from a saved 10 leaves 0 and not a negative upgrade.
            save->SetRefinerySpeedUpgrade(std::max(0, save->RefinerySpeedUpgrade() - speedUpgradeValue));
            save->Save(true);
            return true;
        }
        case PrestigeRewardType::Skin: SaveManager::I->Skins()->RemoveCharacter(CharacterKey()); return true;
        default: return false;
    }
}
