#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "purchases/store/force_purchase_key_type.h"

class InAppPurchasesData;
class Text;
class TokenOfferData;

/// One product of the review panel: the store's price and title, and a press that opens the product's own popup
/// forced to sell exactly this product, or buys it at once.
class IapReviewButton : public Component {
public:
    void Setup(const std::string& id);
    void OnPressed();
    const std::string& PurchaseId() const { return _purchaseId; }

    /// The regular or the discounted product of a VIP offer of the four kinds sold.
    bool RegularVip(const InAppPurchasesData& catalogue) const;
    bool DiscountedVip(const InAppPurchasesData& catalogue) const;

    void Describe(Fields& fields) override;

private:
    void OpenPopUp(ForcePurchaseKeyType key);
    void BuyByProductType();

    Ref<Text> priceLabel, titleLabel;
    std::string _purchaseId;
    /// The token pack bought last from this button.
    Asset<TokenOfferData> offerData;
};

/// A panel for reviews of the store's products: one button a product id and discounted id of the catalogue, and
/// fixed buttons that open one popup each. The scene shows and hides it; it builds its buttons the first time it
/// becomes active, once the store client and the shop are ready.
class ReviewButtonsContent : public Component {
public:
    /// Resumable: waits for the store client and the shop manager, then creates the buttons.
    Routine Initialize();
    void CreateButtons();
    bool Initialized() const { return initialized; }

    void CloseButton();
    void NoAdsButton();
    void OfferButton(int offerTypeId);
    void VipOffers();
    void ComboOffer(int offerTypeId);
    void TokenOffers();
    void HomePlanetOfferButton(int offerTypeId);
    void PrestigePassOffer();
    void SeasonEventPassOffer();

    /// The grant of a token pack bought from the panel or one of its buttons; neither need exist any more.
    static void GrantTokens(const Asset<TokenOfferData>& pack);

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Template<IapReviewButton> buttonTemplate;
    Ref<Transform> content;
    Ref<SceneObject> loadingOverlay;
    bool initialized = false;
    /// The token pack bought last from the fixed button.
    Asset<TokenOfferData> offerData;
    RoutineToken _setupRoutine;
};
