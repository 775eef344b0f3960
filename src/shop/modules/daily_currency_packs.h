#pragma once

#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"
#include "shop/modules/free_claim_cycle.h"

class BreadCrumbActivator;
class CoinOfferData;
class CustomButton;
class RectTransform;
class InfoPopup;
class TokenOfferData;

namespace Shop::Modules {

/// The token packs for money, with one free pack a day.
class TokensShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void OnUpdate() override { _freeClaim.Update(); }

    const std::vector<Asset<TokenOfferData>>& TokensOffers() const { return _tokensOffers; }
    bool FreeOnCooldown(std::int64_t& ticksLeft) const { return _freeClaim.FreeOnCooldown(ticksLeft); }
    void OnFreeClaimed() { _freeClaim.OnFreeClaimed(); }

protected:
    Offers GetOffersByType() const override;

private:
    std::vector<Asset<TokenOfferData>> _tokensOffers;
    FreeClaimCycle _freeClaim;
};

/// The coin packs for tickets or a resource, with one free pack a day and a few more for advertisements after it.
class CoinsShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void OnUpdate() override;

    const std::vector<Asset<CoinOfferData>>& CoinOffers() const { return _coinOffers; }
    bool FreeOnCooldown(std::int64_t& ticksLeft) const { return _freeClaim.FreeOnCooldown(ticksLeft); }
    void OnFreeClaimed() { _freeClaim.OnFreeClaimed(); }
    void OnFreeAdClaimed();
    /// Advertisement claims left after the free one in this period.
    static int AdClaimsLeft();

protected:
    Offers GetOffersByType() const override;

private:
    std::vector<Asset<CoinOfferData>> _coinOffers;
    FreeClaimCycle _freeClaim;
};

/// Buys a token pack in the store: the grant, the card's `rewardAmount`, runs inside the store's completion; `show`
/// follows with the amount granted while its owner lives. A `movementSource` reports the tokens' movement from there,
/// with the balance held before the grant.
void BuyTokenPack(const std::string& productId, int rewardAmount, const std::string& place, Action<int> show,
                  const std::string& movementSource = {});

}  // namespace Shop::Modules

/// A card of a token or coin pack: its amount, its buy button and the free pack's countdown.
class FreePackShopModuleItem : public ShopModuleItem {
public:
    void SetAvailable(bool value);
    void RefreshFreeTimer(std::int64_t ticksLeft);
    bool Available() const { return _available; }
    int ItemIndex() const { return _itemIndex; }
    void SetItemIndex(int index) { _itemIndex = index; }

    void Describe(Fields& fields) override;

protected:
    Ref<RectTransform> rectTransform;
    Ref<Text> amountLabel;
    Ref<CustomButton> button;
    Ref<Image> buttonBackground;
    Asset<Sprite> activeBackground, inactiveBackground;

    bool _available = true;
    int _itemIndex = 0;
};

/// What the token and coin modules share: their dot, the cards and the free card's countdown.
class FreePackShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void OnUpdate() override;

    void Describe(Fields& fields) override;

protected:
    /// Whether the module's free pack is claimed, with the ticks until it comes back; false without a controller.
    virtual bool FreeOnCooldown(std::int64_t& ticksLeft) const = 0;
    /// Sets a card up for each offer, the free one as `_freeItem`, and gives the free card its look.
    template <class Offer>
    void FillCards(const std::vector<Asset<Offer>>& offers, bool (*free)(const Offer&));

    Ref<RectTransform> rectTransform;
    Ref<Text> ribbonLabel;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    Ref<FreePackShopModuleItem> _freeItem;
};

/// The token packs of the shop (module `TokensOffer`).
class TokensShopModule : public FreePackShopModule {
public:
    void Refresh() override;
    void TokensBought(Ref<ShopModuleItem> item, bool free, int amount, Asset<Sprite> particleSprite);

private:
    bool FreeOnCooldown(std::int64_t& ticksLeft) const override;
};

class TokensShopModuleItem : public FreePackShopModuleItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void BuyButtonAction() override;
    bool Free() const;

private:
    Ref<TokensShopModule> _tokenModule;
    Asset<TokenOfferData> _tokenOfferData;
    std::string _purchaseId;
};

/// The coin packs of the shop (module `CoinsOffer`).
class CoinsShopModule : public FreePackShopModule {
public:
    void Refresh() override;
    void CoinsBought(Ref<ShopModuleItem> item, const CoinOfferData& offer);
    Shared<Shop::Modules::CoinsShopModuleController> Controller() const;

private:
    bool FreeOnCooldown(std::int64_t& ticksLeft) const override;
};

class CoinsShopModuleItem : public FreePackShopModuleItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void BuyButtonAction() override;
    void UpdateBuyContent();
    void SetAdLabel();
    void OnClickAdBuy();
    bool EnoughResources() const;
    bool Free() const;

    void Describe(Fields& fields) override;

private:
    void Claimed();

    Ref<Text> adLabel, adBuyLabel;
    Ref<InfoPopup> infoPopup;
    Ref<SceneObject> regularBuyContent, adBuyContent;

    Ref<CoinsShopModule> _coinsModule;
    Asset<CoinOfferData> _coinOfferData;
};
