/*
 * Moves a single price button from card to card and takes tickets when it is pressed.
 * `_targetRect` is the shared state: set while the button serves a card, null when it serves none,
 * and compared to drop sprite loads that finish too late. Show hides the button from its old card
 * before it takes over the new price and callback, and a press checks the balance again before
 * paying.
 */
#include "purchases/tickets/ticket_price_button.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(TicketPriceButton);

namespace {

constexpr char TICKET_SPRITES[] = "SpriteAssets/UI/Ticket.asset";
constexpr float UPDATE_OFFSET = 1.5f;

}  // namespace

void TicketPriceButton::Describe(Fields& fields) {
    fields("button", button);
    fields("backgroundImage", backgroundImage);
    fields("titleText", titleText);
    fields("backgroundSpriteAvailable", backgroundSpriteAvailable);
    fields("backgroundSpriteUnavailable", backgroundSpriteUnavailable);
    fields("ticketTextColor", ticketTextColor);
    fields.Method("SelectButton", &TicketPriceButton::SelectButton);
}

void TicketPriceButton::OnActivated() {
    EventManager::Events.TicketCountChanged.Add(this, &TicketPriceButton::Refresh);
}

void TicketPriceButton::OnDeactivated() {
    EventManager::Events.TicketCountChanged.RemoveOwner(this);
}

void TicketPriceButton::Initialize() {
    button->Disable(false, true);
}

void TicketPriceButton::Show(Ref<RectTransform> targetRect, int tickets, Vector2 position, Action<> onSelect,
                             float offset) {
    // For the same card the new price, position and callback are ignored; a changed price goes
    // through UpdateTickets.
    if (_targetRect && _targetRect == targetRect) {
        button->Pop();
        return;
    }
    // Captures copies of the arguments, because it may run after Show has returned, once the old
    // card's button has finished hiding.
    const Action<> finish(this, [=, this] {
        _amount = tickets;
        _onSelect = onSelect;
        _targetRect = targetRect;
        // Needs the new `_amount`, which the balance is compared with.
        Refresh();
        AssetManager::LoadSpriteAsset(TICKET_SPRITES, {this, [=, this] {
                                                           // The load may finish after Hide or after a Show for
                                                           // another card; the target then differs, and this
                                                           // stale price must not appear.
                                                           if (_targetRect != targetRect) return;
                                                           ShowPrice(position, offset);
                                                           button->Enable(true, true);
                                                       }});
    });
    // A button that is already hidden, or on its way there, would never call back.
    if (_targetRect && button->Interactable()) {
        button->Disable(true, true, finish);
    } else {
        finish();
    }
}

void TicketPriceButton::UpdateTickets(int tickets, Vector2 position) {
    _amount = tickets;
    Refresh();
    AssetManager::LoadSpriteAsset(TICKET_SPRITES, {this, [this, position] { ShowPrice(position, UPDATE_OFFSET); }});
}

void TicketPriceButton::ShowPrice(Vector2 position, float offset) {
    Transform& own = *GetTransform();
    // The offset raises the button only: y 2 with offset 1.5 gives 3.5, while its own z is kept.
    own.SetPosition({position.x, position.y + offset, own.Position().z});
    titleText->SetText(Format("<color=#{0}>{1}</color>", ticketTextColor.ToHexRgb(), _amount) +
                       Labels::SpriteTag("Ticket"));
}

void TicketPriceButton::Hide() {
    // Without a target there is nothing to take down, so repeated calls are harmless.
    if (!_targetRect) return;
    _onSelect = nullptr;
    _amount = 0;
    _targetRect = nullptr;
    button->Disable(true, true);
}

void TicketPriceButton::Refresh() {
    // An exact balance is enough: 5 tickets afford a price of 5, in line with the test in
    // SelectButton.
    const bool affordable = SaveManager::I->Game()->RewardTickets() >= _amount;
    backgroundImage->SetSprite(affordable ? backgroundSpriteAvailable : backgroundSpriteUnavailable);
}

void TicketPriceButton::SelectButton() {
    // Hide clears the target before its animation ends, so a press during that time buys nothing.
    if (!_targetRect) return;
    GameSave& game = *SaveManager::I->Game();
    // Too few tickets lead to the ticket pop-up; nothing is taken and the card's action doesn't
    // run.
    if (game.RewardTickets() < _amount) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true);
        return;
    }
    game.RemoveTickets(_amount);
    _onSelect();
}
