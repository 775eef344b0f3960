/*
 * Drives the buttons over a character hub: it picks one of two layouts for the open button, shows
 * or hides the buttons through their animators, and passes taps on to the hub or to the offer
 * popup. Initialize has to run first, because the tap handlers do nothing until the hub is stored.
 * The hub's activated flag is shared state that keeps the offer from being opened twice at once.
 */
#include "characters/hub/character_hub_ui.h"

#include "characters/hub/character_hub.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/special_offer_pop_up.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/core/ui_type_provider.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(CharacterHubUI);

namespace {

constexpr int OFFER_ORDER = 100;

}  // namespace

void CharacterHubUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields.Optional("offerButton", offerButton);
    fields.Optional("offerButtonAnimator", offerButtonAnimator);
    fields.Optional("openButtonSceneObject", openButtonSceneObject);
    fields.Optional("openButtonAnimator", openButtonAnimator);
    fields.Optional("openButtonSceneObjectNew", openButtonSceneObjectNew);
    fields.Optional("openButtonAnimatorNew", openButtonAnimatorNew);
    fields.Inspect("initialized", _initialized);
    fields.Inspect("buttonsEnabled", _buttonsEnabled);
    fields.Method("OpenButton", &CharacterHubUI::OpenButton);
    fields.Method("OfferButton", &CharacterHubUI::OfferButton);
}

// Asked again at each call, not cached; while no GameUI exists the answer is Default, which
// selects the older pair of open button fields.
UIType CharacterHubUI::GetUIType() {
    return GameUI::I ? GameUI::I->GetUITypeProvider().Get("CharacterHubUI") : UIType::Default;
}

Ref<SceneObject> CharacterHubUI::OpenButtonSceneObject() const {
    return GetUIType() == UIType::New ? openButtonSceneObjectNew : openButtonSceneObject;
}

Ref<Animator> CharacterHubUI::OpenButtonAnimator() const {
    return GetUIType() == UIType::New ? openButtonAnimatorNew : openButtonAnimator;
}

void CharacterHubUI::Initialize(Ref<CharacterHub> hub) {
    // The two layouts are optional fields, so the one not in use may be null; if present, it is
    // switched off so that the two buttons never show together.
    const Ref<SceneObject> unused = GetUIType() == UIType::New ? openButtonSceneObject : openButtonSceneObjectNew;
    if (unused) unused->SetActive(false);
    _characterHub = hub;
    WorldLabels::UseWorldCamera(*canvas);
    if (hub->OfferAvailable() && offerButton) {
        offerButton->SetActive(true);
        EventManager::Events.OfferBought.Add(this, &CharacterHubUI::TryResetOfferButton);
    }
    // Forced, because _buttonsEnabled already starts as false: without force the call would return
    // at once and the animators would not be told to hide.
    ToggleButtons(false, true);
    _initialized = true;
}

void CharacterHubUI::ToggleButtons(bool enable, bool force) {
    if (enable == _buttonsEnabled && !force) return;
    _buttonsEnabled = enable;
    Animate(OpenButtonSceneObject(), OpenButtonAnimator(), enable);
    // The offer's availability is checked at each toggle. Once it has ended, the offer button is
    // left as it is here, and a purchase hides it through TryResetOfferButton.
    if (_characterHub && _characterHub->OfferAvailable()) Animate(offerButton, offerButtonAnimator, enable);
}

void CharacterHubUI::Animate(Ref<SceneObject> button, Ref<Animator> buttonAnimator, bool enable) {
    if (button && button->ActiveInHierarchy() && buttonAnimator)
        WorldLabels::AnimateVisibility(*buttonAnimator, enable);
}

void CharacterHubUI::OpenButton() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (_characterHub && level) _characterHub->Activate(level->GetPlayer());
}

void CharacterHubUI::OfferButton() {
    // An activated hub ignores the tap, so a second tap while the popup is open or loading has no
    // effect.
    if (!_characterHub || _characterHub->Activated() || !_characterHub->SpecialOffer().Enabled()) return;
    _characterHub->SetActivated(true);
    const Asset<SpecialOfferData> offer = _characterHub->SpecialOffer().Value();
    const Ref<CharacterHub> hub = _characterHub;
    // The callback holds its own copies of the offer and the hub and does not capture this
    // component, so it can still fill the popup if the buttons are gone by then.
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::SpecialOffer, {},
                                          Action<Ref<PopUp>>::Unowned([offer, hub](Ref<PopUp> popUp) {
                                              if (const auto special = popUp.As<UI::PopUps::SpecialOfferPopUp>()) {
                                                  special->SetData(offer, hub, ForcePurchaseKeyType::None);
                                              }
                                          }),
                                          false, OFFER_ORDER);
}

// Runs for any bought offer, so the tier is compared before this hub's button is hidden. Clearing
// "Visible" makes a repeated event stop at the check above it, so "Hide" is not triggered twice.
void CharacterHubUI::TryResetOfferButton(SpecialOfferType boughtOfferType) {
    if (!_characterHub || !_characterHub->SpecialOffer().Enabled() || !offerButtonAnimator) return;
    if (_characterHub->SpecialOffer().Value()->offerTier != boughtOfferType) return;
    if (!offerButtonAnimator->GetBool("Visible")) return;
    offerButtonAnimator->SetTrigger("Hide");
    offerButtonAnimator->SetBool("Visible", false);
}

// The event manager is shared and outlives this component, so the handler must not stay
// registered.
void CharacterHubUI::Teardown() {
    EventManager::Events.OfferBought.RemoveOwner(this);
}
