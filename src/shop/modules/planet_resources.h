#pragma once

#include "engine/core/scene_event.h"
#include "foundation/processes/process_handle.h"
#include "shop/core/shop_module.h"
#include "shop/modules/planet_resources_controller.h"
#include "shop/modules/reward_claim_type_selector.h"

class BreadCrumbActivator;
class CustomButton;
class InfoPopup;
class RectTransform;
class ScrollView;

class PlanetResourcesShopModule;

/// A card of one resource of the planet: locked until the resource was obtained; a selected card shows its claim.
class PlanetResourceModuleItem : public Component {
public:
    using RewardClaimType = UI::Screens::ShopScreen::Elements::RewardClaimType;

    void Setup(const PlanetResourceData& data, Ref<PlanetResourcesShopModule> module);
    void SetupBreadcrumb();
    bool CheckResourceAvailable() const;
    void SetAvailable();
    void SetUnavailable();
    void ChangeClaimType(RewardClaimType type);
    /// The press on the card.
    void Select();
    void Deselect();
    /// The claim button.
    void BuyResource();

    bool IsEmpty() const { return _isEmptyCard; }
    bool IsLocked() const { return _isLocked; }
    const Ref<BreadCrumbActivator>& GetBreadCrumbActivator() const { return breadCrumbActivator; }
    SceneEvent<> OnSelect;

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override { _scaleAnimation.Kill(); }
    void SetResourceData(const PlanetResourceData& data);
    void SetButtonVisual();
    void ScaleTo(float scale);
    void BuyResourceForTicket();
    void BuyResourceForAD();
    void AddResources(const PlanetResourceData& data);
    void OnPurchase(const PlanetResourceData& data);
    void ShowClaimButton(bool shown);

    Ref<Image> bgImage, amountBG, claimButtonImage, resourceIcon, boxIcon, selectBG, lockIcon;
    Ref<Text> resourceText, buttonLabel;
    Ref<CustomButton> claimButton;
    Ref<InfoPopup> infoPop;
    Asset<Sprite> activeSprite, inactiveSprite, emptySprite, adButtonSprite, ticketButtonSprite;
    float scaleFactor = 1.1f;
    float scaleDuration = 0.2f;  ///< Seconds of unscaled time.
    Ref<BreadCrumbActivator> breadCrumbActivator;

    bool _isLocked = true;
    PlanetResourceData _planetTicketResource, _planetADResource;
    bool _isEmptyCard = false;
    Ref<PlanetResourcesShopModule> _shopModule;
    RewardClaimType _rewardClaimType = RewardClaimType::Ticket;
    ProcessHandle _scaleAnimation{"PlanetResourceModuleItem/Scale"};
    bool _selected = false;
};

/// The resources of the planet played (module `PlanetResources`), four cards to a row, new and open ones first, with
/// the ticket or advertisement switch above them. It shows and hides itself: no fade-in and no refresh after
/// purchases.
class PlanetResourcesShopModule : public ShopModule {
public:
    static constexpr int ObjectInRow = 4;

    void Initialize() override;
    void Setup() override;

    void RefreshCardStates();
    void ReorderCards();
    void SpawnEmptyCards();
    void OnRewardClaimTypeSet(UI::Screens::ShopScreen::Elements::RewardClaimType claimType);
    void ItemSelected();
    Shared<Shop::Modules::PlanetResourcesShopModuleController> Controller() const;

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    Ref<PlanetResourceModuleItem> MakeCard(const PlanetResourceData& data);

    Ref<RectTransform> main;
    Ref<PlanetResourceModuleItem> planetResourceItem;
    Ref<Transform> resourceList;
    Ref<Text> planetName;
    Ref<ScrollView> scrollRect;
    Ref<UI::Screens::ShopScreen::Elements::RewardClaimTypeSelector> rewardClaimTypeSelector;

    std::vector<Ref<PlanetResourceModuleItem>> _planetResourceItems;
    int _itemsLeft = 0;
    bool _listening = false;
};
