/*
 * Answers questions about the shop's records: which offer has a type, which type a store product
 * id stands for, and what a purchased id grants. Ids turn into types through the dictionaries of
 * `inAppPurchasesData`, and types turn into records by a search of the lists that `Describe`
 * names, so a grant runs from id to type to record to reward. The VIP values and the
 * single-resource offers are different: they are working lists built at start-up, and their
 * lookups find nothing useful before that. The lookups leave the shop unchanged, while the reward
 * methods change the player's saves or hand over to the offer record.
 */
#include "purchases/store/shop_data.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "home/offers/home_planet_offer_data.h"
#include "persistence/records/game_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/combo_offer_data.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/in_app_purchases_data.h"
#include "refining/traders/resource_goods_data.h"
#include "season_events/catalogue/season_event_limited_offer_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/shop_repositories.h"
#include "world/planet/planet.h"

REGISTER_ASSET(ShopData);

namespace {

// A linear search in list order, so of two records with the same key the earlier one wins. `field`
// goes through `std::invoke`, which lets callers pass a pointer to a data member such as
// `&TokenOfferData::offerType`.
template <class Record, class Key, class Field>
Asset<Record> FirstOf(const std::vector<Asset<Record>>& list, Key key, Field field) {
    // The null test must stay in front of the comparison, as `field` is applied to the
    // dereferenced record. An empty slot in a list is thus passed over.
    const auto found = std::ranges::find_if(
        list, [&](const Asset<Record>& record) { return record && std::invoke(field, *record) == key; });
    return found == list.end() ? nullptr : *found;
}

// With `discounted` set, an id also counts when it is the `discountedId` of a product that is
// filed under another key. That second test walks the whole dictionary, since the discounted ids
// are not keys.
template <class TEnum>
bool InDictionary(const InAppPurchasesData::Dictionary<TEnum>& dictionary, std::string_view id, bool discounted) {
    // An empty id has to be refused first: it would equal the `discountedId` of a product that has
    // none set.
    if (id.empty()) return false;
    if (dictionary.contains(id)) return true;
    return discounted &&
           std::ranges::any_of(dictionary, [id](const auto& entry) { return entry.second->discountedId == id; });
}

// Turns a product id into its offer type, with `none` for an id that is not found. The
// `discounted` flag has to be the same here as in the `InDictionary` call for that dictionary, or
// an id could pass the test and still come back as `none`.
template <class TEnum>
TEnum TypeOf(const InAppPurchasesData::Dictionary<TEnum>& dictionary, std::string_view id, bool discounted,
             TEnum none) {
    // A full key match beats a discounted one. If an id were the key of one product and the
    // `discountedId` of another, the product with the key would give the type.
    if (const auto found = dictionary.find(id); found != dictionary.end()) return found->second->offerType;
    if (discounted && !id.empty()) {
        for (const auto& [key, product] : dictionary) {
            if (product->discountedId == id) return product->offerType;
        }
    }
    return none;
}

}  // namespace

float VipRefinerySpeedModifier() {
    // The catalogue test comes first because `IAPShop()` is used right after it. The VIP list is
    // filled by `ParseVipData`, so an empty list means a neutral factor of 1.
    if (!AssetManager::HasIAPShop() || AssetManager::IAPShop().VipDatas().empty()) return 1;
    const float modifier = AssetManager::IAPShop().VipDatas().front().refinerySpeedModifier;
    // Callers divide by this, so zero and negative values must not get through. A modifier of 2
    // halves a duration and 0 is answered with 1. Whether VIP is running is not looked at here.
    return modifier > 0 ? modifier : 1;
}

// The grades are optional, so a pack may come without some of them. Code that reads a pack has to
// test the grade for null, as `GetResourcesPacksByBasicType` does.
void OfferSwitchData::Describe(Fields& fields) {
    fields.Optional("basic", basic);
    fields.Optional("premium", premium);
    fields.Optional("legendary", legendary);
}

void RegularResourceOffer::Describe(Fields& fields) {
    fields("mainOffer", mainOffer);
    fields("freeResourceType", freeResourceType);
    fields("freeResourceAmount", freeResourceAmount);
}

