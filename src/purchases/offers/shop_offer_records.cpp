// The offer records sold for advertisements, soft currency or tickets: advertisement rewards, coin packs, daily
// offers and equipment upgrades.

#include "purchases/offers/shop_offer_records.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "characters/config/character_data.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/player_inventory.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/math/scalar.h"
#include "engine/render/sprite.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/random_choice.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "platform/texts/texts.h"
#include "purchases/offers/remote_lists.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/tool_repository.h"

REGISTER_ASSET(AdRewardData);
REGISTER_ASSET(CoinOfferData);
REGISTER_ASSET(DailyOfferData);
REGISTER_ASSET(EquipmentUpgradeOfferData);

namespace {

constexpr const char* TICKET_ATLAS = "SpriteAssets/UI/Ticket.asset";
constexpr const char* TICKET_TAG = "<sprite=\"Ticket\" index=0>";

// Without a LevelManager there is no level to name and the result is an empty string.
// GetMaxRewardAmount and DailyOfferData::IsRewardEligible compare this id with the ids of their
// own level records.
std::string LastUnlockedLevelId() {
    return LevelManager::I ? LevelManager::I->GetLastUnlockedLevelId() : std::string();
}

/// Loads an atlas of inline icons, then hands over the text.
void AfterAtlas(const std::string& atlas, std::string text, const Action<std::string>& callback) {
    // The loaded atlas itself is not used; the load only has to finish before text with an icon
    // tag is shown. Callback and text are captured by copy because the load may end after this
    // function has returned.
    AssetManager::LoadSpriteAsset(
        atlas, Action<Asset<SpriteAsset>>::Unowned([callback, text](const Asset<SpriteAsset>&) { callback(text); }));
}

// The path here and the tag in ResourceTag are built from the same spriteAsset and have to stay in
// step. A spriteAsset of Wood loads SpriteAssets/LevelResources/Wood.asset, and the tag then
// refers to Wood.
std::string ResourceAtlas(const ResourceData& resource) {
    return "SpriteAssets/LevelResources/" + resource.spriteAsset + ".asset";
}

std::string ResourceTag(const ResourceData& resource) {
    return "<sprite=\"" + resource.spriteAsset + "\" index=0>";
}

// ToolOf and ArmorOf share no upgrade type, so at most one of them gives a value. A new
// UpgradeType falls to the default in both and is treated as neither tool nor armour until it gets
// a case.
std::optional<ToolType> ToolOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::Axe: return ToolType::Axe;
        case UpgradeType::Pickaxe: return ToolType::Pickaxe;
        case UpgradeType::Sword: return ToolType::Sword;
        default: return std::nullopt;
    }
}

std::optional<ArmorType> ArmorOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::Chestplate: return ArmorType::Chestplate;
        case UpgradeType::Helmet: return ArmorType::Helmet;
        default: return std::nullopt;
    }
}

/// A remote coefficient can make the product as large as it likes; the amount stops at the integer's range.
int Rounded(float value) {
    return Math::RoundToInt(value);
}

}  // namespace

void AdRewardData::PlanetAdRewardData::Describe(Fields& fields) {
    fields("levelRecord", levelRecord);
    fields("rewardAmount", rewardAmount);
}

// Several entries may name the same level, and the largest amount wins: entries of 50 and 80 for
// the last unlocked level give 80, whatever their order. Entries of other levels are passed over.
int AdRewardData::GetMaxRewardAmount() const {
    const std::string last = LastUnlockedLevelId();
    int best = 0;
    bool found = false;
    for (const PlanetAdRewardData& planet : planetAdRewardData) {
        // The null test has to come first, since the id is read through the record.
        if (!planet.levelRecord || planet.levelRecord->id != last) continue;
        // The first match replaces the starting 0 instead of competing with it, so a single entry
        // of -5 would come back as -5 and not as 0.
        best = found ? std::max(best, planet.rewardAmount) : planet.rewardAmount;
        found = true;
    }
    // No entry of the last unlocked level gives nothing.
    return best;
}

ResourceType AdRewardData::RewardResourceType() const {
    return rewardResourceData ? rewardResourceData->type : ResourceType::None;
}

