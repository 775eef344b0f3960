/*
 * Turns an authored special offer into what the player can be sold now, and pays it out once it is
 * bought. Initialize comes first: it lays the matching remote record over the authored values,
 * finds the level and fills the Available and Eligible flags, partly through look-ups that may
 * answer later. The price, ticket, reward and eligibility methods then read those results instead
 * of working them out again. Bought marks, owned gear and unlocked characters live in the shared
 * saves, which the reward methods write to. Until Initialize has run, the flags are false and the
 * resource list and level are empty.
 */
#include "purchases/offers/special_offer_data.h"
#include "foundation/utilities/developer_hook.h"

#include <algorithm>
#include <map>
#include <memory>

#include "characters/config/character_data.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/render/sprite.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "world/level/level.h"

REGISTER_ASSET(SpecialOfferData);

namespace {

/// The remote records of every special offer.
struct SpecialOffersRemote {
    void Describe(Fields& fields) { fields("r", r); }

    std::vector<SpecialOfferRemote> r;
};

// Asked on each use, so RemoteRecords notices when the text changes while the game runs.
std::string RemoteText() {
    return DeveloperHook::Tools().TableText(DeveloperTable::Offers, Remotes::Config().remoteOffers);
}

/// The remote records, read once a text; a text that is no such JSON is logged once and gives none.
const std::vector<SpecialOfferRemote>& RemoteRecords() {
    // The cache holds the last text and its records. The returned reference points into it and the
    // content is replaced when the text changes, so a caller that keeps a record must copy it, as
    // ReadRemoteRecord does.
    static std::string read;
    static std::vector<SpecialOfferRemote> records;
    static bool first = true;
    const std::string text = RemoteText();
    if (!first && text == read) return records;
    first = false;
    // Remembered before parsing, so a text that fails is not parsed and logged again on the next
    // call.
    read = text;
    // Cleared before the early returns below, so a blank or unreadable text leaves no records of
    // the previous text behind.
    records.clear();
    if (Trim(text).empty()) return records;
    Parsed<SpecialOffersRemote> parsed = Json::ReadGeneral<SpecialOffersRemote>(text);
    if (!parsed) {
        Log::Warning(
            fmt::format("The remote special offers are no such JSON ({}); the authored offers stay", parsed.error));
        return records;
    }
    records = std::move(parsed->r);
    return records;
}

bool Bought(SpecialOfferType type) {
    return SaveManager::I->Game()->GetSpecialOfferBought(type);
}

}  // namespace

void RedundantResource::Describe(Fields& fields) {
    fields("resourceTypePerRedundantGear", resourceTypePerRedundantGear);
    fields("resourceAmountPerRedundant", resourceAmountPerRedundant);
}

void SpecialOfferRemote::ResourceInfoRemote::Describe(Fields& fields) {
    fields("t", t);
    fields("a", a);
}

void SpecialOfferRemote::Describe(Fields& fields) {
    fields("n", n);
    fields("i", i);
    fields("l", l);
    fields("r", r);
    fields("o", o);
    fields("t", t);
    fields("v", v);
    fields("a", a);
    fields("s", s);
    fields("p", p);
    fields("h", h);
    fields("c", c);
    fields("e", e);
}

// The order matters: the remote record can replace the level id and switch rewards off, so it is
// read before both are worked out. It may be run again, since each step resets what it fills.
void SpecialOfferData::Initialize(Action<> onDone) {
    ReadRemoteRecord();
    // A level id in the remote record wins over the authored level. With neither, the entity stays
    // null and IsRewardEligible refuses the offer.
    const std::string levelId = _specialOfferRemote && !Trim(_specialOfferRemote->l).empty() ? _specialOfferRemote->l
                                : levelRecord                                                ? levelRecord->id
                                                                                             : std::string();
    _levelEntity = levelId.empty() ? nullptr : AssetManager::Repositories().levelRepository->Get(levelId);

    // The character flags are set before the equipment check because its last answer may call
    // onDone before CheckEquipmentRewards returns.
    CharacterRewardAvailable = characterData && RemoteSwitch(&SpecialOfferRemote::e);
    CharacterRewardEligible =
        CharacterRewardAvailable && !SaveManager::I->Skins()->CharacterUnlocked(characterData->key);

    CheckEquipmentRewards(std::move(onDone));
}