// `ParseVipData` fills these same members, one record for each VIP product, and sets `type` last.
void VipData::Describe(Fields& fields) {
    fields("ticketAmount", ticketAmount);
    fields("tokenAmount", tokenAmount);
    fields("goldToolCooldown", goldToolCooldown);
    fields("plankAmount", plankAmount);
    fields("steelAmount", steelAmount);
    fields("puffinTreeAmount", puffinTreeAmount);
    fields("gradientCrystalAmount", gradientCrystalAmount);
    fields("firefliesAmount", firefliesAmount);
    fields("refinerySpeedModifier", refinerySpeedModifier);
    fields("type", type);
}

void SingleResourceOfferMultiplier::Describe(Fields& fields) {
    fields("resourceType", resourceType);
    fields("value", value);
}

void SingleResourceOffer::Describe(Fields& fields) {
    fields("offerData", offerData);
    fields("multipliers", multipliers);
}

// The lookups by type from here to the upgrade offers differ in the list they search and the
// member they compare. All of them give null when no record has the type, so the result needs a
// test before use.
Asset<TokenOfferData> ShopData::GetTokenOfferByType(TokenOfferType type) const {
    return FirstOf(tokenOfferData, type, &TokenOfferData::offerType);
}

Asset<TicketOfferData> ShopData::GetTicketOfferByType(RewardTicketPackType type) const {
    return FirstOf(rewardTicketOffers, type, &TicketOfferData::type);
}

// Bucks packs share the record class and the enum of the ticket packs, so the list is the sole
// thing that tells them apart. The same `type` can give one record here and another from
// `GetTicketOfferByType`.
Asset<TicketOfferData> ShopData::GetBucksOfferByType(RewardTicketPackType type) const {
    return FirstOf(bucksOffers, type, &TicketOfferData::type);
}

Asset<CoinOfferData> ShopData::GetCoinOfferByType(CoinOfferType type) const {
    return FirstOf(coinOffers, type, &CoinOfferData::offerType);
}

Asset<Data::IAP::ComboOfferData> ShopData::GetComboOfferByType(Data::IAP::ComboOfferType type) const {
    return FirstOf(comboOffers, type, &Data::IAP::ComboOfferData::type);
}

Asset<SpecialOfferData> ShopData::GetResourceOfferByType(SpecialOfferType type) const {
    return FirstOf(resourceOffers, type, &SpecialOfferData::offerTier);
}

// `newZoriCharacterOffers` is not searched here; `FindSpecialOffer` covers that list as well.
Asset<SpecialOfferData> ShopData::GetCharacterOfferByType(SpecialOfferType type) const {
    return FirstOf(characterOffers, type, &SpecialOfferData::offerTier);
}

Asset<SpecialOfferData> ShopData::GetToolOfferByType(SpecialOfferType type) const {
    return FirstOf(toolsOffers, type, &SpecialOfferData::offerTier);
}

Asset<CrateOfferData> ShopData::GetCrateOfferByType(CratePackType type) const {
    return FirstOf(resourceCrateOffers, type, &CrateOfferData::type);
}

Asset<EquipmentUpgradeOfferData> ShopData::GetEquipmentUpgradeOfferByType(UpgradeType type) const {
    return FirstOf(equipmentUpgradeOffers, type, &EquipmentUpgradeOfferData::upgradeUpgradeType);
}

// A pack is known by its basic grade: one without a basic grade is never found, even if its
// premium grade has the tier. The result is a copy, so changing it leaves the shop's pack as it
// was.
OfferSwitchData ShopData::GetResourcesPacksByBasicType(SpecialOfferType type) const {
    const auto found = std::ranges::find_if(resourcesOffers, [type](const OfferSwitchData& packs) {
        return packs.basic && packs.basic->offerTier == type;
    });
    return found == resourcesOffers.end() ? OfferSwitchData{} : *found;
}

Asset<SpecialOfferData> ShopData::FindSpecialOffer(SpecialOfferType type) const {
    // The order of the lists is the order of preference: when a tier occurs in both
    // `specialOfferDatas` and `toolsOffers`, the record of `specialOfferDatas` is returned. The
    // loop runs over pointers so that the vectors are not copied.
    for (const auto* list :
         {&specialOfferDatas, &resourceOffers, &characterOffers, &newZoriCharacterOffers, &toolsOffers}) {
        if (auto found = FirstOf(*list, type, &SpecialOfferData::offerTier)) return found;
    }
    return nullptr;
}

