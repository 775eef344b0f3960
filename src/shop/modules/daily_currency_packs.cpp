/*
 * Sells token packs and coin packs in the shop, each list with room for a free pack that closes
 * after a claim and reopens later. The controllers gather their offers in Start; each module's
 * Refresh passes them to FillCards, which pairs offers with cards and remembers the free one, and
 * OnUpdate keeps that card's countdown running. A press begins in the card's BuyButtonAction.
 * Token grants are made by the card or by BuyTokenPack, and the module then only shows them, while
 * coin grants are made by the module's CoinsBought after the card has taken the price.
 */
#include "shop/modules/daily_currency_packs.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/pack_purchases.h"
#include "shop/modules/reward_burst.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace Shop::Modules {

namespace {

constexpr char FREE_PURCHASE_ID[] = "free";
constexpr char FREE_COINS_PLACEMENT[] = "ad_rewarded_free_coins";

GameSave& Game() {
    return *SaveManager::I->Game();
}

std::string Leaf(ShopModuleType type) {
    return Shop::ShopManager::I->GetModuleBreadcrumbLeaf(type);
}

}  // namespace

// Keeps the offers that are token packs of a type other than Default. Their order is kept too, and
// FillCards later uses it as the order of the cards.
void TokensShopModuleController::Start() {
    for (const auto& offer : GetEligibleOffers(-1)) {
        const auto pack = offer.As<TokenOfferData>();
        if (pack && pack->Type() != TokenOfferType::Default) _tokensOffers.push_back(pack);
    }
    _freeClaim.Start(Leaf(ModuleType()));
}

// Widens the typed packs to the base offer type; Start narrows them again with As and passes over
// whatever does not fit.
ShopModuleController::Offers TokensShopModuleController::GetOffersByType() const {
    return {_shopData->tokenOfferData.begin(), _shopData->tokenOfferData.end()};
}

void CoinsShopModuleController::Start() {
    for (const auto& offer : GetEligibleOffers(-1)) {
        if (const auto pack = offer.As<CoinOfferData>()) _coinOffers.push_back(pack);
    }
    _freeClaim.Start(Leaf(ModuleType()));
}

// When the free claim reports a change, the count of advertisement claims returns to zero and is
// saved, giving the player the full allowance again.
void CoinsShopModuleController::OnUpdate() {
    if (!_freeClaim.Update()) return;
    Game().SetFreeCoinsAds(0);
    Game().Save(true);
}

void CoinsShopModuleController::OnFreeAdClaimed() {
    Game().SetFreeCoinsAds(Game().FreeCoinsAds() + 1);
    Game().Save(true);
}

// With an allowance of 3 and one claim used, 2 are left. The result can fall below zero if the
// remote allowance drops under the saved count, so callers must test for more than zero, not for a
// difference from zero.
int CoinsShopModuleController::AdClaimsLeft() {
    return Remotes::Config().coinAdAmountAfterFree - Game().FreeCoinsAds();
}

ShopModuleController::Offers CoinsShopModuleController::GetOffersByType() const {
    return {_shopData->coinOffers.begin(), _shopData->coinOffers.end()};
}

void BuyTokenPack(const std::string& productId, int rewardAmount, const std::string& place, Action<int> show,
                  const std::string& movementSource) {
    // Shared by both callbacks, which outlive this call. It stays -1 until the grant has run; zero
    // would not do as the mark, since a pack granting 0 would then look like no grant.
    const auto granted = MakeShared<int>(-1);
    GamePurchaser::I->BuyProduct(
        productId,
        Action<const std::string&>::Unowned([granted, rewardAmount, place, movementSource](const std::string&) {
            *granted = rewardAmount;
            // An empty source means that the caller wants no movement reported; the token income
            // below is reported either way.
            if (!movementSource.empty())
                Analytics::AnalyticsTracker::TrackResourceMovement(ResourceType::Token, *granted, movementSource);
            SaveManager::I->Resources()->AddResource(ResourceType::Token, *granted, {.save = true, .refresh = true});
            GameSave& game = *SaveManager::I->Game();
            game.SetPurchaseWasMade(true);
            game.Save(true);
            Analytics::AnalyticsTracker::TrackTokenIncome(*granted, place);
            // The remote save follows both local saves, after the new balance and the purchase
            // flag are in place, and is passed over when there is no remote storage manager.
            if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
            EventManager::Events.OnPurchaseMade.Raise();
        }),
        Action<const std::string&>::Unowned([granted, show](const std::string&) {
            // Shows the purchase only if the grant callback has run before this one.
            if (*granted >= 0) show(*granted);
        }));
}

}  // namespace Shop::Modules

