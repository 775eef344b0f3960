/*
 * Sets up a reward button either as an advertisement half and a ticket half, folded by an
 * animator, or as one plain advertisement button. The remote setting is read anew at each
 * `UpdateTicketAvailability`. `ShowChoice` starts with that call, as it then goes by whether the
 * animator was left enabled.
 */
#include "ui/widgets/reward_button_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(RewardButtonUI);

namespace {

constexpr Vector2 UNFOLDED_SIZE{720, 400};

}  // namespace

void RewardButtonUI::Describe(Fields& fields) {
    fields("ticketFolded", ticketFolded);
    fields("ticketUnfolded", ticketUnfolded);
    fields("adFolded", adFolded);
    fields("adUnfolded", adUnfolded);
    fields("pivotAnimator", pivotAnimator);
}

void RewardButtonUI::Validate(std::vector<std::string>& problems) {
    if (pivotAnimator)
        pivotAnimator->RequireParameters({"AdSelected", "TicketSelected", "SelectAd", "SelectTicket"}, problems);
}

void RewardButtonUI::UpdateTicketAvailability() {
    const bool tickets = Remotes::Config().ticketRewardsEnabled != 0;
    pivotAnimator->SetEnabled(tickets);
    adUnfolded->SetActive(true);
    for (const Ref<SceneObject>& half : {adFolded, ticketFolded, ticketUnfolded}) half->SetActive(tickets);
    adUnfolded->GetComponent<Button>()->SetEnabled(tickets);
    // One of two buttons takes the press: the unfolded half's own with tickets on, the one on this
    // object with tickets off.
    GetComponent<CustomButton>()->SetEnabled(!tickets);

    const Ref<RectTransform> adRect = RectOf(adUnfolded);
    adRect->SetAnchoredPosition({tickets ? 0 : AdUnfoldedOffset, 0});
    // From here on the animator is off and may have left the half folded or faded, so its unfolded
    // look is set by hand.
    if (tickets) return;
    adUnfolded->GetComponent<CanvasGroup>()->SetAlpha(1);
    adRect->SetLocalScale(Vec3::ONE);
    adRect->SetSizeDelta(UNFOLDED_SIZE);
}

void RewardButtonUI::ShowChoice(bool animate) {
    UpdateTicketAvailability();
    if (!pivotAnimator->Enabled()) return;
    // The triggers are named after the half that folds up.
    const int foldAd = animate ? AnimHash::SELECT_AD : AnimHash::AD_SELECTED;
    const int foldTicket = animate ? AnimHash::SELECT_TICKET : AnimHash::TICKET_SELECTED;
    const bool forTickets = SaveManager::I->Game()->RewardObtainType();
    pivotAnimator->SetTrigger(forTickets ? foldAd : foldTicket);
    // Clears the opposite trigger, which could still be waiting from an earlier call. With tickets
    // chosen and `animate` true, SELECT_AD is set and SELECT_TICKET cleared.
    pivotAnimator->ResetTrigger(forTickets ? foldTicket : foldAd);
}