// Works from the offer to the id: the tier of each main offer is turned into a product id and
// compared with the one given. The match is therefore against the id that `GetOfferIDByType`
// returns, with no separate look at discounted ids.
Asset<SpecialOfferData> ShopData::FindRegularOffer(std::string_view productId) const {
    for (const RegularResourceOffer& offer : regularResourceOffers) {
        if (offer.mainOffer && inAppPurchasesData->GetOfferIDByType(offer.mainOffer->offerTier) == productId) {
            return offer.mainOffer;
        }
    }
    return nullptr;
}

// These tests each look in one dictionary of the catalogue, so an id is classed by where it is
// filed and not by how it is spelled. The last argument tells whether a discounted id counts too.
bool ShopData::IsTicketOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->TicketOfferPurchasesDictionary(), id, true);
}
bool ShopData::IsBucksOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->BucksOfferPurchasesDictionary(), id, true);
}
bool ShopData::IsComboPack(std::string_view id) const {
    return InDictionary(inAppPurchasesData->ComboOfferPurchasesDictionary(), id, true);
}
bool ShopData::IsTokenOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->TokenOfferPurchasesDictionary(), id, true);
}
bool ShopData::IsHomePlanetOfferData(std::string_view id) const {
    return InDictionary(inAppPurchasesData->HomePlanetOfferPurchasesDictionary(), id, true);
}
bool ShopData::IsSpecialOfferData(std::string_view id) const {
    return InDictionary(inAppPurchasesData->SpecialOfferPurchasesDictionary(), id, true);
}
bool ShopData::IsCrateOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->CrateOfferPurchasesDictionary(), id, true);
}
bool ShopData::IsVipOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->VipOfferPurchasesDictionary(), id, true);
}
bool ShopData::IsNoAdsOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->NoAdsOfferPurchasesDictionary(), id, true);
}
// The passes, the limited event offer and the multipurpose offer match by their main id alone.
// `PrestigePassTypeByID` and `GetEventPassTypeByID` pass the same `false`, which keeps test and
// lookup in step.
bool ShopData::IsPrestigePassOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->PrestigePassOfferPurchasesDictionary(), id, false);
}
bool ShopData::IsSeasonEventOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->EventPassOfferPurchasesDictionary(), id, false);
}
bool ShopData::IsEventLimitedOfferOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->SeasonEventLimitedOfferPurchasesDictionary(), id, false);
}
bool ShopData::IsMultipurposeOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->MultipurposeOfferPurchasesDictionary(), id, false);
}
// Unlike the passes above, a tile pass is also recognised by its discounted id.
bool ShopData::IsTilePassOffer(std::string_view id) const {
    return InDictionary(inAppPurchasesData->TilePassOfferPurchasesDictionary(), id, true);
}

