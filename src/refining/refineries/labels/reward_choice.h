#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/core/ref.h"

class Animator;
class SceneObject;
class Text;
class Tracked;

/// The choice between a video and tickets that a refinery's label, a limited refinery's offer and a pickup's label
/// share: two buttons, the one shown during the advertisement cool-down and the other, each with a selector that shows
/// the chosen half.
namespace RewardChoice {

/// The sheet of the ticket icon in prices.
constexpr const char* TICKET_SHEET = "TicketOverlay";

/// Whether rewards are paid with tickets rather than videos: the player's choice, which the game save keeps.
bool TicketsChosen();

/// The half that one label shows as chosen. The choice is the game save's, shared by every label: a label saves the
/// player's press, and takes up one made on another label when it hears of it.
class ShownChoice {
public:
    /// Saves the player's choice.
    void Choose(bool tickets);
    /// Takes up the saved choice; true when it differs from the one shown, so that the label plays its selector.
    bool Follow();
    /// Takes up the saved choice and saves it again, as a label does when its buttons show.
    void Reset();

private:
    bool _tickets = false;
};

struct Half {
    Ref<SceneObject> button;
    Ref<Animator> selector;
};

/// Fires on the selector of every shown half the trigger for the chosen half and resets the other. With
/// `refreshTickets`, the halves' reward buttons first recheck whether the tickets suffice.
void Signal(std::initializer_list<Half> halves, bool tickets, AnimatorId forTicket, AnimatorId forAdvertisement,
            bool refreshTickets);

/// Writes the ticket price of an offer and its icon into the labels, once the icon's sheet has loaded.
void WriteTicketPrice(Tracked* owner, std::vector<Ref<Text>> labels);

}  // namespace RewardChoice
