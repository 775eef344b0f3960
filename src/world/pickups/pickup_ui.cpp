/*
 * Shows and hides what floats over a pile: the product text, the untimed panel with its buttons
 * and the timed panel of a cooldown. The wanted state sits in _buttonsEnabled, _productsEnabled
 * and _timerActive; the toggles for these return early on an unchanged state unless forced.
 * Product data arrives through a callback, is kept in _productData and fills both the product text
 * and the button labels. Initialize has to come first, because the other methods read the pile it
 * stores.
 */
#include "world/pickups/pickup_ui.h"
#include "foundation/utilities/developer_hook.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "characters/equipment/tool_data.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/math_ext.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"
#include "world/pickups/pickup.h"

REGISTER_COMPONENT(PickupUI);

void PickupUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("products", products);
    fields("productsTransform", productsTransform);
    fields("productsText", productsText);
    fields("showCurve", showCurve);
    fields("hideCurve", hideCurve);
    fields("timed", timed);
    fields("untimed", untimed);
    fields("freeButton", freeButton);
    fields("timedAnimator", timedAnimator);
    fields("untimedAnimator", untimedAnimator);
    fields("selectableTimedAnimator", selectableTimedAnimator);
    fields("selectableUntimedAnimator", selectableUntimedAnimator);
    fields("pickupAdInfoPopup", pickupAdInfoPopup);
    fields("timerADInfoPopup", timerADInfoPopup);
    fields("buttonLabels", buttonLabels);
    fields("timeLabel", timeLabel);
    fields("ticketPriceLabels", ticketPriceLabels);
    fields.Method("PickupFreeButton", &PickupUI::PickupFreeButton);
    fields.Method("PickupAdButton", &PickupUI::PickupAdButton);
    fields.Method("PickupTicketButton", &PickupUI::PickupTicketButton);
    fields.Method("TimerAdButton", &PickupUI::TimerAdButton);
    fields.Method("SelectTicketButton", &PickupUI::SelectTicket);
    fields.Method("SelectAdButton", &PickupUI::SelectAd);
}

// Unassigned animators are passed over; assigned ones must offer the parameters that the toggles
// and SignalChoice set.
void PickupUI::Validate(std::vector<std::string>& problems) {
    for (const Ref<Animator>& panel : {timedAnimator, untimedAnimator}) {
        if (panel) panel->RequireParameters({"Visible", "Show", "Hide", "Pop"}, problems);
    }
    for (const Ref<Animator>& choice : {selectableTimedAnimator, selectableUntimedAnimator}) {
        if (choice) choice->RequireParameters({"AdSelected", "TicketSelected", "SelectAd", "SelectTicket"}, problems);
    }
}

void PickupUI::Initialize(Ref<Level> level, Ref<Pickup> pickup, bool timerEnabled, int repeatAmount) {
    _repeatAmount = repeatAmount;
    // Stored before the refresh below, because ToggleProducts goes on to UpdateProducts, which
    // dereferences the pile.
    _pickup = pickup;
    _timerEnabled = timerEnabled;
    untimed->SetActive(true);
    timed->SetActive(false);
    freeButton->SetActive(false);
    canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    ToggleProducts(true, true);
    UpdateButtons();
    EventManager::UI.OnOfferObtainTypeChanged.Add(this, &PickupUI::UpdateSelected);
    WorldUI::Initialize(level);
}

void PickupUI::OnActivated() {
    // Covers an activation before the pile is set up; Initialize makes the same refresh itself.
    if (!_pickup || !_pickup->Initialized()) return;
    ToggleProducts(true, true);
    UpdateButtons();
    WorldUI::OnActivated();
}

void PickupUI::Teardown() {
    // Pairs with the Add in Initialize, so the event no longer reaches a label that has been torn
    // down.
    EventManager::UI.OnOfferObtainTypeChanged.Remove(this, &PickupUI::UpdateSelected);
    WorldUI::Teardown();
}

void PickupUI::ToggleUI() {
    SetActive(!DeveloperSwitches::worldUIDisabled);
    if (DeveloperSwitches::worldUIDisabled) return;
    // Both states are replayed with force, since the arguments equal the stored flags and the
    // toggles would otherwise return early.
    ToggleButtons(_buttonsEnabled, true);
    ToggleProducts(_productsEnabled, true);
}

void PickupUI::ScaleProducts(const Curve& curve, Action<> callback) {
    // On inactive products nothing plays and the callback never runs, so a caller that depends on
    // it has to check or activate them first.
    if (!products->ActiveInHierarchy()) return;
    CustomAnimator::Play(this, TransitionLocalScale(productsTransform, curve, callback), _visibilityTransition);
}

void PickupUI::ToggleProducts(bool enable, bool force) {
    if (DeveloperSwitches::worldUIDisabled) return;
    const bool shown = enable || _timerActive;
    if (shown == _productsEnabled && !force) return;
    _productsEnabled = shown;
    ScaleProducts(shown ? showCurve : hideCurve);
    if (shown) UpdateProducts();
}

void PickupUI::EnableProducts() {
    if (DeveloperSwitches::worldUIDisabled) return;
    // Activation comes first because ScaleProducts ignores inactive products. The force is needed
    // because ToggleButtons can hide them while _productsEnabled stays true.
    products->SetActive(true);
    ToggleProducts(true, true);
}

void PickupUI::UpdateProducts() {
    if (_pickup->Product().productKey.empty()) return;
    const auto onLoaded = [this](Asset<ProductData> data) {
        _productData = data;
        DescribeProduct({this, [this](const std::string& text) { productsText->SetText(text); }});
    };
    AssetManager::Assets().GetProductData(_pickup->Product().productKey, {this, onLoaded});
}