using Shop::Modules::CoinsShopModuleController;
using Shop::Modules::TokensShopModuleController;

REGISTER_COMPONENT(TokensShopModule);
REGISTER_COMPONENT(TokensShopModuleItem);
REGISTER_COMPONENT(CoinsShopModule);
REGISTER_COMPONENT(CoinsShopModuleItem);

namespace {

void ShowPurchased() {
    if (GameUI::I) GameUI::I->ShowInteractivityBlocker(0.5f, Localize("storePurchased"), 100);
}

/// Sets the free card's look from the claim: available while open, else counting down to the reset.
void RefreshFreeCard(const Ref<FreePackShopModuleItem>& card, bool onCooldown, std::int64_t ticksLeft) {
    // The card is null when the list holds no free pack.
    if (!card) return;
    card->SetAvailable(!onCooldown);
    if (onCooldown) card->RefreshFreeTimer(ticksLeft);
}

}  // namespace

void FreePackShopModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("rectTransform", rectTransform);
    fields("amountLabel", amountLabel);
    fields("button", button);
    fields("buttonBackground", buttonBackground);
    fields("activeBackground", activeBackground);
    fields("inactiveBackground", inactiveBackground);
    fields.Inspect("available", _available);
}

// Keeps the flag, the button and the background in step. The flag is what BuyButtonAction tests,
// so changing the button alone would not stop a claim.
void FreePackShopModuleItem::SetAvailable(bool value) {
    _available = value;
    if (value) {
        button->Enable(false);
    } else {
        button->Disable(false);
    }
    buttonBackground->SetSprite(value ? activeBackground : inactiveBackground);
}

// The countdown is written into the price label, so when no ticks are left the price text has to
// be put back before the card opens. One tick left still shows the timer.
void FreePackShopModuleItem::RefreshFreeTimer(std::int64_t ticksLeft) {
    if (ticksLeft < 1) {
        SetPriceLabel();
        SetAvailable(true);
        return;
    }
    if (priceLabel) priceLabel->SetText(FreeClaimTimerText(ticksLeft));
}

void FreePackShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("rectTransform", rectTransform);
    fields.Optional("ribbonLabel", ribbonLabel);
    fields("breadCrumbActivator", breadCrumbActivator);
}

void FreePackShopModule::Initialize() {
    if (Bound()) return;
    ShopModule::Initialize();
    breadCrumbActivator->SetNodeName(Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType));
    // The index is the card's place in the list, set once, as the Bound check above ends later
    // calls early.
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        if (const auto card = items[slot].As<FreePackShopModuleItem>()) card->SetItemIndex(slot);
    }
}

// Initialize comes first because the breadcrumb needs its node name before its value is updated.
void FreePackShopModule::Setup() {
    Initialize();
    ShopModule::Setup();
    breadCrumbActivator->UpdateValue();
}

void FreePackShopModule::OnUpdate() {
    std::int64_t ticks = 0;
    // Only the free card has a countdown; a module without one skips the cool-down query.
    if (_freeItem && FreeOnCooldown(ticks)) _freeItem->RefreshFreeTimer(ticks);
}