// An unknown id gives `Default`, which can't be told from a product that really has this type.
// Call `IsTokenOffer` first when the id may belong to another kind of product.
TokenOfferType ShopData::GetTokenOfferTypeByID(std::string_view id) const {
    return TypeOf(inAppPurchasesData->TokenOfferPurchasesDictionary(), id, true, TokenOfferType::Default);
}
// Here the fallback is `Small`, a real pack size, so an id that is no ticket product reads as the
// small pack. `IsTicketOffer` tells the two cases apart, and `IsBucksOffer` does so for the method
// below.
RewardTicketPackType ShopData::GetTicketOfferTypeByID(std::string_view id) const {
    return TypeOf(inAppPurchasesData->TicketOfferPurchasesDictionary(), id, true, RewardTicketPackType::Small);
}
RewardTicketPackType ShopData::GetBucksOfferTypeByID(std::string_view id) const {
    return TypeOf(inAppPurchasesData->BucksOfferPurchasesDictionary(), id, true, RewardTicketPackType::Small);
}
// `None` marks an unknown id here, so this result can be tested without a call to `IsCrateOffer`.
CratePackType ShopData::GetCrateOfferTypeByID(std::string_view id) const {
    return TypeOf(inAppPurchasesData->CrateOfferPurchasesDictionary(), id, true, CratePackType::None);
}
VipOfferType ShopData::GetVipOfferTypeByID(std::string_view id) const {
    return TypeOf(inAppPurchasesData->VipOfferPurchasesDictionary(), id, true, VipOfferType::Default);
}
PrestigePassType ShopData::PrestigePassTypeByID(std::string_view id) const {
    return TypeOf(inAppPurchasesData->PrestigePassOfferPurchasesDictionary(), id, false, PrestigePassType::None);
}
EventPassType ShopData::GetEventPassTypeByID(std::string_view id) const {
    return TypeOf(inAppPurchasesData->EventPassOfferPurchasesDictionary(), id, false, EventPassType::Default);
}
// The catalogue does this lookup itself, so the handling of unknown and discounted ids is decided
// there and not by `TypeOf`.
SpecialOfferType ShopData::GetSpecialOfferTypeByID(std::string_view id) const {
    return inAppPurchasesData->GetSpecialOfferTypeByID(id);
}

// In this group the enum type of the argument alone tells the catalogue which kind of product is
// meant, so a cast to another enum would ask for a different product.
std::string ShopData::GetTicketOfferIDByType(RewardTicketPackType type) const {
    return inAppPurchasesData->GetOfferIDByType(type);
}
std::string ShopData::GetTokenOfferIDByType(TokenOfferType type) const {
    return inAppPurchasesData->GetOfferIDByType(type);
}
std::string ShopData::GetCrateOfferIDByType(CratePackType type) const {
    return inAppPurchasesData->GetOfferIDByType(type);
}
std::string ShopData::GetPrestigePassID(PrestigePassType type) const {
    return inAppPurchasesData->GetOfferIDByType(type);
}
std::string ShopData::GetEventPassID(EventPassType type) const {
    return inAppPurchasesData->GetOfferIDByType(type);
}
std::string ShopData::GetSeasonEventLimitedOfferID() const {
    return inAppPurchasesData->GetOfferIDByType(SeasonEventLimitedOfferType::Default);
}

// Goes from id to type to pack, and does nothing when no pack has the type. In a first purchase
// every character of the pack is unlocked; in a repeat the ones already owned are skipped. With
// two characters of which one is owned, a repeat unlocks just the other.
void ShopData::GetComboOfferRewards(std::string_view purchaseID) const {
    const auto& dictionary = inAppPurchasesData->ComboOfferPurchasesDictionary();
    const Data::IAP::ComboOfferType type = TypeOf(dictionary, purchaseID, true, Data::IAP::ComboOfferType::None);
    const Asset<Data::IAP::ComboOfferData> pack = GetComboOfferByType(type);
    if (!pack) return;
    GameSave& game = *SaveManager::I->Game();
    SkinSave& skins = *SaveManager::I->Skins();
    // A pack granted before only gets back what is missing; the player keeps the skin that they wear.
    const bool bought = game.GetComboOfferBought(type);
    for (const Asset<CharacterData>& character : pack->characters) {
        if (!character || (bought && skins.CharacterUnlocked(character->key))) continue;
        skins.UnlockCharacter(character->key, !bought, true);
    }
    // The skins are saved before the pack is marked as bought. The save also runs when a repeat
    // purchase had nothing left to unlock.
    skins.Save(true);
    if (!bought) game.AddComboOfferBought(type);
}

void ShopData::GetHomePlanetOfferRewards(std::string_view purchaseID) const {
    const HomePlanetOfferType type =
        TypeOf(inAppPurchasesData->HomePlanetOfferPurchasesDictionary(), purchaseID, true, HomePlanetOfferType::None);
    // Searches the shop's own `homePlanetOffers`, whereas `GetHomePlanetOfferByType` asks the hash
    // of the configuration catalogue. An offer that should be both found and granted has to be in
    // both places.
    const auto offer = std::ranges::find_if(
        homePlanetOffers, [type](const Asset<HomePlanetOfferData>& data) { return data && data->OfferType() == type; });
    if (offer != homePlanetOffers.end()) (*offer)->Grant();
}

