#pragma once

#include "foundation/animation/orientation.h"
#include "shop/core/shop_module.h"

class TokenOfferData;
namespace Qivra::UI::Elements {
class TemplatePreview;
}

/// The card of the single token offer: its amount with the token icon. The module's button buys it.
class TokenOfferModuleItem : public ShopModuleItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void Refresh() override;
    void BuyButtonAction() override {}

    const Asset<TokenOfferData>& GetTokenOfferData() const { return _tokenOfferData; }

    void Describe(Fields& fields) override;

private:
    Ref<Text> rewardAmountLabel;
    Asset<TokenOfferData> _tokenOfferData;
};

/// One token offer beside an animated character (module `TokenOffer`), bound to the base controller, which hands out
/// the catalogue's token packs: its card shows the first.
class TokenOfferShopModule : public ShopModule {
public:
    void Setup() override;
    void SetupPreview();
    void PurchaseButton();
    /// The grant's show once the store has completed the offer's product.
    void TicketsBought(int amount);

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    AssetReference animatedCharacter;
    Ref<Qivra::UI::Elements::TemplatePreview> templatePreview;
    Orientation previewOrientation{{0, -2.75f, 0}, {0, 0, 0}, {0.01f, 0.01f, 0.01f}};

    Ref<TokenOfferModuleItem> _offerItem;
};
