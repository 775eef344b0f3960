/*
 * Checks the header's resource counters, its ticket panel and the ticket price button inside a
 * running game. Resource tests write amounts to the panel, let the counters move, and read them
 * back as one line of text ordered by slot. Ticket tests set the saved balance first, as both the
 * flying tickets and the button work from it.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "purchases/tickets/ticket_panel.h"
#include "purchases/tickets/ticket_price_button.h"
#include "ui/header/resource_panel.h"
#include "ui/header/resource_panel_element.h"
#include "ui/playing_game.h"
#include "ui/rewards/fly_animators.h"

namespace {

class Header : public PlayingGame {
protected:
    /// Such as "Wood 3, Rock 1", from the top; `slots` past the visible ones reach the counters pushed out of sight.
    std::string VisibleCounters(int slots = ResourcePanel::MaxResourceCount) {
        // Ordered by slot, with 0 at the top. Reading a slot that has no counter yields an empty
        // text, so a line can end in a comma and a space.
        std::map<int, std::string> shown;
        for (const auto& counter : ui->resourcePanel->GetComponentsInChildren<ResourcePanelElement>())
            shown[counter->PivotIndex()] =
                EnumName(counter->GetResourceType()) + " " + counter->GetComponentInChildren<Text>()->GetText();
        std::string text;
        for (int slot = 0; slot < slots; ++slot) text += (slot > 0 ? ", " : "") + shown[slot];
        return text;
    }
};

TEST_F(Header, WritesToTheVisibleCounterOfAKindThatCameBack) {
    using enum ResourceType;
    const auto set = [&](ResourceType type, int amount) {
        ui->resourcePanel->SetResource(type, amount);
        game.Advance(0.2);
    };
    // Token takes up no counter here: the other three fill the visible slots, newest on top, and
    // Wood is then updated where it stands.
    for (const ResourceType type : {Wood, Rock, Plank, Token}) set(type, 1);
    set(Wood, 2);
    EXPECT_EQ(VisibleCounters(), "Plank 1, Rock 1, Wood 2");

    ui->resourcePanel->Show(false, 1);
    set(Rock, 5);
    set(Rock, 6);
    // After the hide, Rock gets a new counter on top while its old one is still in sight with 1.
    // The second write must go to the new one.
    EXPECT_EQ(VisibleCounters(), "Rock 6, Plank 1, Rock 1");
}

TEST_F(Header, CountersKeptComeBackInTheirKindsAndSlots) {
    using enum ResourceType;
    ResourcePanel& panel = *ui->resourcePanel;
    const auto set = [&](ResourceType type, int amount) {
        panel.SetResource(type, amount);
        game.Advance(0.2);
    };
    const auto inUse = [&] {
        // Inactive counters are fetched too and then filtered out, so the result is the number in
        // use, including any pushed out of sight.
        return std::ranges::count_if(panel.GetComponentsInChildren<ResourcePanelElement>(true),
                                     [](const auto& counter) { return counter->IsActive(); });
    };

    // Two counters in use: a kind pushed on top of them leaves with the third counter it took up.
    set(Rock, 1);
    set(Plank, 2);
    const auto two = panel.KeepCounters();
    panel.Show(false, 1);
    set(ResourceCrate, 0);
    panel.RestoreCounters(two);
    panel.Show(false);
    EXPECT_EQ(VisibleCounters(), "Plank 2, Rock 1, ");
    EXPECT_EQ(inUse(), 2);

    // All four in use: the counter pushed out of sight is taken for the new kind and gets its own kind back, with the
    // amount saved now.
    set(Wood, 3);
    set(Key, 4);
    // The panel was written to directly and the save was not, so the two differ on purpose. Rock,
    // whose counter was taken over, returns with the saved 9, while the others keep the amounts
    // they showed.
    SaveManager::I->Resources()->AddResource(Rock, 9, {});
    const auto four = panel.KeepCounters();
    panel.Show(false, 1);
    set(ResourceCrate, 0);
    panel.RestoreCounters(four);
    panel.Show(false);
    EXPECT_EQ(VisibleCounters(4), "Key 4, Wood 3, Plank 2, Rock 9");
}

TEST_F(Header, ADelayedHideIsVoidedByALaterShow) {
    ResourcePanel& panel = *ui->resourcePanel;
    // The hide carries the show index of this moment. The later Show makes that index stale, so
    // nothing happens when the second is up. The ticket panel below does not work that way, and
    // its hide still takes effect.
    panel.HideAfterDelay(panel.ShowIndex(), 1);
    panel.Show(true);
    game.Advance(2);
    EXPECT_TRUE(panel.Active());

    TicketPanel& tickets = *ui->ticketPanel;
    tickets.HideAfterDelay(tickets.ShowIndex(), 1);
    tickets.Show(true);
    game.Advance(2);
    EXPECT_FALSE(tickets.Active()) << "a ticket panel that shows keeps its delayed hide";
}

TEST_F(Header, FlyingTicketsCountUpToTheSavedBalance) {
    SaveManager::I->Game()->SetRewardTickets(100);
    const Ref<Text> counter = ui->ticketPanel->GetComponentInChildren<Text>();
    struct Case {
        int reward, maxParticles, landings;
        const char* start;
    };
    // The text starts at the balance less the reward, but not below 0: 100 - 7 = 93, and 150 also
    // starts at 0. There are as many landings as the smaller of reward and particle limit, but at
    // least one, so that the count still finishes when nothing flies.
    for (const Case& flight : {Case{100, 40, 40, "0"}, Case{7, 40, 7, "93"}, Case{0, 40, 1, "100"}, Case{5, 0, 1, "95"},
                               Case{150, 10, 10, "0"}}) {
        int landings = 0;
        TicketFlyAnimation::Fly({flight.reward,
                                 flight.maxParticles,
                                 {},
                                 ParticleSettings(ui->ticketPanel->ParticlePivot()),
                                 {ui, [&] { ++landings; }},
                                 {}});
        EXPECT_EQ(counter->GetText(), flight.start);
        // The callback refers to a local of this round, so the flight has to be over before the
        // round ends.
        game.Advance(2.5);
        EXPECT_EQ(landings, flight.landings);
        EXPECT_EQ(counter->GetText(), "100");
    }
}

TEST_F(Header, APriceButtonSellsTheLastCardsActionOnlyToWhoCanPay) {
    const auto button = Build<TicketPriceButton>("{use: ui/ticket_price_button}");
    std::string bought;
    button->Initialize();
    button->Show(RectOf(ui->ticketPanel), 9, {}, {ui, [&] { bought += "first"; }}, 1);
    // The second Show replaces price and action together. At the first price of 9, neither balance
    // below would be enough.
    button->Show(RectOf(ui->resourcePanel), 5, {}, {ui, [&] { bought += "second"; }}, 1);
    game.Advance(0.5);
    EXPECT_TRUE(button->IsActive());

    // With 4 tickets the press is refused and costs nothing; with exactly 5 it goes through and
    // leaves 0.
    for (const int balance : {4, 5}) {
        SaveManager::I->Game()->SetRewardTickets(balance);
        button->SelectButton();
        EXPECT_EQ(SaveManager::I->Game()->RewardTickets(), balance == 5 ? 0 : balance);
    }
    // The action ran once, so the refused press did not reach it.
    EXPECT_EQ(bought, "second");
}

}  // namespace