void AdRewardData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    switch (rewardType) {
        case AdRewardType::Resource:
            // The callback is moved into the load, so nothing after this line may use it; the
            // return makes sure of that. Each case hands over one answer, null when its record is
            // missing.
            if (rewardResourceData) return rewardResourceData->LoadSprite(std::move(callback));
            return callback(nullptr);
        case AdRewardType::Ticket: return callback(ticketSprite);
        case AdRewardType::Skin: return callback(rewardCharacterData ? rewardCharacterData->characterSprite : nullptr);
    }
}

void AdRewardData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

// The amount shown is the one for the last unlocked level, so the text changes as the player
// advances.
void AdRewardData::GetPriceString(Action<std::string> callback) const {
    const std::string amount = MathExt::FormatNumber(GetMaxRewardAmount(), RoundingType::Down);
    switch (rewardType) {
        case AdRewardType::Resource:
            // Without a resource record there is neither an atlas to load nor a tag to add, so the
            // bare number is shown.
            if (!rewardResourceData) return callback(amount);
            return AfterAtlas(ResourceAtlas(*rewardResourceData), amount + ResourceTag(*rewardResourceData), callback);
        case AdRewardType::Ticket: return AfterAtlas(TICKET_ATLAS, amount + TICKET_TAG, callback);
        // A skin is a single item with no amount, hence the empty text.
        case AdRewardType::Skin: return callback({});
    }
}

// A skin is offered until its character is unlocked. Other rewards depend on a level being
// unlocked, and there only the first planet entry counts; the later entries matter for the amount
// alone.
bool AdRewardData::IsRewardEligible() const {
    if (rewardType == AdRewardType::Skin) {
        return rewardCharacterData && !SaveManager::I->Skins()->CharacterUnlocked(rewardCharacterData->key);
    }
    if (planetAdRewardData.empty() || !planetAdRewardData.front().levelRecord) return false;
    // The level record carries the repository's id while the save is asked by saveId, so the level
    // is looked up to get from one to the other. An id that the repository does not know makes the
    // reward ineligible.
    const auto level = AssetManager::Repositories().levelRepository->Get(planetAdRewardData.front().levelRecord->id);
    return level && SaveManager::I->Game()->LevelUnlocked(level->saveId);
}

void AdRewardData::Describe(Fields& fields) {
    fields("id", id);
    fields("rewardOfferType", rewardOfferType);
    fields("rewardType", rewardType);
    fields("rewardTitle", rewardTitle);
    fields.Optional("rewardCharacterData", rewardCharacterData);
    fields.Optional("rewardResourceData", rewardResourceData);
    fields.Optional("ticketSprite", ticketSprite);
    fields.Optional("particleSprite", particleSprite);
    fields("planetAdRewardData", planetAdRewardData);
}

// The authored values are copied into private fields and never overwritten, so this can run again
// with a new remote list. Until it has run, the amount and the price both read as 0.
void CoinOfferData::Initialize() {
    _rewardAmount = reward.amount;
    _price = price;
    // The numeric value of offerType is the place in the remote list, so reordering CoinOfferType
    // would shift the amounts between packs. With an authored amount of 100 and a remote entry of
    // 150 the pack gives 150; without an entry it gives 100. The price has no remote counterpart
    // here.
    if (const auto remote =
            RemoteListEntry("coinOfferAmounts", Remotes::Config().coinOfferAmounts, static_cast<int>(offerType))) {
        _rewardAmount = *remote;
    }
    // Two loads run in a chain, because the particle sprite is asked of the resource record.
    // RewardResourceData and ParticleSprite may still be null after Initialize returns.
    AssetManager::Assets().LoadResourceData(
        reward.resourceType,
        {this, [this](const Asset<ResourceData>& data) {
             _resourceData = data;
             // A missing record is stored as null, and the particle sprite stays as it was.
             if (!data) return;
             data->LoadParticleSprite({this, [this](const Asset<Sprite>& sprite) { _particleSprite = sprite; }});
         }});
}

void CoinOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    callback(rewardIcon);
}

void CoinOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

