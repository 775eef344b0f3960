#pragma once

#include "shop/core/shop_module.h"

class CountdownLabel;
class SpecialOfferData;
class ToolOfferObject;

/// The timed tools offer that the world's stand started last: a card a tool kind, its time left and a buy button. It
/// hides when the offer ends and, for a timed offer, once bought; it grants the purchase itself, once, through the
/// store's record of it.
class ToolsOfferModule : public ShopModule {
public:
    void Setup() override;
    void Refresh() override;
    void OnUpdate() override;
    void SetOfferExpired();
    void SetTimeLeft();
    void BuyButton();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    /// The catalogue's tools offer that the game save names as current, or none.
    static Asset<SpecialOfferData> CurrentOffer();
    /// After the grant: the module looks the offer up again and hides once it has ended.
    void ToolsOfferPurchaseSuccess(const std::string& productId);

    std::vector<Ref<ToolOfferObject>> tools;
    Ref<Text> timeLeftLabel;
    Ref<CountdownLabel> countdown;  ///< On `timeLeftLabel`.

    Asset<SpecialOfferData> _offerData;
    std::string _purchaseId;
    bool timeExpired = false;
};
