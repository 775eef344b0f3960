/*
 * Turns numbers into display text. The two abbreviating formatters find the thousands group with
 * StageOf, scale the number down to it and append a suffix, but they differ in rounding, decimals
 * and suffix tables. The others write ordinal endings, countdowns and distances.
 */
#include <array>

#include "engine/core/text.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/math_ext.h"

namespace MathExt {
namespace {

// A stage is a number of thousands groups: 1 for thousands, 2 for millions.
constexpr std::array AMOUNT_SUFFIX = {"", "K", "M", "B", "T", "Q"};
constexpr std::array SMALL_SUFFIX = {"", "u", "d", "t", "q", "Q", "s", "S", "o", "n"};
constexpr std::array BIG_SUFFIX = {"", "D", "V", "T", "q", "Q", "s", "S", "O", "N"};
constexpr std::array CENTILLION_SUFFIX = {"C", "uC", "dC"};
constexpr int LAST_NAMED_STAGE = 3;
constexpr int CENTILLION_STAGE = 100;

int StageOf(double number) {
    // Values below 1, NaN and infinities get stage 0, which keeps the logarithm off input it
    // cannot turn into an index. For 1500 the logarithm is about 3.18, so the stage is 1.
    return std::isfinite(number) && number >= 1 ? Math::FloorToInt(std::log10(number)) / 3 : 0;
}

std::string CounterSuffix(int stage) {
    if (stage <= LAST_NAMED_STAGE) return AMOUNT_SUFFIX[stage];
    // This has to come before the table lookup, where stage 101 would index past the end of
    // BIG_SUFFIX.
    if (stage >= CENTILLION_STAGE)
        return CollectionExt::ElementAtOrValue(CENTILLION_SUFFIX, stage - CENTILLION_STAGE, "");
    // Stage 12 splits into 1 and 1, giving "uD"; stage 4 splits into 3 and 0, giving "t".
    return std::string(SMALL_SUFFIX[(stage - 1) % 10]) + BIG_SUFFIX[(stage - 1) / 10];
}

double RoundWhole(double value, RoundingType rounding) {
    switch (rounding) {
        case RoundingType::Up: return std::ceil(value);
        case RoundingType::Down: return std::floor(value);
        case RoundingType::Default: break;
    }
    return std::nearbyint(value);
}

std::string FixedPoint(double value, int decimals) {
    return ::FormatNumber(value, Format("F{0}", decimals));
}

/// Works in single precision, in which 2.3 times 10 is 23 and not a little less.
double RoundDirected(double value, int decimals, RoundingType rounding) {
    if (rounding == RoundingType::Default) return value;
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    return RoundWhole(scale * static_cast<float>(value), rounding) / scale;
}

}  // namespace

std::string FormatNumber(double number, RoundingType rounding) {
    // Negative amounts leave here as well, so -5000 is written without a suffix.
    if (number < 1000 || !std::isfinite(number)) return ToText(number);
    int stage = StageOf(number);
    double tenths = RoundWhole(number / std::pow(10.0, 3 * stage - 1), rounding);
    // Rounding can reach the next group: 999,999 rounded up gives 10,000 tenths of a thousand,
    // which becomes 10 tenths of a million, "1.0M".
    if (tenths >= 10'000) {
        ++stage;
        tenths /= 1000;
    }
    return Format("{0:0.0}{1}", std::trunc(tenths) / 10, CollectionExt::ElementAtOrValue(AMOUNT_SUFFIX, stage, "E"));
}

std::string GetNumberWithSuffix(double num, int maxPrecision, bool useSpace, float suffixSize, bool /*smallSuffix*/,
                                RoundingType rounding) {
    const int stage = StageOf(num);
    std::string suffix = CounterSuffix(stage);
    if (!suffix.empty() && suffixSize != -1) suffix = Format("<size={0}>{1}</size>", suffixSize, suffix);
    // Added after the size tag, so the space keeps the surrounding text's size.
    if (!suffix.empty() && useSpace) suffix = " " + suffix;

    const double value = std::isfinite(num) && num > 0 ? Math::Round(num / std::pow(10.0, 3 * stage), 3) : 0;
    int decimals = 0;
    // Larger leading parts get fewer decimals: 1234 uses maxPrecision, 12,345 uses one and 123,456
    // none. Numbers up to 100 are shown whole.
    if (num > 100 && value < 100) decimals = value < 10 ? maxPrecision : 1;
    return FixedPoint(RoundDirected(value, decimals, rounding), decimals) + suffix;
}

std::string GetLastIntegerSuffix(int num) {
    constexpr std::array SUFFIXES = {"th", "st", "nd", "rd"};
    // A tens digit of 1 overrides the last digit, so 11, 12 and 113 take "th" while 22 takes "nd".
    // The absolute value covers negative numbers.
    if (std::abs(GetDigitFromInteger(num, 1)) == 1) return "th";
    return CollectionExt::ElementAtOrValue(SUFFIXES, std::abs(num % 10), "th");
}

std::string FloatToTime(float timer) {
    // Minutes are not carried into hours, so 3600 seconds reads "60 : 00".
    const int minutes = Math::FloorToInt(timer / SECONDS_IN_MINUTE);
    const int seconds = Math::FloorToInt(timer - static_cast<float>(minutes) * SECONDS_IN_MINUTE);
    return Format("{0:00} : {1:00}", minutes, seconds);
}

std::string GetMetricNumber(double num, int numbersAfterComa, int spacesAfterNumber) {
    const std::string spaces = PadLeft("", spacesAfterNumber);
    return num < 1000 ? FixedPoint(num, 0) + spaces + "m" : FixedPoint(num / 1000, numbersAfterComa) + spaces + "km";
}

}  // namespace MathExt
