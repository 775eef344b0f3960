// How screens present a prestige reward: its title, descriptions, amount and pictures.

#include "characters/config/character_data.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "foundation/utilities/math_ext.h"
#include "home/items/home_decoration_data.h"
#include "platform/texts/texts.h"
#include "progression/prestige/prestige_reward.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "progression/prestige/prestige_skill_repository.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/repositories/repository_collection.h"

namespace {

/// Hands on to another callback, which keeps its own owner.
template <class... Args, class Function>
Action<Args...> Forward(Function function) {
    return Action<Args...>::Unowned(std::move(function));
}

// Plus(3) gives "+3". Tile and capacity rewards use it in both GetDescription and SetAmountString,
// so the two texts agree.
std::string Plus(int amount) {
    return Format("+{0}", amount);
}
// PlusPercent(15) gives "+15%", the form both texts of a refinery upgrade take.
std::string PlusPercent(int amount) {
    return Format("+{0}%", amount);
}

}  // namespace

// Reads the field that belongs to the reward's kind, since the other amount fields have no meaning
// for it. Kinds without a count of their own, such as a skill, a skin or a building, answer 1, and
// so does an empty slot.
int PrestigeReward::GetAmount() const {
    switch (rewardType) {
        case PrestigeRewardType::Resource: return productInfo.amount;
        case PrestigeRewardType::Bucks: return bucksAmount;
        case PrestigeRewardType::Tile: return tileAmount;
        case PrestigeRewardType::Capacity: return capacityAmount;
        default: return 1;
    }
}

// Empty for kinds other than Resource, so a caller must be ready for a blank key.
std::string PrestigeReward::GetResourceKey() const {
    return rewardType == PrestigeRewardType::Resource ? productInfo.productKey : std::string();
}

// Needs the home item data to be loaded. Without it, with an item that is no decoration, or with a
// decoration that has no context key, the result is empty, and PrestigeRewardUnit::ShowContextMenu
// then opens no bubble.
std::string PrestigeReward::GetBuildingContext() const {
    const Asset<HomeDecorationData> decoration = _homeItemData.As<HomeDecorationData>();
    return decoration && !decoration->PrestigeContext().empty() ? Localize(decoration->PrestigeContext())
                                                                : std::string{};
}

// The title comes through the callback because a product or skill may have to be fetched first;
// the other kinds answer before this method returns. Some paths never answer, so a view that is
// reused can't count on the callback to clear its old text.
void PrestigeReward::GetRewardTitle(Action<std::string> callback) const {
    switch (rewardType) {
        case PrestigeRewardType::Building:
            // A building whose home item data isn't loaded gives no answer at all, while Blueprint
            // and Capacity below answer with an empty title.
            if (_homeItemData) callback(_homeItemData->Title());
            return;
        case PrestigeRewardType::Resource:
            return LoadProduct(Forward<Asset<ProductData>>([callback](Asset<ProductData> product) {
                // Both the product and its resource data are needed for the title; if either is
                // missing, the callback isn't called.
                if (product && product->resourceData) callback(Localize(product->resourceData->title));
            }));
        // Tool and armour upgrades share the title of Bucks, which matches SetAmountString, where
        // they appear as a number of tickets with the Bucks picture.
        case PrestigeRewardType::Bucks:
        case PrestigeRewardType::ToolUpgrade:
        case PrestigeRewardType::ArmorUpgrade: return callback(Localize("rewardTickets"));
        case PrestigeRewardType::Skill:
            return AssetManager::Repositories().prestigeSkill->GetTitle(prestigeSkillKey, callback);
        case PrestigeRewardType::RefineryUpgrade: return callback(Localize("refineries"));
        case PrestigeRewardType::Skin: return callback(Localize("character"));
        case PrestigeRewardType::Tile: return callback(Localize("tile"));
        case PrestigeRewardType::Blueprint:
        case PrestigeRewardType::Capacity: return callback(_homeItemData ? _homeItemData->Title() : std::string{});
        // An empty slot clears what a reused view showed before.
        case PrestigeRewardType::None: return callback({});
        default: return;
    }
}

