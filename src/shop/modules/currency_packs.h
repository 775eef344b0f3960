#pragma once

#include "purchases/store/force_purchase_key_type.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"
#include "shop/modules/pack_purchases.h"

class RectTransform;
class TicketOfferData;
class CrateOfferData;

namespace Shop::Modules {

/// The ticket packs, taken once.
class TicketShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    const std::vector<Asset<TicketOfferData>>& TicketOffers() const { return _ticketOffers; }
    /// True while no ticket pack was bought; the index is not consulted.
    virtual bool DiscountAvailable(int offerIndex) const;

protected:
    std::vector<Asset<TicketOfferData>> _ticketOffers;
};

/// The bucks packs: ticket packs of their own product family.
class BucksShopModuleController : public TicketShopModuleController {
public:
    using TicketShopModuleController::TicketShopModuleController;

    bool DiscountAvailable(int offerIndex) const override;

protected:
    Offers GetOffersByType() const override;
};

}  // namespace Shop::Modules

/// What the ticket and bucks packs share: the bonus look, the discounted look and the grant through the store.
class TicketPackShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void Refresh() override;

    void EnableDiscountedGraphics(bool firstTimeOffer);
    /// Shows the grant of a pack bought through a card.
    void TicketsBought(Ref<ShopModuleItem> item, int amount, Asset<Sprite> particleSprite);
    void ForceSetupForReview(ForcePurchaseKeyType type) { _forcePurchaseKeyType = type; }
    ForcePurchaseKeyType ForcedLook() const { return _forcePurchaseKeyType; }
    virtual Shop::Modules::PackFamily Family() const = 0;
    Shared<Shop::Modules::TicketShopModuleController> CurrentModuleController() const;

    void Describe(Fields& fields) override;

protected:
    /// The ribbon's text, or none when the family leaves it as authored.
    virtual std::optional<std::string> RibbonText(bool firstTimeOffer) const = 0;

    Ref<RectTransform> rectTransform;
    Ref<Text> ribbonLabel;
    float regularHeight = 0, discountedHeight = 0;
    std::vector<Ref<SceneObject>> discountedObjects;

    ForcePurchaseKeyType _forcePurchaseKeyType = ForcePurchaseKeyType::None;
};

/// A card of a ticket or bucks pack.
class TicketPackShopModuleItem : public ShopModuleItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void BuyButtonAction() override;
    void EnableButtonByDiscount(bool firstTimeOffer);
    void ForceSetupForReview(ForcePurchaseKeyType type) { _forcePurchaseKeyType = type; }

    int ItemIndex() const { return _itemIndex; }
    void SetItemIndex(int index) { _itemIndex = index; }

    void Describe(Fields& fields) override;

protected:
    /// Places the main icon for the bonus look or the regular one.
    virtual void SetIconSettings(bool firstTimeOffer) = 0;
    bool DiscountedLook(bool firstTimeOffer) const;

    Ref<RectTransform> rectTransform;
    Ref<Text> packTitleLabel, amountLabel, oldAmountLabel, firstBuyAmountLabel, firstBuyLabel, beforeDiscountPriceLabel,
        discountedPriceLabel;
    Ref<SceneObject> firstBuyContent, regularBuyContent, regularBuyButtonObject, discountedBuyButtonContent;

    Ref<TicketPackShopModule> _ticketModule;
    Asset<TicketOfferData> _ticketOfferData;
    ForcePurchaseKeyType _forcePurchaseKeyType = ForcePurchaseKeyType::None;
    std::string _purchaseId;
    int _itemIndex = 0;
};

/// The ticket packs of the shop (module `RewardedTickets`).
class TicketShopModule : public TicketPackShopModule {
public:
    Shop::Modules::PackFamily Family() const override { return Shop::Modules::PackFamily::Tickets; }

protected:
    std::optional<std::string> RibbonText(bool firstTimeOffer) const override;
};

class TicketShopModuleItem : public TicketPackShopModuleItem {
public:
    void Describe(Fields& fields) override;

protected:
    void SetIconSettings(bool firstTimeOffer) override;

    float firstBuyIconY = 0, regularIconY = 0;  ///< Anchored heights of the main icon.
};

/// The bucks packs of the shop (module `BucksOffer`).
class BucksShopModule : public TicketPackShopModule {
public:
    Shop::Modules::PackFamily Family() const override { return Shop::Modules::PackFamily::Bucks; }

protected:
    std::optional<std::string> RibbonText(bool firstTimeOffer) const override { return std::nullopt; }
};

class BucksShopModuleItem : public TicketPackShopModuleItem {
public:
    /// A placement of the main icon.
    struct IconSettings {
        void Describe(Fields& fields);

        Vector3 Position;  ///< x and y are the anchored position.
        Vector2 Size;
    };

    void Describe(Fields& fields) override;

protected:
    void SetIconSettings(bool firstTimeOffer) override;

    IconSettings regularIconSettings, firstBuyIconSettings;
};

/// The crate packs of the shop (module `ResourceCrates`), with the base controller.
class ResourceCratesModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void Refresh() override;
    void CratesBought(Ref<ShopModuleItem> item, int amount, Asset<Sprite> particleSprite);

    void Describe(Fields& fields) override;

private:
    Ref<Text> ribbonLabel;
};

class ResourceCrateModuleItem : public ShopModuleItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void BuyButtonAction() override;

    bool DiscountOffer() const { return _discountOffer; }
    int ItemIndex() const { return _itemIndex; }
    void SetItemIndex(int index) { _itemIndex = index; }

    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> rectTransform;
    Ref<Text> packTitleLabel, amountLabel, oldAmountLabel, discountedAmountLabel, discountLabel;
    Ref<SceneObject> discountedContent;

    Ref<ResourceCratesModule> _crateModule;
    Asset<CrateOfferData> _crateOfferData;
    bool _discountOffer = false;
    int _itemIndex = 0;
};
