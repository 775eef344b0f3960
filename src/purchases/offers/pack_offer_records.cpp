// The packs sold in the store or for tickets: tickets and bucks, tokens, crates and limited resources.

#include <cmath>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/remote_lists.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"

REGISTER_ASSET(TicketOfferData);
REGISTER_ASSET(TokenOfferData);
REGISTER_ASSET(CrateOfferData);
REGISTER_ASSET(LimitedResourceOfferData);

namespace {

/// The amount plus its bonus, worked in single precision as the bonus always was, halves to even.
int WithBonus(int amount, int percents) {
    // Halves go to the even neighbour under the default rounding mode: 50 with 25 percent gives
    // 12.5, rounded to 12, so 62 in all; 250 with 15 percent gives 37.5, rounded to 38, so 288.
    // Using std::round or double precision could change the amounts that players see.
    const float bonus = static_cast<float>(amount) / 100.0f * static_cast<float>(percents);
    return amount + static_cast<int>(std::nearbyint(bonus));
}

/// The store's price of a product, or "buy".
std::string StorePrice(const std::string& productId) {
    if (productId.empty()) return Localize("buy");
    return GamePurchaser::GetPrice(productId);
}

// The shop data and its catalogue must be loaded before any GetPurchaseID call, since the pointer
// is dereferenced directly.
const InAppPurchasesData& Catalogue() {
    return *AssetManager::IAPShop().inAppPurchasesData;
}

}  // namespace

// The amount and the percentage fall back separately: a remote amount of 200 with no remote
// percentage and an authored 50 gives 300. The authored fields are left untouched, so running this
// again starts from them and not from an earlier result. The bonus must come last, as it needs
// both values.
void PackOfferData::TakeRemoteAmounts(int typeIndex, const RemoteLists& lists) {
    _amount = RemoteListEntry(lists.amountsKey, lists.amounts, typeIndex).value_or(amount);
    _firstTimePercents = RemoteListEntry(lists.percentsKey, lists.percents, typeIndex).value_or(firstTimePercents);
    _percentedAmount = WithBonus(_amount, _firstTimePercents);
}

void PackOfferData::DescribePack(Fields& fields) {
    fields("amount", amount);
    fields.Optional("offerSprite", offerSprite);
    fields.Optional("particleSprite", particleSprite);
    fields("title", title);
    fields("firstTimePercents", firstTimePercents);
}

// Answers before returning. Callers should not count on that for every offer, as
// LimitedResourceOfferData answers through asset loads.
void PackOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    callback(offerSprite);
}

void PackOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

void PackOfferData::GetPriceString(Action<std::string> callback) const {
    callback(StorePrice(GetPurchaseID()));
}

// The number of the type picks the entry in both remote lists, so the order of that enum and the
// order of the lists must change together.
void TicketOfferData::Initialize() {
    TakeRemoteAmounts(static_cast<int>(type), {"ticketOfferAmounts", Remotes::Config().ticketOfferAmounts,
                                               "ticketFirstTimePercents", Remotes::Config().ticketFirstTimePercents});
}

std::string TicketOfferData::GetPurchaseID() const {
    return Catalogue().GetOfferIDByType(type);
}

void TicketOfferData::Describe(Fields& fields) {
    fields("type", type);
    DescribePack(fields);
}

// Only the reward can be replaced remotely; token packs have no first-time bonus to work out.
void TokenOfferData::Initialize() {
    _rewardAmount =
        RemoteListEntry("tokenOfferAmounts", Remotes::Config().tokenOfferAmounts, static_cast<int>(offerType))
            .value_or(rewardAmount);
}

std::string TokenOfferData::GetPurchaseID() const {
    return Catalogue().GetOfferIDByType(offerType);
}

std::string TokenOfferData::GetRewardString() const {
    // Rounding down keeps a shortened number from promising more tokens than the pack gives.
    return MathExt::FormatNumber(_rewardAmount, RoundingType::Down) + "<sprite=\"Token\" index=0>";
}

void TokenOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    callback(offerSprite);
}

void TokenOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

void TokenOfferData::GetPriceString(Action<std::string> callback) const {
    // The free flag wins over any product id, and the store is then not asked for a price.
    callback(free ? Localize("free") : StorePrice(GetPurchaseID()));
}

void TokenOfferData::Describe(Fields& fields) {
    fields.Optional("offerSprite", offerSprite);
    fields.Optional("particleSprite", particleSprite);
    fields("rewardAmount", rewardAmount);
    fields("offerType", offerType);
    fields("free", free);
}

void CrateOfferData::Initialize() {
    // A pack of type None keeps its authored values.
    TakeRemoteAmounts(static_cast<int>(type), {"crateOfferAmounts", Remotes::Config().crateOfferAmounts,
                                               "crateFirstTimePercents", Remotes::Config().crateFirstTimePercents});
}

std::string CrateOfferData::GetPurchaseID() const {
    return Catalogue().GetOfferIDByType(type);
}

void CrateOfferData::Describe(Fields& fields) {
    fields("type", type);
    DescribePack(fields);
}

// The callback is answered even without resource data, with a null sprite, so a caller waiting for
// it is not left hanging.
void LimitedResourceOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    if (resourceData) {
        resourceData->LoadSprite(std::move(callback));
    } else {
        callback(nullptr);
    }
}

void LimitedResourceOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

void LimitedResourceOfferData::GetPriceString(Action<std::string> callback) const {
    // The price is copied because the callback may run after this call has returned; the lambda
    // holds the number and not the offer itself.
    const int shown = _price;
    // The loaded asset is ignored on purpose: the load only has to answer before the text that
    // refers to the ticket sprite is handed out.
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/Ticket.asset",
                                  Action<Asset<SpriteAsset>>::Unowned([callback, shown](const Asset<SpriteAsset>&) {
                                      callback(std::to_string(shown) + "<sprite=\"Ticket\" index=0>");
                                  }));
}

// Follows the level record to its repository entry and from there to the save id, which is what
// the game save knows levels by. A missing record, save manager or entry makes the offer
// ineligible, so an offer authored without a level is never given as a reward.
bool LimitedResourceOfferData::IsRewardEligible() const {
    if (!levelRecord || !SaveManager::I) return false;
    const Shared<LevelEntity> level = AssetManager::Repositories().levelRepository->Get(levelRecord->id);
    return level && SaveManager::I->Game()->LevelUnlocked(level->saveId);
}

void LimitedResourceOfferData::Describe(Fields& fields) {
    fields("resourceData", resourceData);
    fields("amount", amount);
    fields("price", price);
    fields.Optional("particleSprite", particleSprite);
    fields("levelRecord", levelRecord);
}