Asset<HomePlanetOfferData> ShopData::GetHomePlanetOfferByType(HomePlanetOfferType type) const {
    const auto& offers = AssetManager::Assets().PlanetOffersHash();
    const auto found = offers.find(type);
    return found == offers.end() ? nullptr : found->second;
}

bool ShopData::ContainsHomePlanetOfferByPrestigeLevel(int level) const {
    return std::ranges::any_of(AssetManager::Assets().planetOffers, [level](const Asset<HomePlanetOfferData>& offer) {
        return offer && offer->PrestigeLevel() == level;
    });
}

// Several offers may share a level, hence a list; it is empty when none fits. An offer of the
// level that is not marked for prestige offers is left out, so the list can be empty although
// `ContainsHomePlanetOfferByPrestigeLevel` is true.
std::vector<HomePlanetOfferType> ShopData::GetHomePlanetOfferTypeByPrestigeLevel(int level) const {
    std::vector<HomePlanetOfferType> types;
    for (const Asset<HomePlanetOfferData>& offer : AssetManager::Assets().planetOffers) {
        if (offer && offer->UsedInPrestigeOffers() && offer->PrestigeLevel() == level)
            types.push_back(offer->OfferType());
    }
    return types;
}

// The type is looked up among all special products, but the record is taken from `resourceOffers`
// alone. A product whose tier is found in another list, such as `toolsOffers`, grants nothing
// through this method.
void ShopData::GetOfferRewards(std::string_view purchaseID) const {
    const SpecialOfferType type =
        TypeOf(inAppPurchasesData->SpecialOfferPurchasesDictionary(), purchaseID, true, SpecialOfferType::None);
    const Asset<SpecialOfferData> offer = GetResourceOfferByType(type);
    if (!offer) return;
    // The three parts of the reward are called in turn without a test here, so each of them has to
    // cope with an offer that lacks its part.
    offer->GearReward();
    offer->CharacterReward();
    offer->ResourceReward();
}

// The result is a reference into `vipDatas`, or to a shared default record when that list is
// empty. `ParseVipData` clears and refills the list, so don't keep the reference across a new
// parse.
const VipData& ShopData::GetVipData(VipOfferType type) const {
    static const VipData NONE;
    const auto found = std::ranges::find(vipDatas, type, &VipData::type);
    if (found != vipDatas.end()) return *found;
    return vipDatas.empty() ? NONE : vipDatas.front();
}

// Each check can end the search with null: the switches, an offer for the planet, a multiplier for
// the resource, and its presence in the planet's RPM values. What remains is the choice between
// the offers of that planet.
Asset<SpecialOfferData> ShopData::GetSingleResourceOffer(ResourceType resourceType) const {
    const auto& config = Remotes::Config();
    // Both the remote configuration and the player's save must allow the offer; either one can
    // turn it off.
    if (config.singleResourceOfferEnabled == 0 || !SaveManager::I->Game()->SingleResourceOfferEnabled()) return nullptr;
    const std::string level = Planet::GetLevelId();
    std::vector<const SingleResourceOffer*> entries;
    // Reads the working list of `ParseSingleResourceOfferMultipliers`, which is empty until that
    // has run. The pointers collected here stay valid because nothing changes the list during the
    // call.
    for (const SingleResourceOffer& offer : _singleResourceOffers) {
        if (offer.offerData && offer.offerData->GetLevelEntity() && offer.offerData->GetLevelEntity()->id == level) {
            entries.push_back(&offer);
        }
    }
    if (entries.empty()) return nullptr;
    // A universal multiplier makes the lookup by resource needless. Without it the first offer of
    // the planet must list the resource, and this holds even where a later offer is returned in
    // the end.
    if (config.singleResourceOfferUniversalMultiplierEnabled == 0 &&
        std::ranges::none_of(entries.front()->multipliers, [resourceType](const SingleResourceOfferMultiplier& m) {
            return m.resourceType == resourceType;
        })) {
        return nullptr;
    }
    // A level outside the normal sequence is replaced by the last unlocked level, whose planet
    // data then supplies the RPM values. The offers above were still picked by the planet's own
    // level id.
    const std::string current = LevelManager::CurrentLevelId();
    const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLevelPlanetData(
        LevelManager::I->PartOfLevelSequence(current) ? current : LevelManager::I->GetLastUnlockedLevelId());
    // A resource without an RPM value on that planet is not offered, and missing planet data or
    // RPM data counts the same.
    if (!planet || !planet->rpmData ||
        std::ranges::none_of(planet->rpmData->rpmValues,
                             [resourceType](const RPMValue& value) { return value.resourceType == resourceType; })) {
        return nullptr;
    }
    // On other levels the first offer is taken. `Level1` needs a choice by content: with two
    // offers there, of which the second holds the coin, the second is returned, and null if
    // neither does.
    if (level != "Level1") return entries.front()->offerData;
    // The redesign has a coin type of its own, so the type to look for depends on the
    // configuration.
    const ResourceType coin = config.newZori == 1 ? ResourceType::CoinZoriRedesign : ResourceType::Coin;
    for (const SingleResourceOffer* entry : entries) {
        if (std::ranges::any_of(entry->offerData->Resources(),
                                [coin](const ResourceInfo& r) { return r.resourceType == coin; })) {
            return entry->offerData;
        }
    }
    return nullptr;
}

