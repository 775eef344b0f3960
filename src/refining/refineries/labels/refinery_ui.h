#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "refining/refineries/labels/reward_choice.h"
#include "shell/config/resource_info.h"
#include "ui/world/world_ui.h"

class Animator;
class CanvasGroup;
class CountdownLabel;
class Pawn;
class Image;
class InfoPopup;
class RectTransform;
class Refinery;
class Text;
namespace UI::Elements {
class UIElementGrayscaleToggler;
}

/// The classic label over a refinery: the queued goods with their progress and, while the player stands in the zone,
/// the buttons that refine one, as many as can be paid, or a reward product for an advertisement or tickets.
class RefineryUI : public WorldUI {
public:
    using WorldUI::Initialize;

    virtual void Initialize(Ref<Refinery> refinery, Action<> onInitialized = {});

    /// How the products are shown or hidden: `ToggleProducts(true, {.update = true})`.
    struct ProductsToggling {
        bool update = false;  ///< Fill the product cards anew when they show.
        bool force = false;   ///< Apply it even when they are in that state already.
    };

    void ToggleProducts(bool enable, ProductsToggling how);
    virtual void ToggleButtons(bool enable, bool force);
    void ForceToggleButtons(bool enable) { ToggleButtons(enable, true); }
    virtual void UpdateProducts();
    virtual void UpdateButtons(bool updateProductsForAd);
    virtual void UpdateRequirements(bool updateProductsForAd);
    /// Re-reads the products without showing them.
    void UpdateProductData();
    /// The number of goods in the queue.
    void SetAmount(int amount);
    /// Of the product being made, 0 to 1.
    void SetProgress(float progress);

    bool ProductsEnabled() const { return _productsEnabled; }
    bool ButtonsEnabled() const { return _buttonsEnabled; }
    bool MaxProductReached() const { return maxProductReached; }
    int MaximumProducts() const { return maximumProducts; }
    const std::optional<ProductInfo>& ProductForAd() const { return productForAd; }
    SceneEvent<>& OnRewardedWatched() { return onRewardedWatched; }

    // Bound to buttons.
    virtual void RefineSingleButton();
    void RefineMaxButton();
    void RefineAdButton();
    void RefineTicketButton();
    void TimerAdButton();
    void Select(bool rewardForTicket);
    void SelectTicket() { Select(true); }
    void SelectAd() { Select(false); }

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void Teardown() override;
    void ToggleUI() override;

    virtual void GiveReward(bool adReward);
    virtual void UpdateSingleButton();
    virtual void UpdateMaxButton();
    virtual void UpdateAdButton();
    virtual void PlayAdButtonToggleAnimation();
    virtual void SetSelectableButtonLabels();
    virtual void UpdateTierAvailability();

    /// Shows a reward that the core has paid already: the resources fly from the reward point.
    void ShowRewardProducts(const std::vector<ProductInfo>& rewards, bool adReward);
    /// "12<sprite=...>": an amount and the product's inline icon, once the icon has loaded.
    void DescribeProduct(const ProductInfo& product, int amount, Action<const std::string&> callback);
    /// One line per requirement times `count`, in the colour of whether all of them are held.
    void ShowPrices(Ref<Text> text, int count) const;
    /// Fills `text` with the requirement, coloured by whether it is held.
    void ShowRequirement(Ref<Text> text, const ResourceInfo& requirement) const;
    /// One slot per requirement; the slots beyond them are hidden.
    void FillRequirementSlots(const std::vector<Ref<Text>>& slots) const;
    bool RefineAdButtonAvailable() const;
    void FlashGrey(bool grey) const;
    /// Shows one of the label's tooltips, which share a place over it, and ends the others; an empty text keeps its
    /// own.
    void ShowTip(const Ref<InfoPopup>& tip, const std::string& text = {}) const;
    Ref<Refinery> GetRefinery() const { return refinery; }

    Ref<CanvasGroup> graphicRaycaster;  ///< Takes touches exactly while the buttons show.
    Ref<Animator> animator;
    Ref<UI::Elements::UIElementGrayscaleToggler> grayscaleElementToggler;
    Ref<Image> productsIcon;
    Ref<Image> productsProgressBar;
    Ref<Text> productsText;
    Ref<SceneObject> productsMaxReachedText;
    float refineButtonRowSize = 250;  ///< Height of the buttons per requirement.
    float refineButtonPadding = 100;
    Color enoughResourcesColor{0, 1, 0, 1};
    Color notEnoughResourcesColor{1, 0, 0, 1};

    bool showRefineSingleButton = true;
    Ref<SceneObject> refineSingleButton;
    Ref<Animator> refineSingleAnimator;
    Ref<RectTransform> refineSingleButtonRect;
    Ref<InfoPopup> refineSingleInfoPopup;
    Ref<Text> refineSingleTitleText;
    Ref<Text> refineSinglePriceText;

    bool showRefineMaxButton = true;
    Ref<SceneObject> refineMaxButton;
    Ref<Animator> refineMaxAnimator;
    Ref<RectTransform> refineMaxButtonRect;
    Ref<InfoPopup> refineMaxInfoPopup;
    Ref<Text> refineMaxTitleText;
    Ref<Text> refineMaxPriceText;

    bool showRefineAdButton = true;
    bool ignoreMaxProductReached = false;
    Ref<SceneObject> refineAdButton;
    Ref<Animator> refineAdAnimator;
    Ref<InfoPopup> refineAdInfoPopup;  ///< When the advertisement fails.
    Ref<InfoPopup> timedAdInfoPopup;   ///< During the cool-down.
    std::vector<Ref<Text>> selectableButtonLabels;
    std::vector<Ref<Text>> ticketAmountTexts;
    Ref<CountdownLabel> refineAdCountdown;  ///< The cool-down's clock on the timed reward button.
    Ref<SceneObject> timed;                 ///< The reward button with the cool-down's clock.
    Ref<SceneObject> untimed;               ///< The reward button that is ready.
    Ref<Animator> timedAnimator;
    Ref<Animator> untimedAnimator;
    Ref<Animator> selectableTimedAnimator;
    Ref<Animator> selectableUntimedAnimator;
    SceneEvent<> onRewardedWatched;

    bool maxProductReached = false;
    Ref<Refinery> refinery;
    std::optional<ProductInfo> product;
    std::optional<ProductInfo> productForAd;
    std::vector<ProductInfo> products;
    std::vector<ProductInfo> productsForAd;
    std::vector<ResourceInfo> requirements;  ///< Of one product.
    int currentTier = -1;
    int updatedTier = -1;  ///< The tier the products were last built for.
    int maximumProducts = 1;
    bool multipleAvailable = false;
    bool productAvailable = false;
    bool productForAdAvailable = false;
    bool resourcesAvailable = false;

private:
    /// Whether the remote configuration shows the reward offer at all.
    static bool OfferPanelEnabled();
    int ShownTier() const;
    void SetRewardAnimatorsVisible();
    void CountDownCooldown();
    void RefineryAdRewardedSuccess(bool adReward);
    void SetTicketAmountTexts();
    void UpdateSelected();
    void SetupRewardObtainType();
    void ApplySelectorState();
    void PlaySelectAnimation();
    void SignalChoice(const char* forTicket, const char* forAdvertisement);
    void TrackOffer() const;
    /// The collect popup hides the label while it shows.
    bool CollectPopUpOpen() const;
    Ref<Pawn> Player() const;

    RewardChoice::ShownChoice _shownChoice;
    bool _productsEnabled = false;
    bool _buttonsEnabled = false;
};
