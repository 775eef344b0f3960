/*
 * Declares a label that is driven from two sides: the public toggles set what it shows, and the
 * scene's buttons reach the private handlers through the names bound in Describe. Both sides meet
 * in the flags at the end, which remember what was last asked for, and in _pickup, which does the
 * collecting.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/math/curve.h"
#include "refining/refineries/labels/reward_choice.h"
#include "ui/world/world_ui.h"

class Animator;
class InfoPopup;
class Pickup;
class ProductData;
class Text;

/// The label over a pile: what it gives, the buttons that take it, and the time until it is back.
class PickupUI : public WorldUI {
public:
    using WorldUI::Initialize;

    void Initialize(Ref<Level> level, Ref<Pickup> pickup, bool timerEnabled, int repeatAmount);

    virtual void UpdateProducts();
    /// While a cooldown runs the panel keeps its shown state.
    virtual void ToggleProducts(bool enable, bool force);
    void EnableProducts();
    // Replaces the product text with the new count at once.
    void SetRepeatAmount(int amount);
    void ToggleFreeGet(bool enable);
    void ToggleButtons(bool enable, bool force);
    void ToggleTimer(bool enable, bool force, int amount);
    void SetVisibleTimer(bool visible);
    void UpdateTimer(float timeRemaining);

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    void OnActivated() override;
    void Teardown() override;
    void ToggleUI() override;

private:
    void PickupFreeButton();
    void PickupAdButton();
    void PickupTicketButton();
    void TimerAdButton();
    void SelectTicket() { Select(true); }
    void SelectAd() { Select(false); }
    void AdvertisementWatched(const Asset<ProductData>& product);

    // Runs the callback after the curve, but not at all if the products are inactive.
    void ScaleProducts(const Curve& curve, Action<> callback = {});
    /// The product's icon, with the amount for a resource. Other products never call back.
    void DescribeProduct(Action<const std::string&> callback);
    // True if the products object now shows the repeat count.
    bool ShowTimerProduct(bool enable);
    void SetRepeatCount();
    void UpdateButtons();
    void SetButtonLabels(const std::string& text);
    void Pop();
    void Track() const;

    void Select(bool rewardForTicket);
    void UpdateSelected();
    void SetupRewardObtainType();
    void SetSelectedAnimation();
    void PlaySelectAnimation();
    // Takes two animator trigger hashes; the one for the current choice is set and the other
    // cleared.
    void SignalChoice(int forTicket, int forAdvertisement);

    Ref<SceneObject> products;
    Ref<Transform> productsTransform;
    Ref<Text> productsText;
    Curve showCurve;
    Curve hideCurve;
    Ref<SceneObject> timed;
    Ref<SceneObject> untimed;
    Ref<SceneObject> freeButton;
    Ref<Animator> timedAnimator;
    Ref<Animator> untimedAnimator;
    Ref<Animator> selectableTimedAnimator;
    Ref<Animator> selectableUntimedAnimator;
    Ref<InfoPopup> pickupAdInfoPopup;
    Ref<InfoPopup> timerADInfoPopup;
    std::vector<Ref<Text>> buttonLabels;
    Ref<Text> timeLabel;
    std::vector<Ref<Text>> ticketPriceLabels;

    Ref<Pickup> _pickup;
    // Null until the product's load has called back.
    Asset<ProductData> _productData;
    // Shared by the show and hide animations of the products.
    RoutineToken _visibilityTransition;
    // Stays true while a cooldown holds the untimed buttons back, so they can return afterwards.
    bool _buttonsEnabled = false;
    // The last state set by ToggleProducts; ToggleButtons can hide the products without clearing
    // it.
    bool _productsEnabled = false;
    bool _timerActive = false;   ///< A cooldown runs.
    bool _timerEnabled = false;  ///< The pile has cooldowns.
    // At 0 ShowTimerProduct does not show the count.
    int _repeatAmount = 0;
    RewardChoice::ShownChoice _shownChoice;
};