void CoinOfferData::GetPriceString(Action<std::string> callback) const {
    // This is the price copied by Initialize, not the authored field, so Initialize has to run
    // before the text is asked for.
    const std::string shown = MathExt::FormatNumber(_price, RoundingType::Down);
    switch (purchaseType) {
        case CoinPurchaseType::Free: return callback(Localize("free"));
        case CoinPurchaseType::Tickets:
            return AfterAtlas(TICKET_ATLAS, std::string(TICKET_TAG) + " " + shown, callback);
        case CoinPurchaseType::Resource:
            // The text falls back to the plain number when no price resource is set, as there is
            // no icon to load.
            if (!priceResource) return callback(shown);
            return AfterAtlas(ResourceAtlas(*priceResource), ResourceTag(*priceResource) + " " + shown, callback);
    }
}

void CoinOfferData::Describe(Fields& fields) {
    fields("reward", reward);
    fields("purchaseType", purchaseType);
    fields.Optional("priceResource", priceResource);
    fields("price", price);
    fields("offerType", offerType);
    fields.Optional("rewardIcon", rewardIcon);
}

// First the kind of reward is drawn, then the resource to pay with, and last the reward itself,
// which depends on both. Prices and resource rewards scale with the offer's difficulty and the
// planet's rate for the resource; ticket and token rewards are fixed amounts.
void DailyOfferData::GenerateReward(Action<> callback) const {
    // A resource is always among the kinds, so the draw below never faces an empty list.
    std::vector<DailyRewardType> kinds{DailyRewardType::Resource};
    if (canBeTicket) kinds.push_back(DailyRewardType::Ticket);
    if (canBeToken) kinds.push_back(DailyRewardType::Token);
    const DailyRewardType kind = CollectionExt::GetRandomElement(kinds);
    // An empty price list gives null, which becomes ResourceType::None below.
    const Asset<ResourceData> priceResource = CollectionExt::GetRandomOrValue(priceResourceData, nullptr);
    const auto& config = Remotes::Config();
    // The coefficient is picked by position, so OfferValue has to keep the order free, easy,
    // medium, hard, counted from 0. A value outside the four makes at() throw rather than read
    // past the array.
    const float coefficient =
        std::array{config.dailyOfferFree, config.dailyOfferEasy, config.dailyOfferMedium, config.dailyOfferHard}.at(
            static_cast<int>(offerValue));
    // A missing table or a resource without a row in it counts as a rate of 0, which makes the
    // amount computed from it 0 as well.
    const auto rpm = [this](ResourceType type) {
        if (!rpmData) return 0.0f;
        const auto found = std::ranges::find(rpmData->rpmValues, type, &RPMValue::resourceType);
        return found == rpmData->rpmValues.end() ? 0.0f : static_cast<float>(found->value);
    };
    const ResourceType priceType = priceResource ? priceResource->type : ResourceType::None;
    // With a coefficient of 2, a rate of 30 and a price coefficient of 0.5, the price is 2 * 30 *
    // 0.5 = 30. A free offer gets a price key and amount by the same sum; purchaseType is what
    // marks it as free.
    DailyReward reward{.rewardClaimed = false,
                       .purchaseType = offerValue == OfferValue::Free ? PurchaseType::Free : PurchaseType::Resources,
                       .offerValue = offerValue,
                       .dailyRewardType = kind,
                       .priceResourceKey = EnumName(priceType),
                       .priceAmount = Rounded(coefficient * rpm(priceType) * config.dailyOfferPriceCoefficient)};
    // The amount is the authored one; neither the difficulty coefficient nor the rate touches it.
    // The same holds for tickets, which leave rewardResourceKey at its default.
    if (kind == DailyRewardType::Token) {
        reward.rewardResourceKey = "Token";
        reward.rewardAmount = tokenRewardAmount;
    } else if (kind == DailyRewardType::Ticket) {
        reward.rewardAmount = ticketRewardAmount;
    } else {
        // The price resource is left out so that the player does not pay with the very resource
        // they receive. Null entries are dropped here too.
        std::vector<Asset<ResourceData>> others;
        for (const auto& resource : rewardResourceData) {
            if (resource && resource->type != priceType) others.push_back(resource);
        }
        // This is reached when the list is empty or holds nothing but the price resource. If Wood
        // is both the price and the only reward, the offer trades Wood for Wood.
        if (others.empty()) {
            Log::Warning(
                fmt::format("The daily offer {} has no reward resource other than its price; it draws among "
                            "all of them",
                            Name()));
            for (const auto& resource : rewardResourceData) {
                if (resource) others.push_back(resource);
            }
        }
        // The list can still be empty if there are no reward resources at all; the draw then gives
        // null, the type becomes None and EnumName stores that as the key.
        const Asset<ResourceData> chosen = CollectionExt::GetRandomOrValue(others, nullptr);
        const ResourceType rewardType = chosen ? chosen->type : ResourceType::None;
        reward.rewardResourceKey = EnumName(rewardType);
        reward.rewardAmount = Rounded(coefficient * rpm(rewardType) * config.dailyOfferRewardCoefficient);
    }
    // The offer joins the list before the callback runs, so the callee finds it as the last entry.
    SaveManager::I->Game()->DailyOffers().push_back(reward);
    callback();
}

