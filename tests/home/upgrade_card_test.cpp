/*
 * Checks the card that sells an upgrade step, and the regrowth time shown on the resource tab. A
 * state is first worked out from the maxed-out and locked flags and the cost. Show then applies
 * that state to the button, the price line and the text, and tells whether the step can be bought.
 * Locked and priced cards also subscribe to the resources of their cost, so each test unsubscribes
 * its owner before the cost goes out of scope.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/ui/text/text.h"
#include "home/editor/home_card_cost.h"
#include "home/editor/home_editor_resource_upgrade_tab.h"
#include "home/editor/home_upgrade_card.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "ui/playing_game.h"
#include "ui/widgets/custom_button.h"

namespace {

using UpgradeCard = PlayingGame;

// AddResource takes a change and not a total, so the difference is passed; it is negative when the
// player holds more than `amount`.
void Hold(ResourceType type, int amount) {
    ResourceSave& save = *SaveManager::I->Resources();
    save.AddResource(type, amount - save.GetResourceAmount(type), {});
}

}  // namespace

// The worker's card keeps its own texts ("Max", "Tier {0}"), the resource tile's card sells a free step; a locked or
// priced step listens to what it asks for, and only those two do.
TEST_F(UpgradeCard, EachStateSetsTheButtonThePriceLineTheTextAndWhetherTheStepSells) {
    const UpgradeCardLook worker{.maxedText = "Max",
                                 .lockedText = [](int tier) { return fmt::format("Tier {0} locked", tier); }};
    const UpgradeCardLook resource{.maxedText = "max", .freeIsSold = true};
    const std::vector<ResourceInfo> wood = {{ResourceType::Wood, 120}};
    struct Case {
        const char* name;
        // A reference, so the looks above must outlive the table of cases.
        const UpgradeCardLook& look;
        bool maxedOut;
        bool locked;
        std::vector<ResourceInfo> price;
        int held;
        UpgradeCardState state;
        bool sells;
        bool enabled;
        bool line;
        std::string text;  ///< "keep" where the state leaves it as it was.
        bool listens;
    };
    // The rows also fix which state wins: maxed out comes before locked (first row), and an empty
    // price makes a step free even when it is locked (third row). With 119 of 120 wood the step
    // does not sell, yet its button stays enabled.
    const Case cases[] = {
        {"maxed out", worker, true, true, wood, 500, UpgradeCardState::MaxedOut, false, false, true, "Max", false},
        {"maxed out, localised", resource, true, false, wood, 500, UpgradeCardState::MaxedOut, false, false, true,
         "max", false},
        {"free, not sold", worker, false, true, {}, 0, UpgradeCardState::Free, false, false, false, "keep", false},
        {"free, sold", resource, false, false, {}, 0, UpgradeCardState::Free, true, true, false, "", false},
        {"locked", worker, false, true, wood, 500, UpgradeCardState::Locked, false, true, true, "Tier 3 locked", true},
        {"priced, short", worker, false, false, wood, 119, UpgradeCardState::Priced, false, true, true, "120", true},
        {"priced, held", resource, false, false, wood, 120, UpgradeCardState::Priced, true, true, true, "120", true},
    };
    const auto button = Build<CustomButton>("{use: kit/button, canvas: 50}");
    const auto price = Build<Text>(R"({name: price, text: "", canvas: 50})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeUpgradeCard card;
        HomeCardCost cost;
        cost.Set(c.price, 0);
        Hold(ResourceType::Wood, c.held);
        // A known text shows whether a state writes the line at all: a free step that is not sold
        // leaves "keep", a sold one clears it.
        price->SetText("keep");
        // Starts as the opposite of what is expected, so the check passes only if Show really
        // calls showPriceLine.
        bool line = !c.line;
        int refreshes = 0;
        const UpgradeCardState state = UpgradeCardStateOf(c.maxedOut, c.locked, cost);
        EXPECT_EQ(state, c.state);
        const bool sells = card.Show(c.look, state,
                                     {.button = button,
                                      .priceText = price,
                                      .showPriceLine = [&line](bool shown) { line = shown; },
                                      .owner = button.Get(),
                                      .refresh = {button.Get(), [&refreshes] { ++refreshes; }}},
                                     cost, 3);
        // The lock line is written only once its icon has arrived, so the game has to run a little
        // before the text is read.
        game.Advance(0.5);
        EXPECT_EQ(sells, c.sells);
        EXPECT_EQ(button->Interactable(), c.enabled);
        EXPECT_EQ(line, c.line);
        // A priced line may hold more than the number, so only the amount is looked for; the other
        // states must match in full.
        if (c.state == UpgradeCardState::Priced) {
            EXPECT_NE(price->GetText().find(c.text), std::string::npos) << price->GetText();
        } else {
            EXPECT_EQ(price->GetText(), c.text);
        }
        // One more wood with a refresh asked for stands in for any change of the resource; only a
        // card that subscribed hears of it.
        SaveManager::I->Resources()->AddResource(ResourceType::Wood, 1, {.refresh = true});
        EXPECT_EQ(refreshes > 0, c.listens);
        // The refresh callback writes to a counter local to this pass, so it must be gone before
        // the pass ends.
        cost.Unsubscribe(button.Get());
    }
}

// The lock line waits for its icon: a card shown again meanwhile keeps the newer text.
TEST_F(UpgradeCard, ALateLockLineDoesNotWriteOverTheNextState) {
    const UpgradeCardLook look{.maxedText = "Max",
                               .lockedText = [](int tier) { return fmt::format("Tier {0}", tier); }};
    const auto button = Build<CustomButton>("{use: kit/button, canvas: 50}");
    const auto price = Build<Text>(R"({name: price, text: "", canvas: 50})");
    HomeUpgradeCard card;
    HomeCardCost cost;
    cost.Set({{ResourceType::Wood, 120}}, 0);
    const UpgradeCardParts parts{.button = button,
                                 .priceText = price,
                                 .showPriceLine = [](bool) {},
                                 .owner = button.Get(),
                                 .refresh = {button.Get(), [] {}}};
    // Both calls must go to the same card: the first leaves its lock text pending, and the second
    // has to make that text void.
    card.Show(look, UpgradeCardState::Locked, parts, cost, 2);
    card.Show(look, UpgradeCardState::MaxedOut, parts, cost);
    // Gives the late lock line time to arrive; without this wait the test would pass even if the
    // line overwrote "Max".
    game.Advance(0.5);
    EXPECT_EQ(price->GetText(), "Max");
    cost.Unsubscribe(button.Get());
}

// A node's regrowth shows minutes and seconds within the hour; whole hours are left out.
TEST(ResourceUpgradeTab, RegrowthTimeShowsMinutesAndSecondsWithinTheHour) {
    // 3700 s is 1 h, 1 min and 40 s and reads 01:40, so a full hour looks the same as no time at
    // all.
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {90, "01:30"}, {3599, "59:59"}, {3600, "00:00"}, {3700, "01:40"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HomeEditorResourceUpgradeTab::RegrowthText(c.seconds),
                  std::string(c.shown) + "<sprite=\"Clock\" index=0>")
            << c.seconds;
    }
}
