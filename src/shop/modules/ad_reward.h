/*
 * Declares the view side of the shop's advertisement rewards: a module that owns a row of
 * selectable cards, a main prize and a claim counter. A pressed card reports to its module through
 * OfferSelected, and the module remembers it until a claim button pays it out through the
 * controller. Each item therefore needs Initialize with its module before a press can have an
 * effect.
 */
#pragma once

#include "shop/core/shop_module.h"

class AdRewardData;
class BreadCrumbActivator;
class RectTransform;

namespace Shop::Modules {
class AdRewardShopModuleController;
}

class AdRewardShopModule;

/// One of the five dots that count the claims towards the main prize.
class AdCounterItem : public Component {
public:
    void Toggle(bool active);

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> empty, filled;
};

/// A small reward, or the main prize; pressing a small one selects it.
class AdRewardModuleItem : public ShopModuleItem {
public:
    void Initialize(Ref<AdRewardShopModule> module);
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void Refresh() override;
    // Selects the card instead of starting a purchase.
    void BuyButtonAction() override;
    void Toggle(bool selected);

    const Asset<AdRewardData>& RewardOfferData() const { return _rewardOfferData; }

    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> rectTransform;
    Ref<SceneObject> regularGraphicsObject, selectedGraphicsObject;
    Ref<Text> selectedPriceLabel;

    Ref<AdRewardShopModule> _adRewardShopModule;
    // Null if the offer given to Setup is no advertisement reward.
    Asset<AdRewardData> _rewardOfferData;
};

/// The shop's advertisement rewards (module `AdReward`).
class AdRewardShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void OnUpdate() override;
    void Refresh() override;

    void ClaimAdButton();
    void ClaimTicketButton();
    void OfferSelected(Ref<AdRewardModuleItem> item);

    void Describe(Fields& fields) override;

private:
    /// Shows `item` selected and every other card not, without a sound.
    void Select(Ref<AdRewardModuleItem> item);
    void OnClaimReward();
    void RefreshAdCounter();
    void RefreshClaimButtonStateGraphics();
    void RefreshModuleStateGraphics();
    Shared<Shop::Modules::AdRewardShopModuleController> Controller() const;

    std::vector<Ref<SceneObject>> activeElements, disabledElements;
    // One of these two sets is active at a time, depending on whether a claim can be made now.
    std::vector<Ref<SceneObject>> activeAdButtonElements, disabledAdButtonElements;
    Ref<Text> mainRewardTimerLabel, mainRewardWaitLabel, adWaitLabel;
    Ref<AdRewardModuleItem> mainReward;
    std::vector<Ref<AdCounterItem>> adCounters;
    Ref<Text> adCounterLabel;
    Ref<BreadCrumbActivator> breadCrumbActivator;

    // Set by Refresh from the saved main prize id, and read by RefreshModuleStateGraphics.
    bool _mainRewardAvailable = false;
    // The cards among items, in the same order; the position is the index into the drawn ids.
    std::vector<Ref<AdRewardModuleItem>> _rewardOfferItems;
    // Null until the first Setup that finds a card.
    Ref<AdRewardModuleItem> _selectedItem;
};
