/*
 * Holds the price of a card, as resources, tickets or both, and handles showing it, paying it and
 * watching for changes. With resources present they are the price, and the tickets serve as an
 * alternative offered on a shortfall; without them the tickets are the price itself. Text is
 * written once the icon sheets have loaded, so that work uses copies and not this object.
 * `Subscribe` records what it listened to, so `Unsubscribe` still works after `Set` has changed
 * the price.
 */
#include "home/editor/home_card_cost.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/requirement_tier.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/info_popup.h"

namespace {

constexpr char TICKET_SPRITE_ASSET[] = "SpriteAssets/UI/Ticket.asset";
constexpr int TICKET_POPUP_ORDER = 30;
constexpr float TICKET_BUTTON_OFFSET = 1.5f;

}  // namespace

void HomeCardCost::Set(const RequirementTier* price) {
    // A null price is allowed and clears the card.
    if (!price) return Clear();
    Set(price->requirements, price->requiredTickets);
}

void HomeCardCost::Set(std::vector<ResourceInfo> resources, int tickets) {
    requirements = std::move(resources);
    requiredTickets = tickets;
}

bool HomeCardCost::Affordable() const {
    if (!requirements.empty()) {
        ResourceSave& save = *SaveManager::I->Resources();
        // Every resource must be covered in full; holding exactly the amount is enough. The ticket
        // alternative plays no part here.
        return std::ranges::all_of(requirements, [&](const ResourceInfo& info) {
            return save.GetResourceAmount(info.resourceType) >= info.amount;
        });
    }
    return SaveManager::I->Game()->RewardTickets() >= requiredTickets;
}

void HomeCardCost::WriteText(Ref<HomeEditorScreen> screen, Ref<Text> text, Action<> onWritten) const {
    WriteText(screen->AvailableColor(), screen->UnavailableColor(), text, std::move(onWritten));
}

// `current` is asked at the moment of writing, since the card may have moved on while sheets were
// loading. If it says no, neither the text nor `onWritten` follows; if it is empty, the text is
// written regardless.
void HomeCardCost::WriteText(Color enough, Color shortOf, Ref<Text> text, Action<> onWritten,
                             std::function<bool()> current) const {
    if (requirements.empty()) {
        // A copy, so the callback shows the price as it was when the text was requested.
        const int tickets = requiredTickets;
        AssetManager::LoadSpriteAsset(
            TICKET_SPRITE_ASSET,
            {text, [text, tickets, onWritten, current](auto) {
                 if (current && !current()) return;
                 text->SetText(MathExt::FormatNumber(tickets, RoundingType::Down) + "<sprite=\"Ticket\" index=0>");
                 onWritten();
             }});
        return;
    }
    // Each line names its resource's icon sheet, which has to be known before the text is set.
    std::vector<std::string> sheets;
    for (const ResourceInfo& info : requirements) {
        const auto display = AssetManager::Assets().GetResourceUIData(info.resourceType);
        // A resource without display data still gets an entry, because `sheets` and `lines` are
        // read by the same index later.
        sheets.push_back(display ? display->spriteAsset : std::string{});
    }
    // Counts the sheets still to come and is shared by all the callbacks. It starts at the full
    // number before any load is requested, so a load that finishes at once cannot trigger the
    // write early.
    auto waiting = MakeShared<int>(static_cast<int>(sheets.size()));
    const std::vector<ResourceInfo> lines = requirements;
    const Action<> write(text, [text, lines, sheets, enough, shortOf, onWritten, current] {
        if (current && !current()) return;
        std::string written;
        ResourceSave& save = *SaveManager::I->Resources();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Holdings are read at the time of writing, so the colour reflects the balance then
            // and not when the load began.
            const bool held = save.GetResourceAmount(lines[i].resourceType) >= lines[i].amount;
            if (!written.empty()) written += "<br>";
            // The amount is rounded up, so a shortened number does not understate the price.
            written += "<color=#" + (held ? enough : shortOf).ToHexRgb() + ">" +
                       MathExt::FormatNumber(lines[i].amount, RoundingType::Up) + "<sprite=\"" + sheets[i] +
                       "\" index=0></color>";
        }
        text->SetText(written);
        onWritten();
    });
    for (const std::string& sheet : sheets) {
        if (sheet.empty()) {
            // Nothing to load, so it counts as done. With three resources and one empty name, the
            // count falls to 2 here and the second finished load writes the text.
            if (--*waiting == 0) write();
            continue;
        }
        AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + ".asset", {text, [waiting, write](auto) {
                                                                                              if (--*waiting == 0)
                                                                                                  write();
                                                                                          }});
    }
}