// Only templates of the last unlocked level qualify, so those of earlier planets drop out as soon
// as the next level opens.
bool DailyOfferData::IsRewardEligible() const {
    return levelRecord && levelRecord->id == LastUnlockedLevelId();
}

// The template has no picture or price text of its own, because the reward and price are drawn in
// GenerateReward and stored in the save entry. These getters still answer at once so that no
// caller is left waiting.
void DailyOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    callback(nullptr);
}

void DailyOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

void DailyOfferData::GetPriceString(Action<std::string> callback) const {
    callback({});
}

void DailyOfferData::Describe(Fields& fields) {
    fields("offerValue", offerValue);
    fields("levelRecord", levelRecord);
    fields("canBeTicket", canBeTicket);
    fields("ticketRewardAmount", ticketRewardAmount);
    fields("canBeToken", canBeToken);
    fields("tokenRewardAmount", tokenRewardAmount);
    fields("rewardResourceData", rewardResourceData);
    fields("priceResourceData", priceResourceData);
    fields.Optional("rpmData", rpmData);
}

// The result is the level to offer next, counted from 0: nothing owned gives 0, an owned level 0
// gives 1, an owned level 2 gives 3. A type that is neither tool nor armour also gives 0.
void EquipmentUpgradeOfferData::GetEquipmentLevel(Action<int> callback) const {
    ItemSave& items = *SaveManager::I->Items();
    if (const auto tool = ToolOf(upgradeUpgradeType)) {
        items.GetToolHighestLevel(*tool, Action<Asset<ToolData>>::Unowned([callback](const Asset<ToolData>& owned) {
            callback(owned ? owned->level + 1 : 0);
        }));
    } else if (const auto armor = ArmorOf(upgradeUpgradeType)) {
        items.GetArmorHighestLevel(*armor, Action<Asset<ArmorData>>::Unowned([callback](const Asset<ArmorData>& owned) {
            callback(owned ? owned->level + 1 : 0);
        }));
    } else {
        callback(0);
    }
}

void EquipmentUpgradeOfferData::GetEquipmentMaxUpgradeLevel(Action<int> callback) const {
    const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLastUnlockedPlanetData();
    // Without planet data the maximum is 0, which caps the offered level at 0 too.
    callback(planet ? planet->GetMaxUpgradeLevel(upgradeUpgradeType) : 0);
}

// The price, the picture and the piece that is granted all go through this level, which keeps them
// in agreement. If the owned piece is level 4 and the planet's maximum is 4, then min(5, 4) = 4,
// the level already owned.
void EquipmentUpgradeOfferData::GetEquipmentCappedLevel(Action<int> callback) const {
    // The lambda holds a bare this, so the record has to stay alive until the level arrives.
    GetEquipmentLevel(Action<int>::Unowned([this, callback](int level) {
        GetEquipmentMaxUpgradeLevel(
            Action<int>::Unowned([level, callback](int most) { callback(std::min(level, most)); }));
    }));
}

void EquipmentUpgradeOfferData::GetPrice(Action<int> callback) const {
    GetEquipmentCappedLevel(Action<int>::Unowned([this, callback](int level) {
        // This test has to come before the lookup: with no prices, size() - 1 would wrap round and
        // at() would throw.
        if (levelUpgradePrice.empty()) return callback(0);
        // Levels beyond the list cost as much as its last entry. With prices 10, 20 and 30, level
        // 1 costs 20 and level 5 costs 30; a negative level would count as 0.
        callback(levelUpgradePrice.at(std::min<std::size_t>(std::max(level, 0), levelUpgradePrice.size() - 1)));
    }));
}