/// The remote record of the offer, with the resources it gives in place of the authored ones when it says so.
void SpecialOfferData::ReadRemoteRecord() {
    _specialOfferRemote.reset();
    _resources.clear();
    // Works on a copy, so the authored list stays intact and a repeated call starts from it
    // instead of adding to the earlier result.
    for (const ResourceInfo& resource : resources) _resources.emplace_back(resource.resourceType, resource.amount);
    const auto& records = RemoteRecords();
    const auto record = std::ranges::find(records, Name(), &SpecialOfferRemote::n);
    if (record != records.end()) {
        _specialOfferRemote = *record;
        // The record's list replaces the authored one as a whole, without merging. With o at 1 and
        // an empty r the offer gives no resources; with o at 0 the authored ones stay.
        if (record->o >= 1) {
            _resources.clear();
            for (const auto& entry : record->r) {
                // The number comes from remote text and may match no enumerator, so it is checked
                // before use. A bad entry is skipped and the rest of the list still counts.
                const auto type = static_cast<ResourceType>(entry.t);
                if (!EnumDefined(type) || type == ResourceType::None) {
                    Log::Warning(fmt::format("The remote offer {} names the unknown resource {}; it is left out",
                                             Name(), entry.t));
                    continue;
                }
                _resources.emplace_back(type, entry.a);
            }
        }
    }
}

bool SpecialOfferData::RemoteSwitch(int SpecialOfferRemote::* field) const {
    // The member pointer lets one test serve every switch. With a record, the field must be 1 or
    // more; the switches start at 0 in the struct.
    return !_specialOfferRemote || (*_specialOfferRemote).*field >= 1;
}

void SpecialOfferData::CheckEquipmentRewards(Action<> onDone) {
    // Five look-ups, each answering once, whether the item save answers at once or later.
    const auto remaining = std::make_shared<int>(5);
    // Copies of this lambda share one counter through the pointer, so it runs from 5 to 0 across
    // all the look-ups and the answer that reaches 0 calls onDone.
    const auto step = [remaining, onDone] {
        if (--*remaining == 0) onDone();
    };
    ItemSave& items = *SaveManager::I->Items();
    const auto tool = [&](const Asset<ToolData>& offered, int SpecialOfferRemote::* field, bool& available,
                          bool& eligible) {
        available = offered && RemoteSwitch(field);
        // Reset first, so a result from an earlier run does not survive when the piece is no
        // longer offered.
        eligible = false;
        // A piece that is not offered still counts as an answer; without this step the counter
        // would never reach 0.
        if (!available) return step();
        items.GetToolHighestLevel(
            offered->type, Action<Asset<ToolData>>::Unowned([&eligible, offered, step](const Asset<ToolData>& owned) {
                // Owning none, or a lower level, makes the piece useful: owned 3 against offered 4
                // is eligible, owned 4 against offered 4 is not. The flag is a member captured by
                // reference, so this object must still exist when the answer comes.
                eligible = !owned || owned->level < offered->level;
                step();
            }));
    };
    const auto armor = [&](const Asset<ArmorData>& offered, int SpecialOfferRemote::* field, bool& available,
                           bool& eligible) {
        available = offered && RemoteSwitch(field);
        eligible = false;
        if (!available) return step();
        items.GetArmorHighestLevel(
            offered->type, Action<Asset<ArmorData>>::Unowned([&eligible, offered, step](const Asset<ArmorData>& owned) {
                eligible = !owned || owned->level < offered->level;
                step();
            }));
    };
    // The number of calls here must match the starting count of the shared counter. Adding a piece
    // of gear means raising both.
    tool(axeData, &SpecialOfferRemote::a, AxeRewardAvailable, AxeRewardEligible);
    tool(swordData, &SpecialOfferRemote::s, SwordRewardAvailable, SwordRewardEligible);
    tool(pickaxeData, &SpecialOfferRemote::p, PickaxeRewardAvailable, PickaxeRewardEligible);
    armor(helmetData, &SpecialOfferRemote::h, HelmetRewardAvailable, HelmetRewardEligible);
    armor(chestplateData, &SpecialOfferRemote::c, ChestplateRewardAvailable, ChestplateRewardEligible);
}

