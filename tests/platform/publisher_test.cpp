/*
 * Drives the publisher, analytics and advertisement services through their global accessors, while
 * the fixture's local services decide what is reachable, overridden or shown. Results are read
 * from return values, from the analytics file, and from callbacks that count or record how a
 * request ended. A showing that runs to its end answers only as the scene steps or advances, so
 * the tests move the scene before they look.
 */
#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "support/test_scene.h"
#include "support/test_services.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

class LocalPublisherServices : public testing::Test {
protected:
    // The action writes into this fixture, so it must not be called after the test. One entry is
    // added for each answer, in order, which shows a missing answer as well as a doubled one.
    Action<bool> Record() {
        return Action<bool>::Unowned([this](bool earned) { endings.push_back(earned); });
    }

    TestServices services;
    TestScene scene;
    std::vector<bool> endings;
};

}  // namespace

TEST_F(LocalPublisherServices, GiveRemoteParametersAsTextEvenOffline) {
    services.runtime.SetReachable(false);
    services.publisher.Override(
        R"({"count": 3, "rate": 0.05, "on": true, "text": "a;b", "table": {"k": [1]}, "gone": null})");
    Publisher().Initialize("key");
    EXPECT_TRUE(Publisher().Initialized());

    // Each value comes back as text: true as 1, a table as compact JSON. A null reads like a key
    // that was never set, and keys are case-sensitive, so Count does not find count.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"count", "3"},         {"rate", "0.05"},       {"on", "1"}, {"text", "a;b"}, {"table", R"({"k":[1]})"},
        {"gone", std::nullopt}, {"Count", std::nullopt}};
    for (const auto& [key, value] : cases) EXPECT_EQ(Publisher().RemoteValue(key), value) << key;
    // An override has to be a JSON object; valid JSON of another kind throws.
    EXPECT_THROW(services.publisher.Override("[1]"), std::runtime_error);
}

TEST_F(LocalPublisherServices, AppendAnalyticsUntilConsentIsWithdrawn) {
    // The file is compared byte for byte and each record carries its time, so the clock is fixed
    // first.
    DeviceClock::Simulate(DateTime::FromUnixSeconds(1000));
    Analytics().TrackEvent("kill", 3, "Wolf", "{\"a\":1}\n");
    Analytics().TrackItem("Axe", 2, ItemSource::Advertisement, {{"planet", "Level1"}});
    Publisher().WithdrawConsent();
    Analytics().TrackEvent("kill");

    // Each record is one line, because the newline inside text2 is written escaped. The second
    // kill came after the withdrawal and left nothing.
    EXPECT_EQ(Files::Read(services.Path() / "analytics.jsonl"),
              R"({"event":"kill","int1":3,"text1":"Wolf","text2":"{\"a\":1}\n","time":1000}
{"event":"item","item":"Axe","owned":2,"source":2,"context":{"planet":"Level1"},"time":1000}
)");
}

TEST_F(LocalPublisherServices, CloseEveryAdvertisementRequestExactlyOnce) {
    Advertisements().ShowRewarded("first", Record());
    // A request made during another's showing is refused with false before any step, and the first
    // still ends with true.
    Advertisements().ShowRewarded("while the first is showing", Record());
    EXPECT_THAT(endings, ElementsAre(false));
    scene.Step(3);
    EXPECT_THAT(endings, ElementsAre(false, true));

    services.advertisements.SetEnding(AdEnding::Close);
    Advertisements().ShowRewarded("closed", Record());
    scene.Step(3);
    services.runtime.SetReachable(false);
    Advertisements().ShowRewarded("offline", Record());
    scene.Step(3);
    EXPECT_THAT(endings, ElementsAre(false, true, false, false));
    // Only requests that reached the screen are listed: the overlapping one and the offline one
    // were answered without being shown.
    EXPECT_THAT(services.advertisements.Shown(), ElementsAre("first", "closed"));
}

TEST_F(LocalPublisherServices, PaceInterstitialsAndSpareThePayingPlayer) {
    int closed = 0;
    const auto count = Action<>::Unowned([&] { ++closed; });
    services.advertisements.SetInterstitialInterval(2);
    EXPECT_FALSE(Advertisements().ShowInterstitial("early", count));
    scene.Advance(2.1s);
    EXPECT_TRUE(Advertisements().ShowInterstitial("due", count));
    scene.Advance(1s);
    EXPECT_FALSE(Advertisements().InterstitialAvailable("too soon after"));

    // Three seconds have now been advanced since the last interstitial, past the interval of two,
    // so the refusal below comes from premium and not from pacing.
    scene.Advance(2s);
    Advertisements().ShowBanner();
    Advertisements().EnablePremium();
    EXPECT_FALSE(services.advertisements.BannerVisible());
    EXPECT_FALSE(Advertisements().ShowInterstitial("paid", count));
    EXPECT_TRUE(Advertisements().RewardedAvailable("paid"));
    // A refused interstitial calls back too: early, due and paid make three, while asking for
    // availability adds nothing.
    EXPECT_EQ(closed, 3);
}