// Unlike GetRewardTitle, no kind is left without a path to the callback: those without a text of
// their own, such as Resource, Bucks or Skin, get the general "rewardClaimed" line.
void PrestigeReward::GetRewardDescription(Action<std::string> callback) const {
    switch (rewardType) {
        case PrestigeRewardType::Building: return callback(Localize("buildingUnlocked"));
        case PrestigeRewardType::Skill:
            return AssetManager::Repositories().prestigeSkill->GetDescription(prestigeSkillKey, callback);
        case PrestigeRewardType::RefineryUpgrade: return callback(Localize("prestigeRefineryDesc"));
        case PrestigeRewardType::Tile: return callback(Localize("prestigeTilesAddedDescr"));
        case PrestigeRewardType::Blueprint: return callback(Localize("prestigeBlueprintUnlockedDescr"));
        case PrestigeRewardType::Capacity: return callback(Localize("prestigeCapacityIncreasedDescr"));
        default: return callback(Localize("rewardClaimed"));
    }
}

// Gives the short text that PrestigeRewardUnit puts on its label when it was set up with a blank
// description. For a building the home item data must be loaded before the call, or the callback
// stays silent.
void PrestigeReward::GetDescription(Action<std::string> callback) const {
    switch (rewardType) {
        case PrestigeRewardType::Building:
            if (_homeItemData) callback(_homeItemData->Title());
            return;
        case PrestigeRewardType::Resource:
            // Rounding down keeps a shortened number from reading higher than the amount the
            // player receives.
            return callback(MathExt::GetNumberWithSuffix(productInfo.amount, 1, false, -1, false, RoundingType::Down));
        case PrestigeRewardType::Bucks: return callback(std::to_string(bucksAmount));
        case PrestigeRewardType::Skill: {
            const std::string key = prestigeSkillKey;
            return AssetManager::Repositories().prestigeSkill->Get(
                key, Forward<Shared<PrestigeSkillEntity>>([callback](Shared<PrestigeSkillEntity> skill) {
                    // The shown value as it stands: a flat 2.5 reads +2.5, not +2.
                    const bool percentage = skill->ValueType() == ::Core::ValueType::Percentage;
                    // A value of 15 reads "+15%" for a percentage skill and "+15" for a flat one.
                    callback(Format(percentage ? "+{0}%" : "+{0}", skill->FormattedValue()));
                }));
        }
        case PrestigeRewardType::ToolUpgrade:
        case PrestigeRewardType::ArmorUpgrade: return callback("+1 " + Localize("lvl"));
        case PrestigeRewardType::RefineryUpgrade: return callback(PlusPercent(speedUpgradeValue));
        case PrestigeRewardType::Tile: return callback(Plus(tileAmount));
        case PrestigeRewardType::Capacity: return callback(Plus(capacityAmount));
        // Blueprint, Skin and None have no short text. The empty string makes PrestigeRewardUnit
        // hide its description.
        default: return callback({});
    }
}

