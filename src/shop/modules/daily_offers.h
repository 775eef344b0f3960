#pragma once

#include "engine/assets/asset.h"
#include "foundation/animation/orientation.h"
#include "persistence/records/offer_storage_objects.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

class BreadCrumbActivator;
class DailyOfferData;
class InfoPopup;
class RectTransform;
class ResourceData;
namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace Shop::Modules {

/// Six offers of the player's planet, one free, saved and drawn again each period; a few rerolls a period.
class DailyOfferShopModuleController : public ShopModuleController {
public:
    static constexpr int DailyOfferItemCount = 6;

    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Drop() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void OnUpdate() override { RefreshTime(); }

    bool ShouldGenerate() const;
    /// Draws the six offers; a new period with full rerolls when `resetTimer`.
    void Generate(bool resetTimer);
    /// A saved list that is not six offers is drawn again with a new period.
    void RegenerateIfBroken();
    void Reroll() { Generate(false); }

    /// Seconds to the next draw.
    std::int64_t SecondsLeft() const { return _secondsLeft; }

protected:
    Offers GetOffersByType() const override;

private:
    void RefreshTime();
    void OnDailyOfferClaimed();
    void RaiseDotForFreeOffer();

    std::string _breadCrumbLeaf;
    std::vector<Asset<DailyOfferData>> _dailyOffers;
    std::int64_t _secondsLeft = 0;
};

}  // namespace Shop::Modules

class DailyOfferShopModule;

/// One of the six daily offers, worked from its saved record; sold out once taken.
class DailyOfferModuleItem : public ShopModuleItem {
public:
    void Setup(Ref<DailyOfferShopModule> module, const DailyReward& reward, int index);
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void SetLocked();
    void RefreshGraphics();
    void Refresh() override;
    void BuyButtonAction() override;
    void SetPriceLabel() override;

    bool IsBought() const { return _isBought; }

    void Describe(Fields& fields) override;

private:
    /// Pays the price and adds the reward; false, with nothing changed, while the player holds too little.
    bool TryPurchase();

    Ref<InfoPopup> infoPopup;
    Ref<RectTransform> rectTransform;
    Ref<Text> amountLabel;
    std::vector<Ref<SceneObject>> activeContent, disabledContent;

    Ref<DailyOfferShopModule> _dailyOfferModule;
    DailyReward _dailyReward;
    int _index = 0;
    bool _isBought = false;
};

/// The shop's daily offers (module `DailyOffer`) beside an animated character, with their countdown and rerolls.
class DailyOfferShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void OnUpdate() override;
    void Refresh() override;

    void RerollAdButton();
    void RerollTicketButton();
    void OnPurchase(Ref<DailyOfferModuleItem> item, const DailyReward& reward);

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void SetupPreview();
    void RefreshRerollButton();
    void Reroll();
    Shared<Shop::Modules::DailyOfferShopModuleController> Controller() const;

    Ref<Text> timerLabel;
    Ref<SceneObject> rerollBtnObject;
    Ref<Text> rerollLabel;
    AssetReference animatedCharacter;
    Ref<Qivra::UI::Elements::TemplatePreview> templatePreview;
    Orientation previewOrientation{{0, -2.75f, 0}, {0, 0, 0}, {0.01f, 0.01f, 0.01f}};
    Ref<BreadCrumbActivator> breadCrumbActivator;

    std::vector<Ref<DailyOfferModuleItem>> _dailyOfferItems;
};
