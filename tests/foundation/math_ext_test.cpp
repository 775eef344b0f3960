/*
 * Checks number and time texts, angle and geometry helpers, ranges, curves and noise against
 * literal results. The text tests share one path: a table of produced and expected strings is
 * built in full, then handed to ExpectTexts. The remaining tests call the helpers directly, and
 * many expected values sit on an edge where the rule changes. Where chance is involved, a scripted
 * random source or a fixed seed makes the result repeatable, or the check allows for any order.
 */
#include "foundation/utilities/math_ext.h"

#include <gtest/gtest.h>

#include "engine/data/json.h"
#include "foundation/utilities/curves.h"
#include "foundation/utilities/id_generator.h"
#include "foundation/utilities/optional.h"
#include "foundation/utilities/random_ext.h"
#include "foundation/utilities/range.h"
#include "foundation/utilities/simplex_noise.h"
#include "foundation/utilities/string_ext.h"
#include "foundation/utilities/time_parser.h"
#include "foundation/utilities/vector_ext.h"
#include "support/test_scene.h"
#include "support/test_services.h"

namespace {

using namespace MathExt;
using TextCases = std::vector<std::pair<std::string, std::string>>;

// A mismatch is recorded without ending the loop, so one wrong row does not hide the rows after
// it. The reported position is this loop, so a row can be told only by its two strings.
void ExpectTexts(const TextCases& cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Without a rounding type the one decimal is cut, not rounded: 1299 is 1.299 thousand and reads
// 1.2K. Up raises any remainder, so 1201 reads 1.3K. When raising fills the unit, the text moves
// to the next one: 999'999 becomes 1.0M, not 1000.0K. Below 1000 there is no suffix and a fraction
// is kept as it is.
TEST(NumberTexts, Amounts) {
    ExpectTexts({
        {FormatNumber(999), "999"},
        {FormatNumber(999.5), "999.5"},
        {FormatNumber(1000), "1.0K"},
        {FormatNumber(1299), "1.2K"},
        {FormatNumber(999'999), "999.9K"},
        {FormatNumber(5e6), "5.0M"},
        {FormatNumber(1201, RoundingType::Up), "1.3K"},
        {FormatNumber(999'999, RoundingType::Up), "1.0M"},
        {FormatNumber(1250, RoundingType::Default), "1.2K"},
        {FormatNumber(1e12, RoundingType::Up), "1.0T"},
        {FormatNumber(1e15), "1.0Q"},
        {FormatNumber(1e21), "1.0E"},
    });
}

TEST(NumberTexts, Counters) {
    // The rounding type is the last parameter, so the ones before it have to be spelled out to
    // reach it.
    const auto down = [](double number) {
        return GetNumberWithSuffix(number, 1, false, -1, false, RoundingType::Down);
    };
    ExpectTexts({
        {GetNumberWithSuffix(-5), "0"},
        {GetNumberWithSuffix(5), "5"},
        {GetNumberWithSuffix(101), "101"},
        {GetNumberWithSuffix(1234, 2), "1.23K"},
        {GetNumberWithSuffix(12'345, 2), "12.3K"},
        {GetNumberWithSuffix(99'999), "100.0K"},
        {GetNumberWithSuffix(999'999), "1000K"},
        {down(999'999), "999K"},
        {down(2300), "2.3K"},
        {down(2399), "2.3K"},
        {GetNumberWithSuffix(5e12), "5.0t"},
        {GetNumberWithSuffix(2e36), "2.0uD"},
        {GetNumberWithSuffix(2e297), "2.0oN"},
        {GetNumberWithSuffix(2e303), "2.0uC"},
        {GetNumberWithSuffix(Math::INFINITE), "0.0"},
        {GetNumberWithSuffix(2500, 1, true, 20), "2.5 <size=20>K</size>"},
    });
}

// ParseTime leaves out parts that are zero and shows no seconds beside hours: 3659 is 1 hour, 0
// minutes and 59 seconds, so only 1h remains. ClockText starts again at a full day and stops at
// zero for negative input. Roman numerals are capped at 3999, which is what 5000 prints, and 111
// takes th because endings in 11 are an exception to st.
TEST(NumberTexts, DurationsOrdinalsAndNumerals) {
    ExpectTexts({
        {TimeParser::ParseTime(0), ""},
        {TimeParser::ParseTime(59), "59s"},
        {TimeParser::ParseTime(60), "1m"},
        {TimeParser::ParseTime(3599), "59m 59s"},
        {TimeParser::ParseTime(3659), "1h"},
        {TimeParser::ParseTime(3660), "1h 1m"},
        {TimeParser::ClockText(86400), "00:00:00"},
        {TimeParser::ClockText(86399), "23:59:59"},
        {TimeParser::ClockText(21600), "06:00:00"},
        {TimeParser::ClockText(-5), "00:00:00"},
        {FloatToTime(75.9f), "01 : 15"},
        {FloatToTime(6000), "100 : 00"},
        {StringExt::ToTimer(75.5f), "75.500"},
        {GetMetricNumber(1250, 2, 1), "1.25 km"},
        {GetLastIntegerSuffix(-22), "nd"},
        {GetLastIntegerSuffix(111), "th"},
        {StringExt::ToStringSpaceThousands(1234567), "1 234 567"},
        {StringExt::GenerateRomanNumberString(1994), "MCMXCIV"},
        {StringExt::GenerateRomanNumberString(5000), "MMMCMXCIX"},
    });
}

// The styles that the screens' countdowns use, at the edges where a unit starts.
TEST(TimeTexts, EachStyleKeepsItsUnitsDigitsAndEdges) {
    using TimeParser::UnitsText;
    // With this flag off a unit must be exceeded before it is used: 86'400 seconds still read 24h
    // 0m, and 86'401 read 1d 0h.
    const TimeParser::UnitsStyle strict{.wholeUnitReaches = false};
    // Three units are shown from the largest one in use, so the smallest may fall away: 90'061
    // seconds are 1 day, 1 hour, 1 minute and 1 second, and print as 1D 1H 01M.
    const TimeParser::UnitsStyle event{.units = 3, .upperCase = true, .padMinutesAndSeconds = true};
    const TimeParser::UnitsStyle building{.padAll = true, .separator = ":"};
    ExpectTexts({
        {UnitsText(90'000), "1d 1h"},
        {UnitsText(86'400), "1d 0h"},
        {UnitsText(86'400, strict), "24h 0m"},
        {UnitsText(3'600), "1h 0m"},
        {UnitsText(3'600, strict), "60m 0s"},
        {UnitsText(5), "0m 5s"},
        {UnitsText(-4), "0m 0s"},
        {UnitsText(90'061, event), "1D 1H 01M"},
        {UnitsText(3'665, event), "1H 01M 05S"},
        {UnitsText(65, event), "1M 05S"},
        {UnitsText(3'599, building), "59m:59s"},
        {UnitsText(3'600, building), "01h:00m"},
        {UnitsText(86'400, building), "01d:00h"},
        {TimeParser::HoursClockText(245), "0:04:05"},
        {TimeParser::HoursClockText(93'600, 2), "26:00:00"},
        {TimeParser::MinutesText(245, 2), "04:05"},
        {TimeParser::TimerText(3'599), "59:59"},
        {TimeParser::TimerText(90'000), "25:00:00"},
        {TimeParser::MinutesText(4'505), "75:05"},
        {TimeParser::TwoFieldText(3'660), "01:01"},
        {TimeParser::TwoFieldText(65), "01:05"},
        {TimeParser::ClockText(3'665, 1), "1:01:05"},
        {TimeParser::ClockText(90'000, 1), "1:00:00"},
        {TimeParser::SecondsText(1.5f), "1.50s"},
    });
}

// Where each countdown passes from one pair of units to the next: a day or an hour left already reads in that unit,
// except on the styles that wait for more than a day or an hour; a clock within a day drops whole days.
TEST(TimeTexts, EachStyleChangesUnitsAtTheDayAndTheHour) {
    // Declared before the scene so that it outlives it, since locals are destroyed in reverse
    // order.
    TestServices services;
    TestScene scene;
    using namespace TimeParser;
    const UnitsStyle strict{.wholeUnitReaches = false};
    const UnitsStyle event{.units = 3, .upperCase = true, .padMinutesAndSeconds = true};
    // The pairs sit one second either side of a change. TwoFieldText goes from minutes and
    // seconds, 59:59, to hours and minutes, 01:00, so the same two fields change meaning at 3'600.
    // TimerText and HoursClockText let the hours run on to 24, while ClockText keeps only the
    // remainder, so 86'401 reads 0:00:01.
    ExpectTexts({
        {DurationText(59), "0:59"},
        {DurationText(3'599), "59:59"},
        {DurationText(3'600), "1:00:00"},
        {DurationText(86'399), "23:59:59"},
        {DurationText(86'400), "1 day"},
        {DurationText(90'061), "1 day"},
        {DurationText(-5), "0:00"},
        {TwoFieldText(3'599), "59:59"},
        {TwoFieldText(3'600), "01:00"},
        {TwoFieldText(86'399), "23:59"},
        {TwoFieldText(86'400), "1 day"},
        {UnitsText(3'599, event), "59M 59S"},
        {UnitsText(3'600, event), "1H 00M 00S"},
        {UnitsText(86'399, event), "23H 59M 59S"},
        {UnitsText(86'400, event), "1D 0H 00M"},
        {UnitsText(0, event), "0M 00S"},
        {UnitsText(3'601, strict), "1h 0m"},
        {UnitsText(86'401, strict), "1d 0h"},
        {UnitsText(86'399), "23h 59m"},
        {ClockText(3'600), "01:00:00"},
        {ClockText(86'401, 1), "0:00:01"},
        {TimerText(86'400), "24:00:00"},
        {HoursClockText(86'400), "24:00:00"},
        {HoursMinutesText(86'400), "24h 0m"},
        {HoursMinutesText(3'599), "0h 59m"},
        {FloatToTime(3'600), "60 : 00"},
    });
}

TEST(MathExt, LerpAngleTakesTheShortWayAndAlwaysReturns) {
    // The short way from 350 to 10 is +20, and three quarters of that is 15. The result is 365
    // because it is not wrapped back below 360.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.75f), 365);
    EXPECT_FLOAT_EQ(LerpAngle(0, 540, 1), 180);
    EXPECT_FLOAT_EQ(LerpAngle(0, -180, 1), -180);
    // At this size a float does not change when 360 is taken from it, so a loop that subtracts
    // full turns would never end. Only the bound is checked, as the exact angle has no meaning
    // here.
    EXPECT_LE(std::abs(LerpAngle(0, 1e30f, 1)), 180);
    EXPECT_TRUE(std::isnan(LerpAngle(0, Math::INFINITE, 1)));
}

TEST(MathExt, LinesCirclesAndSpheres) {
    // With the last argument false, a segment that reaches into the circle yields both crossings
    // of its whole line, even the one at -1 behind its start. The segment from 2 to 3 stays
    // outside and yields none. With true the line is extended, so the tangent at height 1 touches
    // once although its points begin at x = 2.
    const CircleIntersections hit = GetCircleLineIntersections({0, 0}, 1, {0, 0}, {3, 0}, false);
    EXPECT_EQ(hit.count, 2);
    EXPECT_EQ(hit.first, Vec2::RIGHT);
    EXPECT_EQ(hit.second, Vec2::LEFT);
    EXPECT_EQ(GetCircleLineIntersections({0, 0}, 1, {2, 0}, {3, 0}, false).count, 0);
    EXPECT_EQ(GetCircleLineIntersections({0, 0}, 1, {2, 1}, {3, 1}, true).count, 1);
    // Measured to the segment and not to the endless line: the nearest point is the end at x = 2,
    // and offsets of 3 and 4 give 5, where the line itself would give 4.
    EXPECT_FLOAT_EQ(LineDistance({5, 4, 0}, Vec3::ZERO, {2, 0, 0}), 5);
    EXPECT_NEAR(FibonacciSphere(2)[1].z, -0.5f, 1e-6);
    EXPECT_LT(Magnitude(AverageVector(FibonacciSphere(500))), 0.01f);

    const Vector3 path[] = {Vec3::ZERO, Vec3::RIGHT};
    // The position is spread over the number of points, not of spans: 0.25 times 2 points is half
    // of the first span, so the end is already reached at 0.5.
    EXPECT_EQ(VectorExt::LerpMultiple(path, 0.25f), Vec3::RIGHT / 2);
    EXPECT_EQ(VectorExt::LerpMultiple(path, 0.5f), Vec3::RIGHT);
}

TEST(RandomExt, IndexesAreDistinctRepeatableAndNeedRoom) {
    // Five distinct indexes from 2 up to but not including 7 can only be 2 to 6, so just their
    // order is open and a permutation is compared.
    const std::vector<int> indexes = RandomExt::GetRandomIndexes(5, 7, 2, 3).value();
    EXPECT_TRUE(std::ranges::is_permutation(indexes, std::vector{2, 3, 4, 5, 6}));
    EXPECT_EQ(RandomExt::GetRandomIndexes(5, 7, 2, 3), indexes);
    // Distinct indexes need enough room: six do not fit into five places, and a range that starts
    // at 10 and ends at 0 has no places. Both give an empty result.
    EXPECT_FALSE(RandomExt::GetRandomIndexes(6, 5));
    EXPECT_FALSE(RandomExt::GetRandomIndexes(2, 0, 10));
    EXPECT_EQ(IdGenerator::Generate(30).size(), 30u);
}

TEST(Ranges, TheIntegerKindDrawsItsMaximumButDoesNotContainIt) {
    // A scripted draw of 1 is the top of the span, which makes GetRandom land on the maximum.
    Random::Script({1});
    EXPECT_EQ(RangeF(2, 2).GetRandom(), 2);
    EXPECT_EQ(RangeI(1, 3).GetRandom(), 3);
    EXPECT_FALSE(RangeI(1, 3).Contains(3));
    // The two kinds mend a reversed range differently: integers raise the maximum to the minimum,
    // floats swap the ends.
    EXPECT_EQ(RangeI(3, 1).ValidateNormal(), RangeI(3, 3));
    EXPECT_EQ(RangeF(3, 1).ValidateNormal(), RangeF(1, 3));
    // For integers only the maximum is limited here and 10 stays as the minimum, while for floats
    // both ends are brought into 0 to 5.
    EXPECT_EQ(RangeI(10, 20).Clamp(0, 5), RangeI(10, 5));
    EXPECT_EQ(RangeF(10, 20).Clamp(0, 5), RangeF(5, 5));
    EXPECT_THROW(RangeF(std::vector<float>(3)), std::out_of_range);
}

TEST(Ranges, ReadEveryFormOfDataInsideAnOptional) {
    const auto read = Json::Read<std::vector<Optional<RangeI>>>(
        R"([[1, 2], 3, {"min": 4, "max": 5}, null, {"enabled": false, "value": [6, 7]}])");
    // Ends the test on a wrong size, because the at calls below would throw on a shorter list.
    ASSERT_EQ(read->size(), 5u);
    EXPECT_EQ(read->at(0), Optional(RangeI(1, 2)));
    EXPECT_EQ(read->at(1), Optional(RangeI(3)));
    EXPECT_EQ(read->at(2), Optional(RangeI(4, 5)));
    EXPECT_FALSE(read->at(3).Enabled());
    // A disabled value is still kept and written, and a range read from a list is written in the
    // object form.
    EXPECT_EQ(Json::Write(read->at(4)), R"({"enabled":false,"value":{"min":6,"max":7}})");
    // What disables is a null pointer, not a value that equals zero, as the next line shows.
    EXPECT_FALSE(Optional(Shared<int>()).Enabled());
    EXPECT_TRUE(Optional(0).Enabled());
}

TEST(Curves, SetCurveLinearStraightensEverySpan) {
    Curve wave = Curves::CreateWaveCurve(2);
    Curves::SetCurveLinear(wave);
    // The results fit straight lines from 0 up to 2 at 0.5 and back to 0 at 1: 0.1 / 0.5 * 2 =
    // 0.4, and 0.4 / 0.5 * 2 = 1.6.
    EXPECT_FLOAT_EQ(wave.Evaluate(0.1f), 0.4f);
    EXPECT_FLOAT_EQ(wave.Evaluate(0.6f), 1.6f);
}

TEST(SimplexNoise, IsSmoothBoundedAndChosenByTheSeedsByteMask) {
    const Vector3 point{1.3f, -2.2f, 0.7f};
    EXPECT_EQ(SimplexNoise(7).Evaluate(Vec3::ZERO), 0);
    // The pairs fit an exclusive or of the seed's bytes: 1 and 256 each hold a single byte of 1,
    // while in 257 two such bytes cancel out and leave the noise of the default.
    EXPECT_EQ(SimplexNoise(1).Evaluate(point), SimplexNoise(256).Evaluate(point));
    EXPECT_EQ(SimplexNoise(257).Evaluate(point), SimplexNoise().Evaluate(point));
    // Without this check, noise that ignored its seed would pass both equalities above.
    EXPECT_NE(SimplexNoise(1).Evaluate(point), SimplexNoise().Evaluate(point));

    const SimplexNoise noise(5);
    float peak = 0;
    for (float along = -9.9f; along < 10; along += 0.01f) {
        const float value = noise.Evaluate(point * along);
        // Neighbours 0.001 apart may differ by 0.03 at most, so a jump at a cell border ends the
        // test and prints where it was.
        ASSERT_NEAR(value, noise.Evaluate(point * (along + 0.001f)), 0.03f) << along;
        peak = std::max(peak, std::abs(value));
    }
    // Accepts 0.65 to 1.05, which rules out noise that is nearly flat as well as noise far beyond
    // 1.
    EXPECT_NEAR(peak, 0.85f, 0.2f);
}

}  // namespace
