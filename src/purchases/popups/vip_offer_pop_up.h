#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_entity.h"
#include "purchases/offers/vip_data.h"
#include "purchases/popups/vip_pop_ups.h"
#include "purchases/store/force_purchase_key_type.h"
#include "ui/popups/pop_up.h"

class SceneObject;
class Text;
class Transform;
namespace Qivra::UI::Elements {
class SnapScroll;
class TemplatePreview;
}  // namespace Qivra::UI::Elements

/// The amount labels of a benefit page of the VIP offer; the offer popup writes them.
class VipTextHolder : public Component {
public:
    void Initialize(const VipData& vipData);

    Ref<Text> TokenLabel() const { return tokenLabel; }
    Ref<Text> TicketLabel() const { return ticketLabel; }
    Ref<Text> SteelLabel() const { return steelLabel; }
    Ref<Text> PlankLabel() const { return plankLabel; }
    Ref<Text> PuffinTreeLabel() const { return puffinTreeLabel; }
    Ref<Text> GradientCrystalLabel() const { return gradientCrystalLabel; }
    Ref<Text> FireFliesLabel() const { return firefliesLabel; }

    void Describe(Fields& fields) override;

private:
    Ref<Text> tokenLabel, ticketLabel, steelLabel, plankLabel, puffinTreeLabel, gradientCrystalLabel, firefliesLabel;
};

/// Sells the VIP subscription: a carousel of benefit pages with moving previews, the 30-day product (first-purchase
/// discount, renewal or shop discount) and the 7-day product.
class VIPOfferPopUp : public PopUp {
public:
    NESTED_ENUM(VipOffersId, NoAds, Landscape, VipBonus, SuperRefinery, OravineTicket, DailyResource, Exclusive);

    /// One benefit page of the carousel.
    struct VipOfferBlock {
        void Describe(Fields& fields);

        Template<SceneObject> block;
        VipOffersId type = VipOffersId::NoAds;
        bool enable = true;
    };

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void BuyButton();
    void BuyButtonShort();
    /// The forced product kind of the next purchase.
    void Setup(ForcePurchaseKeyType forcePurchaseKeyType) { _forcePurchaseKeyType = forcePurchaseKeyType; }
    bool VipByKeyDiscounted(const std::string& vipKey) const;
    /// The 30-day record to sell, by the player's VIP history and the remote switches.
    const VipData& GetVipDataForPurchase() const;
    static std::string GetPriceString(const VipData& vipData);
    bool FirstBuyDiscountAvailable() const;
    bool SpecialDiscountEnabled() const;
    /// The product id that a buy button of this record asks the store for.
    std::string PurchaseId(const VipData& vipData) const;
    /// The preview template of a page kind.
    static std::string PreviewAddress(VipOffersId id);

    void Describe(Fields& fields) override;

private:
    void OnPurchased(const std::string& id);
    void OnPurchasedClose();
    void SetBlocks();
    void SetPreviews();
    void SetButtons();
    void SetLabels();
    void ResetSpecialDiscountGraphics();
    void SetupLimitedDiscountButtons();
    void ReleasePreviews();
    void SetupPreviewAnimator(Ref<Qivra::UI::Elements::TemplatePreview> preview);
    void EndSorryBonus();
    bool VipHistory() const;

    Ref<Text> priceLabel, beforeDiscountPriceLabel, firstPurchaseLabel;
    Ref<Text> shortPriceLabel, shortBeforeDiscountPriceLabel, shortFirstPurchaseLabel;
    Ref<SceneObject> firstPurchaseBonusLabel, line, stickerDiscount;
    std::vector<Ref<SceneObject>> vipDiscountObjects, shortVipDiscountObjects;
    Ref<Qivra::UI::Elements::SnapScroll> snapScroll;
    Ref<Transform> content;
    std::vector<VipOfferBlock> vipOfferBlocks;
    Template<SceneObject> point;
    Ref<Transform> pointsHolder;

    VipAmountLabels _labels;
    bool _ignoreNoAds = false;
    /// The created pages, with the kind of each.
    std::vector<std::pair<VipOffersId, Ref<SceneObject>>> _previews;
    VipData _vipDataDiscounted, _vipData, _vipDataShort, _vipDataRenewal;
    ForcePurchaseKeyType _forcePurchaseKeyType = ForcePurchaseKeyType::None;
    bool _initialized = false;
};