// Pairs offers with cards by index: with two offers and three cards, the third card is disabled,
// and offers beyond the last card are not shown. The test for a free pack comes from the caller as
// a plain function pointer, so the lambda passed in cannot capture anything.
template <class Offer>
void FreePackShopModule::FillCards(const std::vector<Asset<Offer>>& offers, bool (*free)(const Offer&)) {
    MarkEnabled();
    // Cleared before the loop, or a card that held the free pack in an earlier fill would go on
    // receiving the countdown.
    _freeItem = nullptr;
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        if (slot >= offers.size()) {
            items[slot]->Disable();
            continue;
        }
        items[slot]->Setup(this, offers[slot]);
        if (free(*offers[slot])) _freeItem = items[slot].As<FreePackShopModuleItem>();
    }
    // The module was marked enabled at the top, so an empty list or a module without cards has to
    // turn it off again here.
    if (offers.empty() || items.empty()) return DisableModule();
    std::int64_t ticks = 0;
    const bool cooldown = FreeOnCooldown(ticks);
    // Done after the loop, once the free card is known and its own Setup has run.
    RefreshFreeCard(_freeItem, cooldown, ticks);
}

// Without a controller the answer is false and ticksLeft is left untouched, which is why callers
// start it at zero.
bool TokensShopModule::FreeOnCooldown(std::int64_t& ticksLeft) const {
    const auto controller = ControllerAs<TokensShopModuleController>();
    return controller && controller->FreeOnCooldown(ticksLeft);
}

void TokensShopModule::Refresh() {
    if (ribbonLabel) ribbonLabel->SetText(Localize("tokens"));
    const auto controller = ControllerAs<TokensShopModuleController>();
    if (!controller) return DisableModule();
    FillCards<TokenOfferData>(controller->TokensOffers(), [](const TokenOfferData& offer) { return offer.Free(); });
}

// Presents tokens that are already in the balance and adds none. Only a paid pack gets the
// purchase message.
void TokensShopModule::TokensBought(Ref<ShopModuleItem> item, bool free, int amount, Asset<Sprite> particleSprite) {
    if (!free) ShowPurchased();
    Shop::Modules::RewardBurst::Resource(
        ResourceType::Token, amount, item->GetTransform()->Position(), std::move(particleSprite), {},
        Action<>::Unowned([] { EventManager::Events.OnResourceChanged.Raise(ResourceType::Token); }));
}

bool TokensShopModuleItem::Free() const {
    return _tokenOfferData && _tokenOfferData->Free();
}

void TokensShopModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _tokenOfferData = offerData.As<TokenOfferData>();
    _tokenModule = module.As<TokensShopModule>();
    if (_tokenOfferData) {
        // The free pack's id never reaches the store, since BuyButtonAction handles a free pack
        // before it comes to BuyTokenPack.
        _purchaseId = Free() ? Shop::Modules::FREE_PURCHASE_ID
                             : AssetManager::IAPShop().GetTokenOfferIDByType(_tokenOfferData->Type());
        amountLabel->SetText(Shop::Modules::PackAmountAfterIcon(Labels::ResourceTag(ResourceType::Token),
                                                                _tokenOfferData->RewardAmount()));
    }
    amountLabel->SetActive(true);
    // The base set-up comes last because it takes offerData by move; nothing may read that
    // parameter afterwards.
    ShopModuleItem::Setup(module, std::move(offerData));
}

void TokensShopModuleItem::BuyButtonAction() {
    if (!_tokenOfferData || !_tokenModule) return;
    // Module and sprite are held in locals for the purchase callback, which then does not read
    // them from a card that may have been set up with another offer meanwhile.
    const Ref<TokensShopModule> module = _tokenModule;
    const Asset<Sprite> sprite = _tokenOfferData->particleSprite;
    if (Free()) {
        if (!_available) return;
        // Closed before anything is granted, so a second press stops at the check above.
        SetAvailable(false);
        SoundManager::I->ConfirmedPurchace();
        if (const auto controller = module->ModuleController().As<TokensShopModuleController>())
            controller->OnFreeClaimed();
        const int amount = _tokenOfferData->RewardAmount();
        // A free claim is no income of the shop: only paid packs report theirs.
        SaveManager::I->Resources()->AddResource(ResourceType::Token, amount, {.save = true, .refresh = true});
        if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
        return module->TokensBought(this, true, amount, sprite);
    }
    // The callback receives the amount that was granted and only plays the sound and the burst;
    // BuyTokenPack has changed the balance by then.
    Shop::Modules::BuyTokenPack(_purchaseId, _tokenOfferData->RewardAmount(), "Token Shop",
                                {this, [this, module, sprite](int granted) {
                                     SoundManager::I->ConfirmedPurchace();
                                     module->TokensBought(this, false, granted, sprite);
                                 }});
}

