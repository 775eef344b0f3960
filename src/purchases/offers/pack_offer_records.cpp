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
    const float bonus = static_cast<float>(amount) / 100.0f * static_cast<float>(percents);
    return amount + static_cast<int>(std::nearbyint(bonus));
}

/// The store's price of a product, or "buy".
std::string StorePrice(const std::string& productId) {
    if (productId.empty()) return Localize("buy");
    return GamePurchaser::GetPrice(productId);
}

const InAppPurchasesData& Catalogue() {
    return *AssetManager::IAPShop().inAppPurchasesData;
}

/// The amount and the first-purchase bonus in force of a pack, the remote lists over the authored values.
void TakeRemoteAmounts(int index, std::string_view amountsKey, const std::string& amounts, std::string_view percentsKey,
                       const std::string& percents, int authoredAmount, int authoredPercents, int& amount,
                       int& percentsInForce, int& percented) {
    amount = RemoteListEntry(amountsKey, amounts, index).value_or(authoredAmount);
    percentsInForce = RemoteListEntry(percentsKey, percents, index).value_or(authoredPercents);
    percented = WithBonus(amount, percentsInForce);
}

/// Ticket, bucks and crate packs describe the same fields.
template <class Pack>
void DescribePack(Pack& pack, Fields& fields) {
    fields("type", pack.type);
    fields("amount", pack.amount);
    fields.Optional("offerSprite", pack.offerSprite);
    fields.Optional("particleSprite", pack.particleSprite);
    fields("title", pack.title);
    fields("firstTimePercents", pack.firstTimePercents);
}

}  // namespace

void TicketOfferData::Initialize() {
    TakeRemoteAmounts(static_cast<int>(type), "ticketOfferAmounts", Remotes::Config().ticketOfferAmounts,
                      "ticketFirstTimePercents", Remotes::Config().ticketFirstTimePercents, amount, firstTimePercents,
                      _amount, _firstTimePercents, _percentedAmount);
}

std::string TicketOfferData::GetPurchaseID() const {
    return Catalogue().GetOfferIDByType(type);
}

void TicketOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    callback(offerSprite);
}

void TicketOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

void TicketOfferData::GetPriceString(Action<std::string> callback) const {
    callback(StorePrice(GetPurchaseID()));
}

void TicketOfferData::Describe(Fields& fields) {
    DescribePack(*this, fields);
}

void TokenOfferData::Initialize() {
    _rewardAmount =
        RemoteListEntry("tokenOfferAmounts", Remotes::Config().tokenOfferAmounts, static_cast<int>(offerType))
            .value_or(rewardAmount);
}

std::string TokenOfferData::GetPurchaseID() const {
    return Catalogue().GetOfferIDByType(offerType);
}

std::string TokenOfferData::GetRewardString() const {
    return MathExt::FormatNumber(_rewardAmount, RoundingType::Down) + "<sprite=\"Token\" index=0>";
}

void TokenOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    callback(offerSprite);
}

void TokenOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

void TokenOfferData::GetPriceString(Action<std::string> callback) const {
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
    TakeRemoteAmounts(static_cast<int>(type), "crateOfferAmounts", Remotes::Config().crateOfferAmounts,
                      "crateFirstTimePercents", Remotes::Config().crateFirstTimePercents, amount, firstTimePercents,
                      _amount, _firstTimePercents, _percentedAmount);
}

std::string CrateOfferData::GetPurchaseID() const {
    return Catalogue().GetOfferIDByType(type);
}

void CrateOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    callback(offerSprite);
}

void CrateOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    callback({});
}

void CrateOfferData::GetPriceString(Action<std::string> callback) const {
    callback(StorePrice(GetPurchaseID()));
}

void CrateOfferData::Describe(Fields& fields) {
    DescribePack(*this, fields);
}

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
    const int shown = _price;
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/Ticket.asset",
                                  Action<Asset<SpriteAsset>>::Unowned([callback, shown](const Asset<SpriteAsset>&) {
                                      callback(std::to_string(shown) + "<sprite=\"Ticket\" index=0>");
                                  }));
}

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