// The strings are the names under which the data is stored, so renaming one cuts its member off
// from existing data. `_singleResourceOffers` has no entry, as it is rebuilt from
// `singleResourceOffers` at start-up.
void ShopData::Describe(Fields& fields) {
    fields("inAppPurchasesData", inAppPurchasesData);
    fields("shopCategories", shopCategories);
    fields.Optional("homePlanetShopCategory", homePlanetShopCategory);
    fields.Optional("skinOfferCategory", skinOfferCategory);
    fields.Optional("goodsData", goodsData);
    fields.Optional("ticketUiRewardSprite", ticketUiRewardSprite);
    fields.Optional("noAdsSprite", noAdsSprite);
    fields.Optional("vipCharacterData", vipCharacterData);
    fields("specialOfferDatas", specialOfferDatas);
    fields("characterOffers", characterOffers);
    fields("newZoriCharacterOffers", newZoriCharacterOffers);
    fields("resourceOffers", resourceOffers);
    fields("comboOffers", comboOffers);
    fields("rewardTicketOffers", rewardTicketOffers);
    fields("bucksOffers", bucksOffers);
    fields("resourceCrateOffers", resourceCrateOffers);
    fields("equipmentUpgradeOffers", equipmentUpgradeOffers);
    fields("limitedResourceOffers", limitedResourceOffers);
    fields("dailyResourceOffers", dailyResourceOffers);
    fields("homePlanetOffers", homePlanetOffers);
    fields("tokenOfferData", tokenOfferData);
    fields.Optional("seasonEventLimitedOfferData", seasonEventLimitedOfferData);
    fields("toolsOffers", toolsOffers);
    fields("resourcesOffers", resourcesOffers);
    fields("regularResourceOffers", regularResourceOffers);
    fields("singleResourceOffers", singleResourceOffers);
    fields("coinOffers", coinOffers);
    fields("adRewardSmallOffers", adRewardSmallOffers);
    fields("adRewardMainOffers", adRewardMainOffers);
    // These single VIP values are the authored fallbacks: `ParseVipData` uses each of them where
    // the remote configuration gives no usable number.
    fields("vipTicketAmount", vipTicketAmount);
    fields("vipTokenAmount", vipTokenAmount);
    fields("vipGoldToolCooldown", vipGoldToolCooldown);
    fields("vipPlankAmount", vipPlankAmount);
    fields("vipSteelAmount", vipSteelAmount);
    fields("vipPuffinTreeAmount", vipPuffinTreeAmount);
    fields("vipGradientCrystalAmount", vipGradientCrystalAmount);
    fields("vipFirefliesAmount", vipFirefliesAmount);
    fields("vipRefinerySpeedModifier", vipRefinerySpeedModifier);
    // `ParseVipData` clears this list and builds it anew from the values above and the VIP
    // products, so entries put in here don't outlast start-up.
    fields.Inspect("vipDatas", vipDatas);
}