std::string SpecialOfferData::InAppPurchaseId() const {
    // Trim serves just the blank test, so an id of spaces falls through to the next source, while
    // a chosen id is returned as written.
    if (_specialOfferRemote && !Trim(_specialOfferRemote->i).empty()) return _specialOfferRemote->i;
    if (!Trim(multipurposeInAppPurchaseId).empty()) return multipurposeInAppPurchaseId;
    return AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(offerTier);
}

int SpecialOfferData::TicketsInitially() const {
    // The remote count applies when v is above 0, even if it is zero: v 1 with t 0 gives 0
    // tickets, while v 0 gives the authored number.
    return _specialOfferRemote && _specialOfferRemote->v > 0 ? _specialOfferRemote->t : ticketsInitially;
}

// Unlocks each available piece, even one the player has no use for; eligibility decides whether it
// is also equipped. The flags are those of the last Initialize, so a purchase made since then is
// not reflected in them.
void SpecialOfferData::GearReward() const {
    ItemSave& items = *SaveManager::I->Items();
    if (AxeRewardAvailable) items.UnlockTool(axeData, {.equip = AxeRewardEligible, .save = true, .spawn = true});
    if (SwordRewardAvailable) items.UnlockTool(swordData, {.equip = SwordRewardEligible, .save = true, .spawn = true});
    if (PickaxeRewardAvailable)
        items.UnlockTool(pickaxeData, {.equip = PickaxeRewardEligible, .save = true, .spawn = true});
    if (HelmetRewardAvailable)
        items.UnlockArmor(helmetData, {.equip = HelmetRewardEligible, .save = true, .spawn = true});
    if (ChestplateRewardAvailable)
        items.UnlockArmor(chestplateData, {.equip = ChestplateRewardEligible, .save = true, .spawn = true});
    // The unlocked state is asked again here, since the character may have been unlocked after the
    // flags were set.
    if (CharacterRewardAvailable && !SaveManager::I->Skins()->CharacterUnlocked(characterData->key)) {
        SaveManager::I->Skins()->UnlockCharacter(characterData->key, CharacterRewardEligible, true);
    }
}

// Pays the list left by ReadRemoteRecord, not the authored one. Each resource is reported to
// analytics twice under differently spelled labels, and the save is written once after the loop.
void SpecialOfferData::ResourceReward() const {
    ResourceSave& save = *SaveManager::I->Resources();
    const std::string tier = EnumName(offerTier);
    for (const ResourceInfo& resource : _resources) {
        Analytics::AnalyticsTracker::TrackSoftIncome(resource.resourceType, resource.amount, "Special Offer: " + tier);
        Analytics::AnalyticsTracker::TrackResourceMovement(resource.resourceType, resource.amount,
                                                           "SpecialOffer" + tier);
        save.AddResource(resource.resourceType, resource.amount, {.refresh = true});
    }
    save.Save(true);
}

// Unlike GearReward, it does not look at whether the character is already unlocked, and it also
// puts the character on in the current level.
void SpecialOfferData::CharacterReward() const {
    if (!CharacterRewardAvailable) return;
    SkinSave& skins = *SaveManager::I->Skins();
    skins.UnlockCharacter(characterData->key, true, true);
    Player::WearInCurrentLevel(characterData->key);
    skins.Save(true);
}

bool SpecialOfferData::AvailableOnLastUnlockedLevel() const {
    // Without a level entity or a level manager the answer is false.
    return _levelEntity && LevelManager::I && _levelEntity->id == LevelManager::I->GetLastUnlockedLevelId();
}

// Carries a purchase over from an older tier to its shop counterpart. Although const, it can write
// to the game save.
void SpecialOfferData::CompareNewPacks() const {
    using enum SpecialOfferType;
    static const std::map<SpecialOfferType, SpecialOfferType> OLDER{
        {ShopCharacterBearbarian, Bearbarian},
        {ShopCharacterWizard, Wizard},
        {ShopCharacterDiver, Diver},
        {ShopCharacterJurassic, Jurassic},
        {ShopCharacterNinja, Ninja},
        {ShopCharacterLazyPanda, LazyPanda},
        {ShopCharacterRobo, Robo},
        {ShopCharacterDevil, CharacterDevil},
        {ShopCharacterAngel, CharacterAngel},
        {ShopCharacterMiner, CharacterMiner},
        {ShopCharacterGoblin, CharacterGoblin},
        {ShopCharacterDoctor, CharacterDoctor},
        {ShopCharacterRacoon, CharacterRacoon},
        {ShopCharacterWerewolf, CharacterWerewolf},
    };
    // With offerTier ShopCharacterWizard and Wizard already bought, ShopCharacterWizard is marked
    // as bought too. A tier missing from the map is left alone.
    const auto older = OLDER.find(offerTier);
    if (older != OLDER.end() && Bought(older->second)) SaveManager::I->Game()->AddSpecialOfferBought(offerTier);
}

