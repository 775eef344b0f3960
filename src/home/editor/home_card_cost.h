#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/math/color.h"
#include "shell/config/resource_info.h"

class HomeEditorScreen;
class InfoPopup;
class RectTransform;
class Text;
struct RequirementTier;

struct HomeCardPayReporting {
    bool resourceMovement = true;  ///< Report each resource taken as a movement, besides the spending.
};

/// The price of what an editor card sells: resources with an optional ticket alternative, or tickets alone. Whether
/// it can be paid is worked out from what the player holds at once; only the text waits for the icons.
class HomeCardCost {
public:
    void Set(const RequirementTier* price);
    void Set(std::vector<ResourceInfo> resources, int tickets);
    void Clear() { Set({}, 0); }

    const std::vector<ResourceInfo>& Requirements() const { return requirements; }
    int RequiredTickets() const { return requiredTickets; }
    bool HasResources() const { return !requirements.empty(); }
    bool Free() const { return requirements.empty() && requiredTickets <= 0; }
    /// Whether the player holds it now.
    bool Affordable() const;

    /// Writes one coloured line per resource, or the ticket price, once the icons have loaded.
    void WriteText(Ref<HomeEditorScreen> screen, Ref<Text> text, Action<> onWritten) const;
    /// The same in these colours; nothing is written once `current` says the text shows something else.
    void WriteText(Color enough, Color shortOf, Ref<Text> text, Action<> onWritten,
                   std::function<bool()> current = {}) const;
    /// Takes the resources, or without any the tickets; false when the player no longer holds them.
    bool Pay(const std::string& place, HomeCardPayReporting reporting = {}) const;
    /// Takes every resource of the price as far as the player holds it, each down to 0 at the least, whether or not
    /// the player holds them all.
    void TakeResources(const std::string& place, HomeCardPayReporting reporting = {}) const;

    /// A press while the price is not met: a ticket price queues the ticket offer, resources with a ticket alternative
    /// show the floating ticket button over `rect`, which calls `onTicketSelect` once paid; else `infoPopup` tells
    /// `missingText`, or without one the localised "missingResources".
    void OfferShortfall(Ref<HomeEditorScreen> screen, Ref<RectTransform> rect, Ref<InfoPopup> infoPopup,
                        Action<> onTicketSelect, const std::string& missingText = {}) const;
    /// After the floating ticket button has paid a step and the card has taken on the next one: the button stays over
    /// `rect` with the next price while `onSale` and that price again offers tickets for resources; else it hides.
    void FollowTicketPrice(Ref<HomeEditorScreen> screen, Ref<RectTransform> rect, bool onSale) const;

    /// Calls `refresh` whenever one of its resources, or for a ticket price the ticket count, changes.
    void Subscribe(Tracked* owner, Action<> refresh);
    void Unsubscribe(Tracked* owner);

private:
    std::vector<ResourceInfo> requirements;
    int requiredTickets = 0;
    std::vector<ResourceType> _subscribed;
    bool _tickets = false;
};
