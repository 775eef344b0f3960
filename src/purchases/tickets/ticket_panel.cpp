/*
 * Shows the saved ticket balance in the header and animates each refresh. Show, Initialize and the
 * balance event all go through Refresh to SetAmount, which picks the animation from whether the
 * panel is active. The panel can also be moved between two slots, and it opens the ticket offer.
 */
#include "purchases/tickets/ticket_panel.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(TicketPanel);

namespace {

constexpr int OFFER_ORDER = 31;

}  // namespace

void TicketPanel::Describe(Fields& fields) {
    HeaderPanel::Describe(fields);
    fields("ticketText", ticketText);
    fields("particlePivot", particlePivot);
    fields("playSlot", playSlot);
    fields("screenSlot", screenSlot);
    fields.Method("OpenTicketShopButton", &TicketPanel::OpenTicketShopButton);
}

void TicketPanel::Initialize() {
    Hide(false);
    Refresh();
    EventManager::Events.TicketCountChanged.Add(this, &TicketPanel::Refresh);
}

void TicketPanel::Teardown() {
    EventManager::Events.TicketCountChanged.RemoveOwner(this);
}

void TicketPanel::Show(bool animate) {
    // Comes before the early return, so a panel that is already up gets the current number too.
    Refresh();
    if (Active()) return;
    CountShow();
    FadeIn(animate);
}

void TicketPanel::Refresh() {
    SetAmount(SaveManager::I->Game()->RewardTickets());
}

void TicketPanel::SetAmount(int amountToShow) {
    // An active panel pops its number; an inactive one is switched on first and its text faded in
    // instead.
    if (ActiveInHierarchy()) {
        Pop();
    } else {
        SetActive(true);
        Appear();
    }
    ticketText->SetText(MathExt::GetNumberWithSuffix(amountToShow));
}

void TicketPanel::Pop() {
    CustomAnimator::Play(this, TransitionLocalScale(ticketText->GetTransform(), AssetManager::Curves().buttonPop),
                         _scaleRoutine, true);
}

void TicketPanel::Appear() {
    // Starts from the text's present alpha: a fade begun again at 0.4 runs from 0.4 to 1 and
    // doesn't jump back.
    CustomAnimator::Play(this, TransitionTextAlpha(ticketText, ToggleDuration, ticketText->Alpha(), 1), _alphaRoutine,
                         true);
}

void TicketPanel::Dock(bool overScreen) {
    // The slot decides both place and size, because the panel is stretched to fill its new parent.
    GetTransform()->SetParent(overScreen ? screenSlot : playSlot, false);
    RectOf(this)->FillParent();
}

void TicketPanel::OpenTicketShopButton() {
    PopUpManager& popUps = *GameUI::I->popPopUpManager;
    // A press while the offer is already open does nothing, so a second one isn't stacked on it.
    if (!popUps.PopUpOpened(PopUpType::TicketOfferExt)) popUps.OpenTicketPopUp(false, OFFER_ORDER);
}

bool TicketPanel::DrawOnTop() const {
    return GameUI::I->CurrentScreenIs(GameScreenType::QuestScreen) ||
           GameUI::I->CurrentScreenIs(GameScreenType::Challenges);
}
