/*
 * Checks that the limited offer of the season event still reads well when some of its texts are
 * missing from the table. The game starts with the real services, then a wrapper that hides four
 * keys takes the place of the text service, and only after that is the offer brought up. The order
 * matters, because the pop-up has to fill its lines while the wrapper is installed. Each hidden
 * key must give a built-in English text, while the other lines still come from the table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "platform/local_services.h"
#include "season_events/construction_gate_skipped.h"
#include "season_events/manager/season_event_manager.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up.h"
#include "ui/popups/pop_up_manager.h"

namespace {

/// The shipped texts without some keys, as in a build whose table lacks them: a missing key answers the key.
class TextsWithout final : public Platform::TextService {
public:
    // Keeps only a reference to the wrapped service, which must outlive this object. The set
    // compares with std::less<>, so a string_view is looked up without building a string.
    TextsWithout(Platform::TextService& texts, std::set<std::string, std::less<>> missing)
        : _texts(texts), _missing(std::move(missing)) {}

    void SetLanguage(TrelkitLanguage language) override { _texts.SetLanguage(language); }
    TrelkitLanguage Language() const override { return _texts.Language(); }
    bool Has(std::string_view key) const override { return !_missing.contains(key) && _texts.Has(key); }
    std::string Get(std::string_view key, std::span<const FormatArgument> arguments) const override {
        return _missing.contains(key) ? std::string(key) : _texts.Get(key, arguments);
    }

private:
    Platform::TextService& _texts;
    std::set<std::string, std::less<>> _missing;
};

// A path that leads nowhere returns a text naming it, so a failed comparison shows which node was
// not found.
std::string TextAt(const Ref<PopUp>& popUp, std::string_view path) {
    const Ref<SceneObject> node = popUp->GetObject()->Find(path);
    return node ? node->GetComponent<Text>()->GetText() : "(no node " + std::string(path) + ")";
}

}  // namespace

// The spring event's pass counts 100 event stars a level, and the offer gives 6000.
TEST(SeasonEventLimitedOfferPopUp, WithItsKeysMissingItShowsTheBuiltInTextsAndLocalisesTheRest) {
    // Declared before the game, so the gate stays skipped until the game has been destroyed.
    const ConstructionGateSkipped gateSkipped;
    TestGame game{{.remote = R"({"mainMenuActive": 0})", .date = LaunchOptions::ParseDate("2026-03-02 12:00")}};
    ASSERT_TRUE(game.RunUntilStarted());
    Platform::LocalServices& services = game.Services();
    TextsWithout texts(services.texts, {"seasonEventLevelsToGet", "seasonEventLimitedOfferLevelDescription",
                                        "seasonEventLimitedOfferResourceDescription", "endsIn"});
    // Every service but the texts is passed on unchanged. The wrapper is declared first and so
    // outlives this installation, which refers to it.
    const Platform::ServiceInstallation installation(
        {services.settings, services.device, services.preferences, services.vibrator, services.core, services.runtime,
         texts, services.analytics, services.advertisements, services.publisher, services.signIn,
         services.notifications, services.achievements, services.store});

    const Ref<SeasonEventManager> manager = SeasonEventManager::I;
    manager->BuyPremium();
    // 1000 stars at 100 a level reach level 10, which together with the premium pass bought above
    // triggers the offer.
    manager->AddTotal(1000);
    PopUpManager& popUps = *GameUI::I->popPopUpManager;
    ASSERT_TRUE(game.RunUntil([&] { return popUps.PopUpOpened(PopUpType::SeasonEventLimitedOfferPopUp); }, 10))
        << "level 10 with the premium pass brings the offer";
    game.Advance(1.5);
    const Ref<PopUp> popUp = popUps.Find(PopUpType::SeasonEventLimitedOfferPopUp);

    // 6000 stars / 100 a level = 60 levels. Each text is checked in both layouts, as they have
    // separate nodes.
    for (const char* line : {"rewards/levels/amount", "rewardsLandscape/levelsLine/amount"}) {
        EXPECT_EQ(TextAt(popUp, line), "+60 LVL") << line;
    }
    for (const char* line : {"rewards/levels/description", "rewardsLandscape/levelsLine/description"}) {
        EXPECT_EQ(TextAt(popUp, line), "jump 60 event levels <size=130%><color=#FFD100>instantly</color></size>")
            << line;
    }
    for (const char* line : {"rewards/stars/description", "rewardsLandscape/starsLine/description"}) {
        EXPECT_EQ(TextAt(popUp, line), "get insane amount of <size=130%><color=#FFD100>event currency</color></size>")
            << line;
    }
    // The seconds are left out of the comparison because the countdown is already running.
    EXPECT_TRUE(TextAt(popUp, "timerRow/timer").starts_with("Ends in: 1:59:")) << TextAt(popUp, "timerRow/timer");
    EXPECT_EQ(TextAt(popUp, "value/text"), "+500% value") << "a key that exists is still localised";
    EXPECT_EQ(TextAt(popUp, "rewards/stars/amount"), "6000");
}