bool SpecialOfferData::IsRewardEligible() const {
    // Runs before the bought test, which would otherwise miss a mark carried over from the older
    // tier.
    CompareNewPacks();
    if (Bought(offerTier)) return false;
    // An offer whose level names no level is never shown.
    if (!_levelEntity) return false;
    if (characterData) {
        if (SaveManager::I->Skins()->CharacterUnlocked(characterData->key)) return false;
        // A character offer stays open for as long as its level is unlocked, whereas a pack
        // without a character needs its level to be the last unlocked one and goes away as the
        // player moves on.
        return SaveManager::I->Game()->LevelUnlocked(_levelEntity->saveId);
    }
    return AvailableOnLastUnlockedLevel();
}

// Answers at once; a character's own sprite takes precedence over the offer's.
void SpecialOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    callback(characterData ? characterData->characterSprite : offerSpite);
}

// Loads may finish in any order, so each sprite goes into the slot of its resource and the
// callback gets the full list after the last one. With no resources the callback is not called.
void SpecialOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    if (_resources.empty()) return;
    const auto sprites = std::make_shared<std::vector<Asset<Sprite>>>(_resources.size());
    const auto remaining = std::make_shared<std::size_t>(_resources.size());
    for (std::size_t k = 0; k < _resources.size(); ++k) {
        AssetManager::Assets().LoadResourceData(
            _resources[k].resourceType,
            Action<Asset<ResourceData>>::Unowned([sprites, remaining, k, callback](const Asset<ResourceData>& data) {
                const auto store =
                    Action<Asset<Sprite>>::Unowned([sprites, remaining, k, callback](const Asset<Sprite>& sprite) {
                        sprites->at(k) = sprite;
                        if (--*remaining == 0) callback(*sprites);
                    });
                if (data) {
                    data->LoadOfferSprite(store);
                } else {
                    // Missing data still stores a null sprite, so the count reaches 0 and the
                    // slots keep matching the resources.
                    store(nullptr);
                }
            }));
    }
}

void SpecialOfferData::GetPriceString(Action<std::string> callback) const {
    const std::string id = InAppPurchaseId();
    // A blank product id gives an empty price without asking the store.
    callback(Trim(id).empty() ? std::string() : GamePurchaser::GetPrice(id));
}

void SpecialOfferData::Describe(Fields& fields) {
    fields("offerTier", offerTier);
    fields("multipurposeInAppPurchaseId", multipurposeInAppPurchaseId);
    fields("title", title);
    fields("ticketsInitially", ticketsInitially);
    fields("ticketsPerRedundantGear", ticketsPerRedundantGear);
    fields.Optional("levelRecord", levelRecord);
    fields("resourcePerRedundantGear", resourcePerRedundantGear);
    fields.Optional("buttonSprite", buttonSprite);
    fields.Optional("offerSpite", offerSpite);
    fields.Optional("chestContent", chestContent);
    fields("resources", resources);
    fields.Optional("axeData", axeData);
    fields.Optional("swordData", swordData);
    fields.Optional("pickaxeData", pickaxeData);
    fields.Optional("helmetData", helmetData);
    fields.Optional("chestplateData", chestplateData);
    fields.Optional("characterData", characterData);
    fields("offerTime", offerTime);
    fields("offerAmount", offerAmount);
    fields("localizationKey", localizationKey);
    // These flags are results of CheckEquipmentRewards, not authored values, so they go through
    // Inspect instead of being listed as ordinary fields.
    fields.Inspect("AxeRewardEligible", AxeRewardEligible);
    fields.Inspect("SwordRewardEligible", SwordRewardEligible);
    fields.Inspect("PickaxeRewardEligible", PickaxeRewardEligible);
}