void PickupUI::DescribeProduct(Action<const std::string&> callback) {
    // Until the load in UpdateProducts has called back there is nothing to describe, and the
    // callback is not called.
    if (!_productData) return;
    if (_productData->toolData) {
        _productData->toolData->GetToolSpriteAsset({this, [callback](Asset<SpriteAsset> icon) {
                                                        if (icon) callback(Labels::SpriteTag(icon->Name()));
                                                    }});
    } else if (_productData->resourceData) {
        // A spriteAsset of "Wood" gives the sheet "WoodOverlay", whose tag is followed by the
        // formatted amount. The text is built at once but handed over only when the sheet's load
        // calls back, since the tag refers to that sheet.
        const std::string sheet = _productData->resourceData->spriteAsset + "Overlay";
        const std::string text = Labels::SpriteTag(sheet) + MathExt::FormatNumber(_pickup->Product().amount);
        AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + ".asset",
                                      {this, [callback, text] { callback(text); }});
    }
}

void PickupUI::SetRepeatAmount(int amount) {
    _repeatAmount = amount;
    SetRepeatCount();
}

void PickupUI::SetRepeatCount() {
    productsText->SetText(Format("X{0}", _repeatAmount));
}

// Reuses the products object for the repeat count, so 3 reads "X3". False means it was not taken,
// and ToggleButtons may then switch it off; that is the result for a count of 0, a running
// cooldown or a pile without cooldowns.
bool PickupUI::ShowTimerProduct(bool enable) {
    if (!enable || !_timerEnabled || _timerActive || _repeatAmount == 0) return false;
    products->SetActive(true);
    SetRepeatCount();
    ScaleProducts(showCurve);
    return true;
}

void PickupUI::ToggleFreeGet(bool enable) {
    if (DeveloperSwitches::worldUIDisabled) return;
    freeButton->SetActive(enable);
}

void PickupUI::ToggleButtons(bool enable, bool force) {
    if (DeveloperSwitches::worldUIDisabled || (enable == _buttonsEnabled && !force)) return;
    _buttonsEnabled = enable;
    if (!enable && !_timerActive && !_pickup->Collected()) {
        // The player has walked away, and the pile says again what it gives.
        EnableProducts();
    } else if (products->ActiveInHierarchy()) {
        // The old content plays hideCurve before the callback swaps in the repeat count or
        // switches the object off. Inactive products take the branch below instead, as
        // ScaleProducts would never call back for them.
        ScaleProducts(hideCurve, {this, [this, enable] {
                                      if (!ShowTimerProduct(enable)) products->SetActive(false);
                                  }});
    } else {
        ShowTimerProduct(enable);
    }
    SetupRewardObtainType();
    if (_buttonsEnabled) SetSelectedAnimation();
    UpdateButtons();
    Track();
}

void PickupUI::UpdateButtons() {
    const std::string price = Format("{0} {1}", Remotes::Config().adTicketPrice, Labels::SpriteTag("TicketOverlay"));
    for (const Ref<Text>& label : ticketPriceLabels) label->SetText(price);

    // Comparing with the animator's own flag keeps a repeated call from firing the trigger again.
    // Buttons turned on during a cooldown leave VISIBLE false and fire nothing; when ToggleTimer
    // ends the cooldown and calls this again, false still differs from true, so VISIBLE becomes
    // true and SHOW fires.
    if (untimed->ActiveInHierarchy() && untimedAnimator->GetBool(AnimHash::VISIBLE) != _buttonsEnabled) {
        untimedAnimator->SetBool(AnimHash::VISIBLE, _buttonsEnabled && !_timerActive);
        if (!_timerActive) untimedAnimator->SetTrigger(_buttonsEnabled ? AnimHash::SHOW : AnimHash::HIDE);
    }
    if (_buttonsEnabled) DescribeProduct({this, &PickupUI::SetButtonLabels});
}

void PickupUI::SetButtonLabels(const std::string& text) {
    for (const Ref<Text>& label : buttonLabels) label->SetText(text);
}

void PickupUI::ToggleTimer(bool enable, bool force, int amount) {
    // An unforced call that changes nothing also leaves the repeat count as it was.
    if (enable == _timerActive && !force) return;
    _repeatAmount = amount;
    _timerActive = enable;
    timed->SetActive(enable);
    timedAnimator->SetBool(AnimHash::VISIBLE, true);
    if (!enable) {
        // A player who waited the cooldown out gets the buttons back.
        UpdateButtons();
        return;
    }
    products->SetActive(false);
    timedAnimator->SetTrigger(AnimHash::SHOW);
    untimedAnimator->SetTrigger(AnimHash::HIDE);
    // Has to follow the activation of the timed panel, because SignalChoice passes over inactive
    // panels.
    SetSelectedAnimation();
}

void PickupUI::SetVisibleTimer(bool visible) {
    if (!timed->ActiveInHierarchy()) return;
    timedAnimator->SetBool(AnimHash::VISIBLE, visible);
    timedAnimator->SetTrigger(visible ? AnimHash::SHOW : AnimHash::HIDE);
}

void PickupUI::UpdateTimer(float timeRemaining) {
    timeLabel->SetText(MathExt::FloatToTime(timeRemaining));
}

// The untimed panel is not deactivated by a cooldown, so the timed one is asked first.
void PickupUI::Pop() {
    (timed->ActiveInHierarchy() ? timedAnimator : untimedAnimator)->SetTrigger(AnimHash::POP);
}