bool HomeCardCost::Pay(const std::string& place, HomeCardPayReporting reporting) const {
    // Checked before anything is taken, so a refused payment leaves every balance as it was.
    if (!Affordable()) return false;
    if (!requirements.empty()) {
        // Only resources are taken here, even when a ticket price is set as well.
        TakeResources(place, reporting);
        return true;
    }
    // A free card passes through without touching the tickets and still counts as paid.
    if (const int tickets = requiredTickets; tickets > 0) SaveManager::I->Game()->RemoveTickets(tickets);
    return true;
}

// Does not check the balance; `Pay` does so before calling. A caller that comes here directly has
// to decide that for itself.
void HomeCardCost::TakeResources(const std::string& place, HomeCardPayReporting reporting) const {
    if (requirements.empty()) return;
    ResourceSave& save = *SaveManager::I->Resources();
    // Each payment raises the resource's refresh, on which the card may set up a new price.
    const std::vector<ResourceInfo> paid = requirements;
    for (const ResourceInfo& info : paid) {
        // The flag governs this report alone; the income report below is sent either way.
        if (reporting.resourceMovement)
            Analytics::AnalyticsTracker::TrackResourceMovement(info.resourceType, -info.amount, "HomeEditorBuildScreen",
                                                               false);
        save.AddResource(info.resourceType, -info.amount, {.refresh = true});
        Analytics::AnalyticsTracker::TrackSoftIncome(info.resourceType, -info.amount, place);
    }
    // Saved once after the loop, so a price of several resources is stored together.
    save.Save(true);
}

// Chooses the answer to a price that cannot be met, without testing that itself. No ticket price
// shows a message, tickets alone open the ticket popup, and both together show a button for paying
// in tickets. `onTicketSelect` is used in the last case only.
void HomeCardCost::OfferShortfall(Ref<HomeEditorScreen> screen, Ref<RectTransform> rect, Ref<InfoPopup> infoPopup,
                                  Action<> onTicketSelect, const std::string& missingText) const {
    // An empty `missingText` falls back to the general localised message.
    if (requiredTickets <= 0) return infoPopup->Show(missingText.empty() ? Localize("missingResources") : missingText);
    if (requirements.empty()) {
        if (GameUI::I && GameUI::I->popPopUpManager)
            GameUI::I->popPopUpManager->OpenTicketPopUp(true, TICKET_POPUP_ORDER);
        return;
    }
    const Vector3 at = rect->GetTransform()->Position();
    screen->GetTicketPriceButton()->Show(rect, requiredTickets, {at.x, at.y}, std::move(onTicketSelect),
                                         TICKET_BUTTON_OFFSET);
}

void HomeCardCost::FollowTicketPrice(Ref<HomeEditorScreen> screen, Ref<RectTransform> rect, bool onSale) const {
    // The same condition under which `OfferShortfall` shows the button, plus being on sale.
    // Otherwise the button is hidden, so it does not stay behind for a card without that choice.
    if (onSale && !requirements.empty() && requiredTickets > 0) {
        const Vector3 at = rect->GetTransform()->Position();
        screen->GetTicketPriceButton()->UpdateTickets(requiredTickets, {at.x, at.y});
    } else {
        screen->GetTicketPriceButton()->Hide();
    }
}

// `refresh` should belong to `owner`, because `Unsubscribe` removes listeners by owner.
void HomeCardCost::Subscribe(Tracked* owner, Action<> refresh) {
    // Drops earlier listeners first, so repeated calls do not make `refresh` run twice for one
    // change.
    Unsubscribe(owner);
    if (!requirements.empty()) {
        for (const ResourceInfo& info : requirements) {
            EventManager::Events.RefreshResources[info.resourceType].Add(refresh);
            // Kept apart from `requirements`, which may hold other resources by the time of
            // unsubscribing.
            _subscribed.push_back(info.resourceType);
        }
    } else if (requiredTickets > 0) {
        EventManager::Events.TicketCountChanged.Add(refresh);
        _tickets = true;
    }
}

void HomeCardCost::Unsubscribe(Tracked* owner) {
    for (ResourceType type : _subscribed) EventManager::Events.RefreshResources[type].RemoveOwner(owner);
    _subscribed.clear();
    // Reads and resets the flag in one step, so a second call leaves the ticket event alone.
    if (std::exchange(_tickets, false)) EventManager::Events.TicketCountChanged.RemoveOwner(owner);
}