Shared<CoinsShopModuleController> CoinsShopModule::Controller() const {
    return ControllerAs<CoinsShopModuleController>();
}

bool CoinsShopModule::FreeOnCooldown(std::int64_t& ticksLeft) const {
    const auto controller = Controller();
    return controller && controller->FreeOnCooldown(ticksLeft);
}

void CoinsShopModule::Refresh() {
    if (ribbonLabel) ribbonLabel->SetText(Localize("coingaiaredesign"));
    const auto controller = Controller();
    if (!controller) return DisableModule();
    FillCards<CoinOfferData>(controller->CoinOffers(),
                             [](const CoinOfferData& offer) { return offer.purchaseType == CoinPurchaseType::Free; });
}

// Makes the grant for every coin pack, whether paid, free or earned with an advertisement; the
// price has been taken before the call.
void CoinsShopModule::CoinsBought(Ref<ShopModuleItem> item, const CoinOfferData& offer) {
    const auto controller = Controller();
    if (offer.purchaseType == CoinPurchaseType::Free && controller) {
        std::int64_t ticks = 0;
        // The cool-down tells the two free claims apart. With an allowance of 2, the first claim
        // finds no cool-down and starts it; the next two find it running and raise the
        // advertisement count to 1 and then 2, leaving none.
        if (controller->FreeOnCooldown(ticks)) {
            controller->OnFreeAdClaimed();
        } else {
            controller->OnFreeClaimed();
        }
    }
    const ResourceType type = offer.reward.resourceType;
    const auto first = AssetManager::IAPShop().GetCoinOfferByType(offer.offerType);
    // The shop's pack of the same offer type sets the amount; the offer's own amount is used when
    // the lookup finds none.
    const int amount = first ? first->RewardAmount() : offer.RewardAmount();
    Analytics::AnalyticsTracker::TrackSoftIncome(type, amount, "Coin Shop");
    // Saved without asking for a refresh; OnResourceChanged is raised through the action handed to
    // the burst below.
    SaveManager::I->Resources()->AddResource(type, amount, {.save = true});
    if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
    Shop::Modules::RewardBurst::Resource(
        type, amount, item->GetTransform()->Position(), offer.ParticleSprite(), {},
        Action<>::Unowned([type] { EventManager::Events.OnResourceChanged.Raise(type); }));
}

void CoinsShopModuleItem::Describe(Fields& fields) {
    FreePackShopModuleItem::Describe(fields);
    fields("adLabel", adLabel);
    fields("adBuyLabel", adBuyLabel);
    fields("infoPopup", infoPopup);
    fields("regularBuyContent", regularBuyContent);
    fields("adBuyContent", adBuyContent);
    fields.Method("OnClickAdBuy", &CoinsShopModuleItem::OnClickAdBuy);
}

bool CoinsShopModuleItem::Free() const {
    return _coinOfferData && _coinOfferData->purchaseType == CoinPurchaseType::Free;
}

void CoinsShopModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _coinOfferData = offerData.As<CoinOfferData>();
    _coinsModule = module.As<CoinsShopModule>();
    if (_coinOfferData) {
        amountLabel->SetText(Shop::Modules::PackAmountAfterIcon(
            Labels::ResourceTag(_coinOfferData->reward.resourceType), _coinOfferData->RewardAmount()));
    }
    adBuyLabel->SetText(Labels::SpriteTag("Ad") + " Free");
    // Needs both the offer and the module assigned above, as it tests for a free pack and asks the
    // module for its controller.
    UpdateBuyContent();
    amountLabel->SetActive(true);
    ShopModuleItem::Setup(module, std::move(offerData));
}

