/*
 * Switches between claiming by ticket and by advertisement and draws the switch to match.
 * SetClaimType puts colours and position in place at once, while ToggleClaimType flips the type
 * and animates them from their present state. Both first stop what is still running, then store
 * the type, and tell listeners last, when the scene objects already fit the choice.
 */
#include "shop/modules/reward_claim_type_selector.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/transitions/transitions.h"

namespace UI::Screens::ShopScreen::Elements {

REGISTER_COMPONENT(RewardClaimTypeSelector);

void RewardClaimTypeSelector::Describe(Fields& fields) {
    fields("selectTransform", selectTransform);
    fields("claimAdType", claimAdType);
    fields("claimTicketType", claimTicketType);
    fields("adIcon", adIcon);
    fields("ticketIcon", ticketIcon);
    fields("background", background);
    // Data cannot give a negative duration to the transitions.
    fields("animationDuration", animationDuration).AtLeast(0);
    fields("adPosition", adPosition);
    fields("ticketPosition", ticketPosition);
    fields("adColor", adColor);
    fields("ticketColor", ticketColor);
    fields("transparentColor", transparentColor);
    fields("semiTransparentColor", semiTransparentColor);
    fields("opaqueColor", opaqueColor);
    // A switch without such objects may leave these lists out; ToggleSceneObjects then has nothing
    // to loop over.
    fields.Optional("adSceneObjects", adSceneObjects);
    fields.Optional("ticketSceneObjects", ticketSceneObjects);
    fields.Inspect("RewardClaimType", _rewardClaimType);
    fields.Method("ToggleClaimType", &RewardClaimTypeSelector::ToggleClaimType);
}

void RewardClaimTypeSelector::SetClaimType(RewardClaimType type) {
    // A fade still running would write over the colours and position set below.
    KillAllAnimations();
    _rewardClaimType = type;
    const bool ticket = type == RewardClaimType::Ticket;
    background->SetColor(ticket ? ticketColor : adColor);
    selectTransform->SetAnchoredPosition(ticket ? ticketPosition : adPosition);
    // The side not chosen takes transparentColor on its claim image but semiTransparentColor on
    // its icon. ToggleClaimType must keep to the same pairs, or the two ways would end in
    // different looks.
    claimTicketType->SetColor(ticket ? opaqueColor : transparentColor);
    claimAdType->SetColor(ticket ? transparentColor : opaqueColor);
    ticketIcon->SetColor(ticket ? opaqueColor : semiTransparentColor);
    adIcon->SetColor(ticket ? semiTransparentColor : opaqueColor);
    ToggleSceneObjects();
    // Raised even if the type was already set, so a call with the same type still brings listeners
    // up to date.
    OnRewardClaimTypeSet.Raise(_rewardClaimType);
}

void RewardClaimTypeSelector::ToggleClaimType() {
    KillAllAnimations();
    // The type changes at once, not when the animation ends. A second press halfway therefore
    // leads back from Ad to Ticket.
    _rewardClaimType = _rewardClaimType == RewardClaimType::Ticket ? RewardClaimType::Ad : RewardClaimType::Ticket;
    const bool ticket = _rewardClaimType == RewardClaimType::Ticket;
    const float length = animationDuration;
    const auto fade = [length](ProcessHandle& process, const Ref<Image>& image, Color to) {
        // Starts from the colour the image has now, so a fade cut off halfway turns round without
        // a jump.
        process.Run(
            TransitionGraphicColor(image, length, image->GetColor(), to, Curves::inOutQuad).GetTransition(true));
    };
    fade(_colorAnimation, background, ticket ? ticketColor : adColor);
    fade(_ticketFadeAnimation, claimTicketType, ticket ? opaqueColor : transparentColor);
    fade(_adFadeAnimation, claimAdType, ticket ? transparentColor : opaqueColor);
    fade(_ticketIconFadeAnimation, ticketIcon, ticket ? opaqueColor : semiTransparentColor);
    fade(_adIconFadeAnimation, adIcon, ticket ? semiTransparentColor : opaqueColor);
    // The marker likewise leaves from where it stands, which may be between the two positions.
    _moveAnimation.Run(TransitionAnchoredPosition(selectTransform, length, selectTransform->AnchoredPosition(),
                                                  ticket ? ticketPosition : adPosition, Curves::inOutQuad)
                           .GetTransition(true));
    ToggleSceneObjects();
    // Listeners are told while the animations have only begun, so they must not rely on the final
    // colours or position.
    OnRewardClaimTypeSet.Raise(_rewardClaimType);
}

// Reads the stored type, so it has to be called after _rewardClaimType is set.
void RewardClaimTypeSelector::ToggleSceneObjects() {
    const bool ticket = _rewardClaimType == RewardClaimType::Ticket;
    for (const auto& object : ticketSceneObjects) object->SetActive(ticket);
    for (const auto& object : adSceneObjects) object->SetActive(!ticket);
}

void RewardClaimTypeSelector::KillAllAnimations() {
    // Each animated property has its own handle. A new animation must be added to this list, or it
    // would run on over the values SetClaimType sets.
    for (ProcessHandle* animation : {&_adFadeAnimation, &_ticketFadeAnimation, &_adIconFadeAnimation,
                                     &_ticketIconFadeAnimation, &_colorAnimation, &_moveAnimation}) {
        animation->Kill();
    }
}

}  // namespace UI::Screens::ShopScreen::Elements
