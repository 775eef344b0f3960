/*
 * Keeps a HUD button in step with the saved ticket balance and with the remote rule on who sees
 * it. After creation events drive it: a changed balance redraws the number, and a purchase works
 * visibility out again where the rule depends on one.
 */
#include "purchases/tickets/ticket_button.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(TicketButton);

namespace {

// Values of the remote `ticketButtonType`; any other shows the button to everybody.
constexpr int NEVER = 0;
constexpr int AFTER_A_PURCHASE = 1;

}  // namespace

void TicketButton::Describe(Fields& fields) {
    fields("ticketCount", ticketCount);
    fields("plusIcon", plusIcon);
    fields("content", content);
    fields("button", button);
    fields.Method("ShowTicketOffer", &TicketButton::ShowTicketOffer);
}

void TicketButton::OnCreated() {
    EventManager::Events.TicketCountChanged.Add(this, &TicketButton::UpdateInfo);
    UpdateInfo();
    RefreshActive();
    // Of the types, only this one reads the save's purchase flag, so only here can a purchase
    // change the answer.
    if (Remotes::Config().ticketButtonType == AFTER_A_PURCHASE)
        EventManager::Events.OnPurchaseMade.Add(this, &TicketButton::RefreshActive);
}

void TicketButton::Teardown() {
    EventManager::Events.TicketCountChanged.RemoveOwner(this);
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
}

void TicketButton::UpdateInfo() {
    const int tickets = SaveManager::I->Game()->RewardTickets();
    // Exactly one of the two shows: the plus icon at 0 tickets, the number from 1 up.
    plusIcon->SetActive(tickets < 1);
    ticketCount->SetActive(tickets >= 1);
    ticketCount->SetText(MathExt::FormatNumber(tickets));
}

bool TicketButton::ShouldShow() {
    const int type = Remotes::Config().ticketButtonType;
    // Type 1 asks the save, 0 gives false, and another value such as 2 gives true.
    return type == AFTER_A_PURCHASE ? SaveManager::I->Game()->PurchaseWasMade() : type != NEVER;
}

void TicketButton::RefreshActive() {
    content->SetActive(ShouldShow());
    button->SetInteractable(ShouldShow());
}

void TicketButton::ShowTicketOffer() {
    GameUI::I->ShowTicketOffer();
}