// Hands over the amount and its picture in one call, so a view never shows one without having been
// told about the other. A null sprite means that the text stands alone, as for tiles, capacity and
// refinery upgrades.
void PrestigeReward::SetAmountString(Action<std::string, Asset<Sprite>> callback) const {
    // The table can be null, so each use below tests it and falls back to a null sprite or to 0.
    const auto* data = RewardsTable();
    switch (rewardType) {
        case PrestigeRewardType::Resource: {
            // Copied into the callbacks, which may run after this method has returned and so don't
            // reach back into the reward.
            const int amount = productInfo.amount;
            return LoadProduct(Forward<Asset<ProductData>>([callback, amount](Asset<ProductData> product) {
                if (!product) return;
                // Two steps follow each other: the product is loaded first, then its sprite. The
                // caller hears nothing until the second one answers, and nothing at all when the
                // product is missing.
                product->GetSprite(Forward<Asset<Sprite>>([callback, amount](Asset<Sprite> sprite) {
                    callback(MathExt::GetNumberWithSuffix(amount, 1, false, -1, false, RoundingType::Down), sprite);
                }));
            }));
        }
        case PrestigeRewardType::Bucks:
            return callback(std::to_string(bucksAmount), data ? data->BucksSprite() : nullptr);
        case PrestigeRewardType::Skill:
            return AssetManager::Repositories().prestigeSkill->GetAmount(prestigeSkillKey, callback);
        case PrestigeRewardType::ToolUpgrade:
        case PrestigeRewardType::ArmorUpgrade:
            // An upgrade is shown as the tickets paid per redundant piece of gear, not as the "+1"
            // level that GetDescription gives for the same kinds.
            return callback(std::to_string(data ? data->TicketsPerRedundantGear() : 0),
                            data ? data->BucksSprite() : nullptr);
        case PrestigeRewardType::RefineryUpgrade: return callback(PlusPercent(speedUpgradeValue), nullptr);
        case PrestigeRewardType::Tile: return callback(Plus(tileAmount), nullptr);
        case PrestigeRewardType::Capacity: return callback(Plus(capacityAmount), nullptr);
        // Building, Blueprint, Skin and None have no amount to show, so the callback isn't called
        // for them.
        default: return;
    }
}

// Follows the kind to the place its picture lives: the product, the skill repository, the rewards
// table, the character or the home item. Where table, character or home item is missing the answer
// is a null sprite, which PrestigeRewardUnit::ShowIcon turns into a hidden icon.
void PrestigeReward::SetSprite(Action<Asset<Sprite>> callback) const {
    const auto* data = RewardsTable();
    switch (rewardType) {
        case PrestigeRewardType::Resource:
            return LoadProduct(Forward<Asset<ProductData>>([callback](Asset<ProductData> product) {
                // A missing product gives no answer, so the view keeps the picture it had.
                if (product) product->GetSprite(callback);
            }));
        case PrestigeRewardType::Bucks: return callback(data ? data->BucksSprite() : nullptr);
        case PrestigeRewardType::Skill:
            return AssetManager::Repositories().prestigeSkill->GetSprite(prestigeSkillKey, callback);
        case PrestigeRewardType::ToolUpgrade: return callback(data ? data->ToolUpgradeSprite() : nullptr);
        case PrestigeRewardType::ArmorUpgrade: return callback(data ? data->ArmorUpgradeSprite() : nullptr);
        case PrestigeRewardType::RefineryUpgrade: return callback(data ? data->RefineryIcon() : nullptr);
        case PrestigeRewardType::Skin: return callback(characterData ? characterData->characterSprite : nullptr);
        case PrestigeRewardType::Tile: return callback(data ? data->TileIcon() : nullptr);
        case PrestigeRewardType::Building:
        case PrestigeRewardType::Blueprint:
        // These three kinds depend on the home item data, which PrestigeRewardUnit loads before it
        // first draws.
        case PrestigeRewardType::Capacity: return callback(_homeItemData ? _homeItemData->GetSprite() : nullptr);
        case PrestigeRewardType::None: return callback(nullptr);
        default: return;
    }
}

// Only Resource and Bucks have a separate picture for offers; other kinds fall back to SetSprite
// and look the same in both places.
void PrestigeReward::SetOfferSprite(Action<Asset<Sprite>> callback) const {
    const auto* data = RewardsTable();
    switch (rewardType) {
        case PrestigeRewardType::Resource:
            return LoadProduct(Forward<Asset<ProductData>>([callback](Asset<ProductData> product) {
                // The offer picture hangs on the resource data, not on the product, so both must
                // be present before it can be requested.
                if (!product || !product->resourceData) return;
                product->resourceData->LoadOfferSprite(callback);
            }));
        case PrestigeRewardType::Bucks: return callback(data ? data->BucksOfferSprite() : nullptr);
        default: return SetSprite(callback);
    }
}
