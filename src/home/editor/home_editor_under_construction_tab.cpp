/*
 * Shows what the selected tile is building and what it costs to finish now, and completes the
 * build when the button is pressed. Setup turns the seconds left into a ticket price and sets the
 * icon, texts and button look from it. BuildButton works out the seconds again at the press, so
 * the tickets taken follow the time left then, not the text on the card. Both go through
 * TicketPrice and FREE_SECONDS, which keeps the shown and the charged price on one rule. The tile
 * comes from the editor screen at each call, so that screen must be set before either runs.
 */
#include "home/editor/home_editor_under_construction_tab.h"

#include <cmath>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/home_item_data.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(HomeEditorUnderConstructionTab, HomeEditorTab);

namespace {

constexpr int TICKET_POPUP_ORDER = 30;
/// The unlocalised title of the tab.
constexpr char TITLE[] = "Under Construction";

}  // namespace

void HomeEditorUnderConstructionTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("buildButton", buildButton);
    fields("buildButtonBackgroundImage", buildButtonBackgroundImage);
    fields("buildButtonPriceText", buildButtonPriceText);
    fields("cardTitleText", cardTitleText);
    fields("descriptionText", descriptionText);
    fields("objectIcon", objectIcon);
    fields("buildButtonAvailableSprite", buildButtonAvailableSprite);
    fields("buildButtonUnavailableSprite", buildButtonUnavailableSprite);
    fields.Method("BuildButton", &HomeEditorUnderConstructionTab::BuildButton);
}

int HomeEditorUnderConstructionTab::TicketPrice(int secondsLeft) {
    // The division is done in double so that the rounding up sees the fraction: 1800 seconds give
    // 1 ticket, 1801 give 2 and 5400 give 3. Zero or negative seconds end at 1 through the lower
    // bound below.
    const int tickets = static_cast<int>(std::ceil(static_cast<double>(secondsLeft) / SECONDS_PER_TICKET));
    return tickets < 2 ? 1 : tickets;
}

void HomeEditorUnderConstructionTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    // Without a selected tile the card keeps whatever it showed before.
    if (!tile) return;
    _homeEditorScreen->SetTitle(TITLE);
    const Asset<HomeItemData> item = tile->GetCurrentHomeItemData();
    if (item) {
        objectIcon->SetSprite(item->GetSprite());
        cardTitleText->SetText(item->Title());
    }
    // A timer that has not started yet still has the whole build before it. Offline the server time is 0, so the time
    // left counts from the last known one; with none ever known the least price stands.
    const std::int64_t now = ServerTimeKnown() ? GameManager::I->ServerEpochTime() : LastKnownServerTime();
    // A negative end time marks a timer that has not started. With an end of 10000 and a now of
    // 6400, 3600 seconds are left, which makes 2 tickets.
    const int left = tile->UnderConstructionEndTime() < 0 ? tile->GetBuildTimeDuration()
                     : now > 0                            ? Saturate(tile->UnderConstructionEndTime() - now)
                                                          : 0;
    const int tickets = TicketPrice(left);
    if (item) {
        // The description names the Prestige sprite in its markup, so it is written only once that
        // asset has loaded. The built count and supply are read from the save at that moment, not
        // when Setup ran.
        AssetManager::LoadSpriteAsset(
            "SpriteAssets/UI/Prestige.asset",
            {this, [this, item](auto) {
                 // The arguments are used out of order: prestige first, then the localised label,
                 // then the accent colour and the built count.
                 std::string text =
                     fmt::format("{0}<sprite=\"Prestige\" index=\"0\"><br>{3} <color={1}>{2}", item->PrestigeAmount(),
                                 HomeEditorScreen::ACCENT_COLOR, SaveManager::I->Home()->GetBuiltItem(item->Name()),
                                 Localize("homeBuilt"));
                 // The limit is the item's own supply plus the extra supply in the save: 2 built
                 // with a supply of 3 and 2 extra ends in "2/5". An item whose own supply is 0
                 // shows no limit, even if the save holds extra supply for it.
                 if (item->ShopSupply() > 0)
                     text += fmt::format(
                         "/{0}", item->ShopSupply() + SaveManager::I->Home()->GetItemAdditionalSupply(item->Name()));
                 descriptionText->SetText(text);
             }});
    }
    const bool online = GameManager::I->InternetIsOn();
    // Offline nothing counts as free, so a build with 30 seconds left still shows its price of one
    // ticket.
    const bool free = online && left <= FREE_SECONDS;
    const bool affordable = SaveManager::I->Game()->RewardTickets() >= tickets;
    buildButtonPriceText->GetObject()->SetActive(!free);
    // Being offline gives the unavailable look however many tickets are held, because BuildButton
    // refuses the press then.
    buildButtonBackgroundImage->SetSprite(online && (free || affordable) ? buildButtonAvailableSprite
                                                                         : buildButtonUnavailableSprite);
    // The button stays enabled in its unavailable look too: a press with too few tickets has to
    // reach BuildButton, which opens the ticket popup.
    buildButton->Enable(true, true);
    const std::string price = MathExt::FormatNumber(tickets, RoundingType::Down);
    // The bare number stands until the Ticket sprite has loaded; the callback then writes the same
    // price again with the icon behind it.
    buildButtonPriceText->SetText(price);
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/Ticket.asset",
        {this, [this, price](auto) { buildButtonPriceText->SetText(price + "<sprite=\"Ticket\" index=0>"); }});
}

void HomeEditorUnderConstructionTab::BuildButton() {
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    // The card may have been filled a while ago, so the conditions are checked again here. A tile
    // that is no longer under construction costs nothing and is not completed twice.
    if (!tile || !GameManager::I->InternetIsOn() || !tile->UnderConstruction()) return;
    // Before the timer has started the whole build lies ahead, as the price that the tab shows says.
    const int left = tile->UnderConstructionEndTime() < 0
                         ? tile->GetBuildTimeDuration()
                         : Saturate(tile->UnderConstructionEndTime() - GameManager::I->ServerEpochTime());
    // Exactly 60 seconds left is still free; 61 seconds cost one ticket.
    if (left > FREE_SECONDS) {
        const int tickets = TicketPrice(left);
        if (SaveManager::I->Game()->RewardTickets() < tickets) {
            // Returning here leaves both the tickets and the build untouched, so the player can
            // press again after getting more.
            GameUI::I->popPopUpManager->OpenTicketPopUp(true, TICKET_POPUP_ORDER);
            return;
        }
        SaveManager::I->Game()->RemoveTickets(tickets);
    }
    tile->UnderConstructionComplete();
    // Blocks further presses on the finished build; the next Setup with a selected tile enables
    // the button again.
    buildButton->Disable(false, true);
}
