/*
 * Renders numbers and fills in format strings. `FormatList` copies plain text and hands braced
 * items to `RenderItem`, which picks the argument, renders it by its pattern and pads it. A
 * numeric pattern is read as a letter form or as a picture; both can yield a `NumberLayout`, which
 * `LayOut` applies to a `Decimal`. Hexadecimal, the general form and non-finite values bypass that
 * path.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int LARGEST_WIDTH = 999;

/// A number as decimal digits, so that rounding sees what a reader would: 0.digits x 10^point.
class Decimal {
public:
    // Cutting the sign off the text, rather than negating, also works for the lowest 64-bit value.
    // 1200 becomes digits "12" with point 4.
    explicit Decimal(std::int64_t value) : _negative(value < 0), _digits(std::to_string(value).substr(_negative)) {
        _point = static_cast<int>(_digits.size());
        DropTrailingZeros();
    }

    Decimal(double value, int significantDigits) : _negative(value < 0) {
        // 1234.5 with 7 digits prints as 1.234500e+03, giving digits "12345" and point 4. The
        // value must be finite and the digit count at least 2, or the exponent or the decimal
        // point is absent.
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        const std::size_t exponent = scientific.find('e');
        _digits = scientific.substr(0, 1) + scientific.substr(2, exponent - 2);
        _point = std::stoi(scientific.substr(exponent + 1)) + 1;
        DropTrailingZeros();
    }

    void MultiplyByHundred() { _point += _digits.empty() ? 0 : 2; }

    void Round(int decimals) {
        // The number of digits that survive. 1.005 has digits "1005" and point 1, so two decimals
        // keep 3, the dropped '5' rounds up, and 1.01 results. A negative count means less than a
        // tenth of the last place, which becomes zero.
        const int kept = _point + decimals;
        if (kept >= std::ssize(_digits)) return;
        const bool upwards = kept >= 0 && _digits[kept] >= '5';
        _digits.resize(std::max(kept, 0));
        if (upwards) AddOneToLastDigit();
        DropTrailingZeros();
    }

    // Asked after rounding, so -0.4 without decimals reads "0" and not "-0".
    std::string Sign() const { return _negative && !_digits.empty() ? "-" : ""; }

    std::string Whole(int minDigits, bool grouped) const {
        std::string text;
        // Places count down to 1, the units; when grouped, a comma follows places 4, 7 and so on.
        // Places before the first digit read as zeros, so 7 with three digits gives "007".
        for (int place = std::max(_point, minDigits); place > 0; --place) {
            text += DigitAt(_point - place);
            if (grouped && place > 1 && place % 3 == 1) text += ',';
        }
        return text;
    }

    /// With its point; empty when there are no decimals.
    std::string Fraction(int minDigits) const {
        std::string text;
        const int count = std::max(static_cast<int>(_digits.size()) - _point, minDigits);
        for (int place = 0; place < count; ++place) text += DigitAt(_point + place);
        return text.empty() ? text : "." + text;
    }

private:
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(_digits) ? _digits[index] : '0'; }

    // Popped nines become implied zeros. If nothing is left, the number grows a place: 9.96 to one
    // decimal is "99", then "1" with point 2, which is 10.
    void AddOneToLastDigit() {
        while (_digits.ends_with('9')) _digits.pop_back();
        if (_digits.empty()) {
            _digits = "1";
            ++_point;
        } else {
            ++_digits.back();
        }
    }

    void DropTrailingZeros() {
        while (_digits.ends_with('0')) _digits.pop_back();
        // Zero has one form, no digits and point 0, on which `Sign` and `MultiplyByHundred` rely.
        if (_digits.empty()) _point = 0;
    }

    // Has to stay ahead of `_digits`: members initialise in this order, and the integer
    // constructor cuts the sign by it.
    bool _negative;
    std::string _digits;
    int _point = 0;
};

struct NumberLayout {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix{};
    std::string_view suffix{};
};

/// A pattern of one letter and perhaps a precision, such as "F1".
struct LetterPattern {
    char letter;
    std::optional<int> precision;
};

std::optional<LetterPattern> ReadLetterPattern(std::string_view pattern) {
    if (pattern.empty()) return LetterPattern{'G', std::nullopt};
    const bool isLetter = std::isalpha(static_cast<unsigned char>(pattern[0]));
    if (!isLetter || pattern.size() > 3 || pattern.find_first_not_of("0123456789", 1) != pattern.npos) {
        return std::nullopt;
    }
    return LetterPattern{pattern[0], ParseInt(pattern.substr(1))};
}

/// None for the letters that mean the general form.
std::optional<NumberLayout> LetterLayout(LetterPattern pattern) {
    const int decimals = pattern.precision.value_or(2);
    switch (std::toupper(pattern.letter)) {
        case 'D': return NumberLayout{std::max(pattern.precision.value_or(1), 1)};
        case 'F': return NumberLayout{1, decimals, decimals};
        case 'N': return NumberLayout{1, decimals, decimals, true};
        case 'P': return NumberLayout{1, decimals, decimals, true, true, "", " %"};
        default: return std::nullopt;
    }
}

// The picture runs from the first of "0#." up to the next character outside "0#.,"; what surrounds
// it is literal. In "#,##0.0#" the whole part asks for one digit and grouping, the fraction for
// one to two decimals, so 1234.5 reads "1,234.5".
NumberLayout PictureLayout(std::string_view pattern) {
    const std::size_t start = std::min(pattern.find_first_of("0#."), pattern.size());
    const std::size_t end = std::min(pattern.find_first_not_of("0#.,", start), pattern.size());
    const std::string_view picture = pattern.substr(start, end - start);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {
        .wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
        .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
        .maxDecimals = static_cast<int>(fraction.size()),
        .grouped = ContainsText(whole, ","),
        .percent = ContainsText(pattern, "%"),
        .prefix = pattern.substr(0, start),
        .suffix = pattern.substr(end),
    };
}

std::string LayOut(Decimal number, const NumberLayout& layout) {
    // Scaling has to precede rounding: 0.256 with "P0" gives "26 %", but rounded first it would be
    // zero.
    if (layout.percent) number.MultiplyByHundred();
    number.Round(layout.maxDecimals);
    return fmt::format("{}{}{}{}{}", number.Sign(), layout.prefix, number.Whole(layout.wholeDigits, layout.grouped),
                       number.Fraction(layout.minDecimals), layout.suffix);
}

std::string GeneralText(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

std::string IntegerText(std::int64_t value, std::string_view pattern) {
    const auto letter = ReadLetterPattern(pattern);
    if (letter && std::toupper(letter->letter) == 'X') {
        // Negative numbers show as 64-bit two's complement, so -1 gives sixteen f's whatever its
        // integer type was.
        const std::string digits = fmt::format("{:x}", static_cast<std::uint64_t>(value));
        return PadLeft(letter->letter == 'X' ? ToUpper(digits) : digits, letter->precision.value_or(0), '0');
    }
    const auto layout = letter ? LetterLayout(*letter) : PictureLayout(pattern);
    return layout ? LayOut(Decimal(value), *layout) : std::to_string(value);
}

std::string RealText(double value, int significantDigits, std::string_view pattern) {
    const auto letter = ReadLetterPattern(pattern);
    const auto layout = letter ? LetterLayout(*letter) : PictureLayout(pattern);
    if (!layout || !std::isfinite(value)) return GeneralText(value, significantDigits);
    return LayOut(Decimal(value, significantDigits), *layout);
}

/// Renders what stands between the braces: index[,width][:pattern].
std::optional<std::string> RenderItem(std::string_view item, std::span<const FormatArgument> arguments) {
    // The head ends at the first colon, so the comma in "0:#,##0" is not taken for the start of a
    // width.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view pattern = item.substr(std::min(head.size() + 1, item.size()));
    const std::size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    // An empty result makes `FormatList` leave the item as written. The width limit below also
    // bounds the padding that an item can ask for.
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    if (!width || *width < -LARGEST_WIDTH || *width > LARGEST_WIDTH) return std::nullopt;
    const std::string text = arguments[*index].Render(pattern);
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string ToText(float value) {
    return GeneralText(value, FLOAT_DIGITS);
}
std::string ToText(double value) {
    return GeneralText(value, DOUBLE_DIGITS);
}

std::string FormatArgument::Render(std::string_view pattern) const {
    switch (_kind) {
        case Kind::Integer: return IntegerText(_integer, pattern);
        case Kind::Float: return RealText(_real, FLOAT_DIGITS, pattern);
        case Kind::Double: return RealText(_real, DOUBLE_DIGITS, pattern);
        case Kind::Text: break;
    }
    return _text;
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!format.empty()) {
        const bool escaped = format.starts_with("{{") || format.starts_with("}}");
        const std::size_t close = !escaped && format[0] == '{' ? format.find('}') : format.npos;
        const auto item = close == format.npos ? std::nullopt : RenderItem(format.substr(1, close - 1), arguments);
        if (item) {
            // Inserted text is not scanned, so braces in an argument stay as they are.
            result += *item;
            format.remove_prefix(close + 1);
        } else {
            // An escape copies one of its two braces. A failed item yields only its opening brace,
            // and scanning goes on right behind it: in "{x {0}}" the inner item is still filled
            // in.
            result += format[0];
            format.remove_prefix(escaped ? 2 : 1);
        }
    }
    return result;
}
