/*
 * Checks the event calendar's arithmetic and the reading of events from remote JSON. The calendar
 * tests ask for the status of a date window at chosen seconds, first with hand-made windows and
 * then with the built-in catalogue over two whole years. The catalogue tests pass text to
 * ParseRemote, then call SetupKeys, which has to run before the track rewards' keys are read.
 * Malformed text must give an empty list and a single logged error.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "season_events/catalogue/season_events_data.h"
#include "support/test_scene.h"

namespace {

using enum SeasonEventStatusType;

// In seconds: 3 * 24 * 60 * 60.
constexpr int THREE_DAYS = 259200;

std::int64_t At(int year, int month, int day, int hour = 12) {
    return DateTime(year, month, day, hour).ToUnixSeconds();
}

// Uses the same margin before the start and after the end, so an event holds its window plus three
// days on either side.
SeasonEventStatusType Status(const SeasonPassEventDate& date, std::int64_t now) {
    return SeasonEventsData::StatusAt(now, date, THREE_DAYS, THREE_DAYS);
}

TEST(SeasonEventCalendar, WindowsPlaceTheirYearsByMonthAndKeepThreeDaysOnEitherSide) {
    const SeasonPassEventDate overNewYear{.startDay = 20, .startMonth = 12, .endDay = 10, .endMonth = 1};
    const SeasonPassEventDate endsOnLastDay{.startDay = 1, .startMonth = 12, .endDay = 31, .endMonth = 12};
    // Both limits are midnights. The start belongs to the window and the end does not: end - 1 is
    // still active, end is already past. The margin after it does include its last second, end +
    // 259200, and the event is off one second later.
    const std::int64_t start = At(2026, 12, 20, 0);
    const std::int64_t end = At(2027, 1, 10, 0);
    for (const auto& [date, now, expected] : {
             std::tuple{overNewYear, At(2026, 12, 18), Preevent},
             {overNewYear, At(2027, 1, 5), Active},
             {overNewYear, At(2027, 1, 12), Postevent},
             {overNewYear, At(2027, 2, 1), Disabled},
             {overNewYear, start - 1, Preevent},
             {overNewYear, start, Active},
             {overNewYear, end - 1, Active},
             {overNewYear, end, Postevent},
             {overNewYear, end + THREE_DAYS, Postevent},
             {overNewYear, end + THREE_DAYS + 1, Disabled},
             {overNewYear, start - THREE_DAYS - 1, Disabled},
             // Placed by months only: on New Year's Day the end lies in the year that has just begun.
             {endsOnLastDay, At(2027, 1, 1), Disabled},
             {endsOnLastDay, At(2026, 12, 30), Active},
         }) {
        EXPECT_EQ(Status(date, now), expected) << DateTime::FromUnixSeconds(now).ToString("yyyy-MM-dd HH:mm:ss");
    }
    EXPECT_EQ(SeasonEventsData::GetTimeTillEvent(static_cast<int>(start - 60), overNewYear), 60);
    EXPECT_EQ(SeasonEventsData::GetTimeTillEventEnd(static_cast<int>(end - 5), overNewYear), 5);
    // Counted over the window itself, not from the time passed in: 20 December to 10 January is 21
    // days, although 1 December was asked about.
    EXPECT_EQ(SeasonEventsData::GetEventDurationInDays(static_cast<int>(At(2026, 12, 1)), overNewYear), 21);
}

// 2027 is no leap year, so 29 February becomes the 28th, and 31 April becomes the 30th. Without
// this the surplus day would run over into the next month.
TEST(SeasonEventCalendar, ADayBeyondItsMonthIsTheMonthsLastDay) {
    const SeasonPassEventDate leap{.startDay = 29, .startMonth = 2, .endDay = 31, .endMonth = 4};
    const SeasonEventWindow window = SeasonEventsData::WindowAround(At(2027, 3, 10), leap);
    EXPECT_EQ(window.start, At(2027, 2, 28, 0));
    EXPECT_EQ(window.end, At(2027, 4, 30, 0));
}

TEST(SeasonEventCalendar, EveryDayOfTheYearBelongsToExactlyOneBuiltInEvent) {
    TestScene scene;
    const auto catalogue = Assets::Get<SeasonEventsData>("SeasonEvents/SeasonEventsData.asset");
    ASSERT_GE(catalogue->seasonEvents.size(), 2u);
    // One ordinary year and one leap year, so 29 February is covered too.
    for (const int year : {2027, 2028}) {
        for (DateTime day(year, 1, 1); day.Year() == year; day = day.AddDays(1)) {
            // The windows of two neighbours share their one boundary second, where the first in the list wins.
            for (const int hour : {1, 12, 23}) {
                const std::int64_t now = day.AddHours(hour).ToUnixSeconds();
                int owners = 0;
                // Each comparison adds 0 or 1. The margins count as owned, so neighbouring events
                // have to meet exactly where their margins end: a gap gives 0 owners and an
                // overlap gives 2.
                for (const auto& event : catalogue->seasonEvents) owners += Status(event->eventDate, now) != Disabled;
                EXPECT_EQ(owners, 1) << day.ToString("yyyy-MM-dd") << " " << hour << ":00";
            }
        }
    }
}

/// Two events, the first with a short premium track and its overlevel reward at position tl.
constexpr char REMOTE[] = R"([
  {"k": "first", "d": "{\"startDay\": 1, \"startMonth\": 7, \"endDay\": 20, \"endMonth\": 7}",
   "r": "{\"fr\": [{\"t\": 2, \"a\": 5}, {\"t\": 1, \"a\": 900, \"k\": \"Wood\"}, {\"t\": 2, \"a\": 7}, {\"t\": 2, \"a\": 9}], \"pr\": [{\"t\": 7, \"a\": 25, \"k\": \"Damage\", \"vt\": 1}]}",
   "s": "[{\"t\": 1, \"a\": 3, \"p\": 50, \"i\": 1.5, \"r\": 1, \"ck\": \"goods\", \"rr\": 1}, {\"t\": 3, \"k\": \"CharacterPhoenix,PetEmber\", \"p\": 9}, {\"t\": 2, \"k\": \"ignored\", \"i\": 10}]",
   "a": "[{\"t\": 0, \"nf\": 40, \"np\": 60, \"r\": 5, \"pm\": 8, \"n\": \"farm\"}]",
   "c": "[{\"ct\": 1, \"k\": \"a\", \"t\": 1, \"s\": 5, \"w\": 1}, {\"ct\": 0, \"k\": \"b\", \"t\": 0, \"rt\": 1, \"s\": 9, \"w\": 2}, {\"ct\": 1, \"k\": \"c\", \"t\": 1, \"s\": 6, \"w\": 3}]",
   "i": "[{\"s\": \"glyphs/star\", \"t\": \"#ffffff\", \"p\": [\"Date\"]}]",
   "rs": "Star", "tl": 2, "rl": 100, "bs": "back"},
  {"k": "second", "d": "{\"startDay\": 1, \"startMonth\": 9, \"endDay\": 20, \"endMonth\": 9}"}
])";

TEST(SeasonEventCatalogue, ARemoteEventReadsInFullAndItsOverlevelKeysSkipIndexTl) {
    TestScene scene;
    const auto events = SeasonEventsData::ParseRemote(REMOTE);
    ASSERT_EQ(events.size(), 2u);
    SeasonEventData& event = *events[0];
    EXPECT_EQ(event.Key(), "first");
    EXPECT_EQ(event.EventDate().endDay, 20);
    ASSERT_EQ(event.FreeRewards().size(), 4u);
    ASSERT_EQ(event.PremiumRewards().size(), 1u) << "each track is read to its own length";
    EXPECT_EQ(event.FreeRewards()[1].resourceType, ResourceType::Wood);
    EXPECT_EQ(event.PremiumRewards()[0].attribute.valueType, ::Core::ValueType::Percentage);
    // Track keys are numbered by position, not by amount: the wood at index 1 becomes Wood1
    // although it pays 900. From index tl on, the number is one higher, so with tl = 2 the indices
    // 2 and 3 give Tickets3 and Tickets4.
    event.SetupKeys();
    std::vector<std::string> keys;
    for (const EventReward& reward : event.FreeRewards()) keys.push_back(reward.ItemKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"Tickets0", "Wood1", "Tickets3", "Tickets4"}));
    // A buff's key is made of its modifier and values and carries no position.
    EXPECT_EQ(event.PremiumRewards()[0].ItemKey(), "Damage(25, 25)");

    ASSERT_EQ(event.ShopItems().size(), 3u);
    // Shop keys use the item's i value in place of a position, and a fraction is kept: 1.5 gives
    // Wood1.5 and 10 gives Tickets10.
    EXPECT_EQ(event.ShopItems()[0].ItemKey(), "Wood1.5");
    // A kind that lists candidates uses its whole list as the key, commas included.
    EXPECT_EQ(event.ShopItems()[1].ItemKey(), "CharacterPhoenix,PetEmber");
    EXPECT_EQ(event.ShopItems()[2].key, "") << "only list kinds keep their key";
    EXPECT_EQ(event.ShopItems()[2].ItemKey(), "Tickets10");

    // The three entries have chest types 1, 0 and 1. They are grouped into two tables, and since
    // type 1 comes first its table leads and holds the first and the third entry.
    ASSERT_EQ(event.ChestRewards().size(), 2u);
    EXPECT_EQ(event.ChestRewards()[0].chestType, 1) << "tables in order of first appearance";
    EXPECT_EQ(event.ChestRewards()[0].rewards.size(), 2u);
    EXPECT_EQ(event.InfoElementRecords().at(0).parameters, std::vector<std::string>{"Date"});
    EXPECT_TRUE(events[1]->FreeRewards().empty()) << "absent members give empty lists";
}

TEST(SeasonEventCatalogue, AnEventThatDoesNotReadIsNotOfferedAndSaidOnce) {
    TestScene scene;
    // The cases in turn: a shop list that is cut off, a month 13, an unknown resource name, an
    // unknown reward type, and an object where a list is expected.
    for (
        const char* text : {
            R"([{"k": "broken", "d": "{\"startDay\": 1, \"startMonth\": 7, \"endDay\": 20, \"endMonth\": 7}", "s": "[{"}])",
            R"([{"k": "broken", "d": "{\"startDay\": 1, \"startMonth\": 13, \"endDay\": 20, \"endMonth\": 7}"}])",
            R"([{"k": "broken", "d": "{}", "r": "{\"fr\": [{\"t\": 1, \"k\": \"NoSuchResource\"}]}"}])",
            R"([{"k": "broken", "d": "{}", "r": "{\"fr\": [{\"t\": 42}]}"}])",
            R"({"k": "not a list"})",
        }) {
        EXPECT_TRUE(SeasonEventsData::ParseRemote(text).empty()) << text;
        // The same text is read twice on purpose: both readings give nothing, but only the first
        // may log. TakeErrors empties the log, so each text is counted by itself.
        EXPECT_TRUE(SeasonEventsData::ParseRemote(text).empty()) << text;
        EXPECT_EQ(scene.TakeErrors().size(), 1u) << text;
    }
}

}  // namespace
