/*
 * Pins down the value helpers of the core: number and text formatting, parsing, calendar
 * arithmetic, the device clock, random numbers and a map that remembers insertion order. Most
 * tests compare a call with a literal result, and the rows are picked at rounding, range and
 * encoding edges. The clock and the random generator are shared static state, so the order of
 * calls within their tests matters.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace {

TEST(Text, FormatsNumbersByPattern) {
    // 0.15f * 100 is the float just above 15, yet prints as 15. 1.005f is stored slightly below
    // 1.005 but gives 1.01, so rounding starts from the short decimal form, with halves going away
    // from zero. Widths count characters, not bytes: é takes two bytes and still gets two spaces.
    // Placeholders without an argument stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0}", 0.15f * 100), "15"},
        {Format("{0} {1}", 1e10f, 0.001), "1E+10 0.001"},
        {Format("{0:00}:{1:D2}", 5.6f, -3), "06:-03"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:F1} {1:F1} {2:F2} {3:F0}", 99.96f, -0.04f, 1.005f, 0.5), "100.0 0.0 1.01 1"},
        {Format("{0:0.##} {1:0.##} {2:#.00}", 1.5f, 2, 0.5f), "1.5 2 .50"},
        {Format("{0:0%} {1:X2} {2:F1}", 0.25f, 10, std::nanf("")), "25% 0A NaN"},
        {Format("{1}{0,3}|{0,-3}|", "é", true), "True  é|é  |"},
        {Format("{{{0}}} {1} {x} {", 7), "{7} {1} {x} {"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // This is 2^53 + 1, which a double cannot hold, so a detour through double would change it.
    EXPECT_EQ(ParseLong("9007199254740993"), 9007199254740993);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Text, SplitsKeepingEmptyPartsAndChangesCaseBeyondAscii) {
    EXPECT_EQ(Split(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
    EXPECT_EQ(ToUpper("éißÿł привет ёς 木🌲"), "ÉIßŸŁ ПРИВЕТ ЁΣ 木🌲");
    EXPECT_EQ(ToLower("ÉIİŁ×Ё"), "éiił×ё");
    // The overlong pair C0 80 and the cut-off E2 82 give one replacement character each.
    EXPECT_EQ(DecodeUtf8("a\xC0\x80\xE2\x82"), U"a\uFFFD\uFFFD");
}

TEST(DateTime, FollowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(DateTime::UNIX_EPOCH.Ticks(), 621355968000000000);
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709211909);
    EXPECT_EQ(leapDay.GetDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.AddYears(1).ToString(), "02/28/2025 13:05:09");
    EXPECT_EQ(leapDay.ToString("ddd d MMM yy 'at' h tt"), "Thu 29 Feb 24 at 1 PM");
    EXPECT_EQ(leapDay.AddDays(1e300).ToString("o"), "9999-12-31T23:59:59.9999999");
    // 90061.5 s is one day, one hour, one minute and 1.5 s.
    EXPECT_EQ(TimeSpan::FromSeconds(-90061.5).ToString(), "-1.01:01:01.5000000");
}

TEST(DateTime, ParsesCommonForms) {
    const DateTime expected(2024, 3, 1, 8, 30, 0);
    for (const char* text :
         {"2024-03-01T08:30:00Z", "2024-03-01 8:30", "3/1/2024 08:30:00", "2024-03-01T10:30:00.0+02:00"}) {
        // The last text has an offset: 10:30 at +02:00 is 08:30 in universal time.
        EXPECT_EQ(DateTime::Parse(text), expected) << text;
    }
    for (const char* bad : {"", "2023-02-29", "2024-03-01 25:00", "2024-03-01x"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    EXPECT_EQ(DateTime::ParseExact("01032024", "ddMMyyyy"), expected.Date());
}

TEST(DeviceClock, SimulatedTimeMovesOnlyWhenAdvanced) {
    DeviceClock::Simulate(DateTime(2024, 1, 1, 22, 0, 0), TimeSpan::FromHours(1));
    DeviceClock::Advance(TimeSpan::FromHours(1));
    // The simulated start is universal time: 22:00 plus the 1 h offset plus the 1 h advance is
    // midnight of the next day.
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
    // The simulation is static and would otherwise carry over into later tests.
    DeviceClock::UseSystemClock();
}

TEST(Random, RepeatsFromASavedStateAndFollowsAScript) {
    const RandomGenerator saved = Random::State();
    const float first = Random::Value();
    Random::SetState(saved);
    const Guid guid = Guid::New();
    // The same value again shows that making a Guid in between draws nothing from this generator.
    EXPECT_EQ(Random::Value(), first);
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);

    // Scripted values stand in for the random fractions. A 1 gives 6 for integers, whose upper end
    // is excluded, and 7 for floats, whose upper end is included.
    Random::Script({0, 1, 1, 1});
    EXPECT_EQ(Random::Range(3, 7), 3);
    EXPECT_EQ(Random::Range(3, 7), 6);
    EXPECT_EQ(Random::Range(3.0f, 7.0f), 7);
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasingAndCopying) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.erase("c");
    // Erasing and adding again moves c to the end, while assigning to a keeps its place, hence
    // a5b3c4.
    map["c"] = 4;
    map["a"] = 5;
    const auto copy = map;
    map.clear();
    std::string seen;
    for (const auto& [key, value] : copy) seen += key + ToText(value);
    EXPECT_EQ(seen, "a5b3c4");
    EXPECT_EQ(copy.at("b"), 3);
    EXPECT_THROW(copy.at("x"), std::out_of_range);
}

}  // namespace