// Exactly one of the two contents is active afterwards. The advertisement offer needs a free pack,
// claims left and a running cool-down: with 2 left during the cool-down it shows, with 0 left the
// regular content returns with its countdown. The tick count is not used here.
void CoinsShopModuleItem::UpdateBuyContent() {
    const auto controller = _coinsModule ? _coinsModule->Controller() : nullptr;
    std::int64_t ticks = 0;
    const bool adClaim =
        Free() && controller && CoinsShopModuleController::AdClaimsLeft() > 0 && controller->FreeOnCooldown(ticks);
    if (adClaim) SetAdLabel();
    adBuyContent->SetActive(adClaim);
    regularBuyContent->SetActive(!adClaim);
}

void CoinsShopModuleItem::SetAdLabel() {
    adLabel->SetText(Format("{0} {1}", CoinsShopModuleController::AdClaimsLeft(),
                            Localize("available", CoinsShopModuleController::AdClaimsLeft())));
}

// A balance equal to the price is enough: 50 pays for 50. A resource pack without a price resource
// counts as unaffordable, and BuyButtonAction relies on this when it reads priceResource without a
// check of its own.
bool CoinsShopModuleItem::EnoughResources() const {
    if (!_coinOfferData) return false;
    switch (_coinOfferData->purchaseType) {
        case CoinPurchaseType::Free: return true;
        case CoinPurchaseType::Tickets: return SaveManager::I->Game()->RewardTickets() >= _coinOfferData->GetPrice();
        case CoinPurchaseType::Resource:
            return _coinOfferData->priceResource &&
                   SaveManager::I->Resources()->GetResourceAmount(_coinOfferData->priceResource->type) >=
                       _coinOfferData->GetPrice();
    }
    return false;
}

// Checks first, then takes the price, then grants through Claimed. A closed free card returns
// silently, while a balance that is too small opens the popup and changes nothing.
void CoinsShopModuleItem::BuyButtonAction() {
    if (!_coinOfferData || !_coinsModule) return;
    if (Free() && !_available) return;
    if (!EnoughResources()) {
        infoPopup->Show(Localize("missingResources"));
        return;
    }
    const int price = _coinOfferData->GetPrice();
    switch (_coinOfferData->purchaseType) {
        case CoinPurchaseType::Tickets:
            Analytics::AnalyticsTracker::TrackHardIncome(-price, "Coin Shop");
            SaveManager::I->Game()->RemoveTickets(price);
            break;
        case CoinPurchaseType::Resource: {
            const ResourceType paid = _coinOfferData->priceResource->type;
            Analytics::AnalyticsTracker::TrackSoftIncome(paid, -price, "Coin Shop");
            // The price goes out as a negative amount: a pack costing 50 adds -50 to the balance,
            // and the income report above carries the same sign.
            SaveManager::I->Resources()->AddResource(paid, -price, {.save = true, .refresh = true});
            break;
        }
        case CoinPurchaseType::Free:
            // Claimed until the reset, whether or not advertisement claims follow.
            SetAvailable(false);
            break;
    }
    Claimed();
}

void CoinsShopModuleItem::OnClickAdBuy() {
    GameUI::ClickFeedback();
    // Claimed is the reward callback, so BuyButtonAction and its availability check are bypassed;
    // the free card is closed during the cool-down, which is just when this button shows.
    Remotes::ShowRewarded(Shop::Modules::FREE_COINS_PLACEMENT, {this, &CoinsShopModuleItem::Claimed});
}

// The common end of paid, free and advertisement claims. It reads the module and the offer
// unchecked: BuyButtonAction has tested both, and the advertisement content is shown only when
// both are set.
void CoinsShopModuleItem::Claimed() {
    SoundManager::I->ConfirmedPurchace();
    _coinsModule->CoinsBought(this, *_coinOfferData);
    // CoinsBought has to run before this, since it raises the advertisement count or starts the
    // cool-down, and the label and the choice of content are both worked out from those.
    SetAdLabel();
    UpdateBuyContent();
}