void EquipmentUpgradeOfferData::GetPriceString(Action<std::string> callback) const {
    GetPrice(Action<int>::Unowned(
        [callback](int price) { AfterAtlas(TICKET_ATLAS, std::to_string(price) + TICKET_TAG, callback); }));
}

// The picture is that of the piece on offer, not of the one the player wears. When its data cannot
// be found the answer is null, so the caller still gets its callback.
void EquipmentUpgradeOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    GetEquipmentCappedLevel(Action<int>::Unowned([this, callback](int level) {
        if (const auto tool = ToolOf(upgradeUpgradeType)) {
            Data::Repositories::ToolsRepository::ToolRepository::LoadToolData(
                *tool, level, Action<Asset<ToolData>>::Unowned([callback](const Asset<ToolData>& data) {
                    if (data) return data->LoadSprite(callback);
                    callback(nullptr);
                }));
        } else if (const auto armor = ArmorOf(upgradeUpgradeType)) {
            Data::Repositories::ArmorsRepository::ArmorRepository::LoadArmorData(
                *armor, level, Action<Asset<ArmorData>>::Unowned([callback](const Asset<ArmorData>& data) {
                    if (data) return data->LoadSprite(callback);
                    callback(nullptr);
                }));
        } else {
            callback(nullptr);
        }
    }));
}

void EquipmentUpgradeOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

void EquipmentUpgradeOfferData::GetUpgradeToolData(Action<Asset<ToolData>> callback) const {
    const auto tool = ToolOf(upgradeUpgradeType);
    // UpgradeEquipment counts on this silence: it asks for a tool and an armour piece, and only
    // the request that fits the upgrade type goes on.
    if (!tool) return;
    // The tool type is copied out of the optional into the lambda, since the local is gone if the
    // level arrives later.
    GetEquipmentCappedLevel(Action<int>::Unowned([tool = *tool, callback](int level) {
        Data::Repositories::ToolsRepository::ToolRepository::LoadToolData(tool, level, callback);
    }));
}

void EquipmentUpgradeOfferData::GetUpgradeArmorData(Action<Asset<ArmorData>> callback) const {
    const auto armor = ArmorOf(upgradeUpgradeType);
    if (!armor) return;
    GetEquipmentCappedLevel(Action<int>::Unowned([armor = *armor, callback](int level) {
        Data::Repositories::ArmorsRepository::ArmorRepository::LoadArmorData(armor, level, callback);
    }));
}

// Both requests are made without asking which kind this is; the one that does not fit never calls
// back. No price is taken here, so payment is up to the caller.
void EquipmentUpgradeOfferData::UpgradeEquipment() const {
    using Analytics::AnalyticsTracker;
    GetUpgradeToolData(Action<Asset<ToolData>>::Unowned([](const Asset<ToolData>& data) {
        // If no piece exists at the capped level, nothing is tracked, unlocked or equipped.
        if (!data) return;
        AnalyticsTracker::TrackToolUpgrade(data);
        AnalyticsTracker::TrackItem(data->Name(), data->type, Platform::ItemSource::SoftCurrency);
        // The save is changed first and without regard to a player, so the upgrade is kept even
        // when no player is in the scene.
        SaveManager::I->Items()->UnlockTool(data, {.equip = true, .save = true});
        // This brings a player who is already in the scene up to date at once; without one the
        // step is skipped.
        if (const Ref<Player> player = Player::Current()) player->GetPlayerInventory()->SetTool(data);
    }));
    GetUpgradeArmorData(Action<Asset<ArmorData>>::Unowned([](const Asset<ArmorData>& data) {
        // The armour half keeps the same order as the tool half: track, unlock and equip in the
        // save, then dress the current player.
        if (!data) return;
        AnalyticsTracker::TrackArmorUpgrade(data);
        AnalyticsTracker::TrackItem(data->Name(), data->type, Platform::ItemSource::SoftCurrency);
        SaveManager::I->Items()->UnlockArmor(data, {.equip = true, .save = true});
        if (const Ref<Player> player = Player::Current()) player->GetPlayerInventory()->SetArmor(data);
    }));
}

void EquipmentUpgradeOfferData::Describe(Fields& fields) {
    fields("upgradeUpgradeType", upgradeUpgradeType);
    fields("levelUpgradePrice", levelUpgradePrice);
}
