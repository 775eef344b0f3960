/*
 * Plays the player's part on the cards that the local services put on screen: it finds a visible
 * element by name, taps its centre, and reads the effect from rewards, opened links, preferences
 * or the card's absence. Cards open and react as the scene steps, so each check for a card comes
 * after a step.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_inspector.h"
#include "platform/device/preferences.h"
#include "platform/publisher/publisher_preferences.h"
#include "support/test_scene.h"
#include "support/test_services.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

// The first step lets a card that was just requested appear before it is looked up. If there is no
// rectangle to tap, value() throws and ends the test.
void Tap(TestScene& scene, std::string_view name) {
    scene.Step();
    const Vector2 point = UiInspector::ScreenRect(UiInspector::FindVisible(name)).value().Center();
    InputFeed::PointerDown(0, point);
    InputFeed::PointerUp(0, point);
    scene.Step(3);
}

}  // namespace

TEST(ServiceCard, RewardsOnlyWhoWatchesToTheEndAndHoldsGameTimeMeanwhile) {
    TestServices services;
    TestScene scene;
    services.advertisements.SetEnding(AdEnding::Card);
    std::vector<bool> earned;
    const auto record = Action<bool>::Unowned([&](bool reward) { earned.push_back(reward); });

    Advertisements().ShowRewarded("impatient", record);
    // Accepting too early gives no answer and leaves the card open, so it can still be dismissed,
    // which answers false.
    Tap(scene, "accept");
    EXPECT_TRUE(earned.empty());
    Tap(scene, "dismiss");
    EXPECT_THAT(earned, ElementsAre(false));

    Advertisements().ShowRewarded("patient", record);
    const float gameTime = Time::Now();
    // These five seconds count towards watching the advertisement but not towards game time, which
    // moves again only once the card is gone.
    scene.Advance(5s);
    EXPECT_EQ(Time::Now(), gameTime);
    Tap(scene, "accept");
    scene.Step();
    EXPECT_THAT(earned, ElementsAre(false, true));
    EXPECT_GT(Time::Now(), gameTime);
}

TEST(ServiceCard, AsksForARatingOnce) {
    TestServices services;
    TestScene scene;
    services.publisher.SetShowsCards(true);
    Publisher().ShowRateDialog(0);
    Tap(scene, "accept");
    EXPECT_THAT(services.device.OpenedLinks(), ElementsAre(Settings().Link("store")));

    Publisher().ShowRateDialog(0);
    // The step gives a second card the chance to appear, so its absence means that none was asked
    // for.
    scene.Step();
    EXPECT_FALSE(UiInspector::FindVisible("accept"));
}

TEST(ServiceCard, AWithdrawnConsentIsAnsweredByACardAndKept) {
    TestServices services;
    TestScene scene;
    services.publisher.SetShowsCards(true);
    Publisher().WithdrawConsent();
    scene.Step();
    ASSERT_TRUE(UiInspector::FindVisible("accept"));
    Tap(scene, "accept");
    EXPECT_FALSE(UiInspector::FindVisible("accept"));
    EXPECT_TRUE(Preferences().HasKey(PublisherPreferences::CONSENT_WITHDRAWN));
}
