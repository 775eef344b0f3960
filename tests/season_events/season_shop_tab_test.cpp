/*
 * Checks which arguments the shop's buff cards hand to their description texts. A text service
 * wrapped around the shipped one prints the arguments in place of two descriptions, and it is
 * installed before the season event screen opens, so the cards ask it when they fill themselves.
 * The test then selects the shop tab and reads the labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "platform/local_services.h"
#include "season_events/construction_gate_skipped.h"
#include "season_events/ui/season_event_screen.h"
#include "support/game/test_game.h"
#include "ui/core/game_screen.h"
#include "ui/core/game_ui.h"

namespace {

/// The shipped texts, except that the buffs' descriptions read as the arguments they are given, one after the other.
class BuffArgumentsShown final : public Platform::TextService {
public:
    explicit BuffArgumentsShown(Platform::TextService& texts) : _texts(texts) {}

    void SetLanguage(TrelkitLanguage language) override { _texts.SetLanguage(language); }
    TrelkitLanguage Language() const override { return _texts.Language(); }
    bool Has(std::string_view key) const override { return _texts.Has(key); }
    std::string Get(std::string_view key, std::span<const FormatArgument> arguments) const override {
        // Any other key goes to the wrapped service, so the rest of the screen keeps its shipped
        // texts.
        if (key != "seasonShopDamage" && key != "seasonShopSecondLife") return _texts.Get(key, arguments);
        std::string shown;
        // The brackets keep the arguments apart and make their number and order visible, even if
        // one of them is empty.
        for (const FormatArgument& argument : arguments) shown += "[" + argument.Render("") + "]";
        return shown;
    }

private:
    // Not owned: the wrapped service has to outlive this object.
    Platform::TextService& _texts;
};

// The spring event sells a damage buff of 25 percent and a second life.
TEST(SeasonShopCard, ABuffDescribesItselfWithItsValueInPercentAndALineBreak) {
    const ConstructionGateSkipped gateSkipped;
    TestGame game{{.remote = R"({"mainMenuActive": 0})", .date = LaunchOptions::ParseDate("2026-03-02 12:00")}};
    ASSERT_TRUE(game.RunUntilStarted());
    Platform::LocalServices& services = game.Services();
    // Declared before the installation that refers to it, so it is destroyed after that.
    BuffArgumentsShown texts(services.texts);
    // The game's own services in their usual places; only the text service is exchanged.
    const Platform::ServiceInstallation installation(
        {services.settings, services.device, services.preferences, services.vibrator, services.core, services.runtime,
         texts, services.analytics, services.advertisements, services.publisher, services.signIn,
         services.notifications, services.achievements, services.store});

    GameUI::I->OpenScreen(GameScreenType::SeasonEventScreen);
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::SeasonEventScreen); }, 5));
    const Ref<SceneObject> screen = GameUI::I->CurrentScreen()->GetObject();
    screen->Find("tabsPortrait/shop")->GetComponent<SeasonEventTab>()->Select();
    game.Advance(1);

    const auto description = [&](std::string_view card) {
        // Each card's object is named after its item key, which serves here as the search path.
        return screen->Find(std::string(card) + "/description")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(description("Damage(25, 25)"), "[25][<br>]") << "the text itself writes the percent sign";
    // A buff without a value still passes both arguments, with 0 as the first.
    EXPECT_EQ(description("SecondLife"), "[0][<br>]");
}

}  // namespace
