/*
 * Turns time spans and calendar moments into text and back, driven by patterns. Both directions
 * cut a pattern into the same kind of tokens; writing maps each token to digits or a name, while
 * reading takes each one off the front of a view and moves that view on only when the whole
 * pattern has matched. This lets the free-form reader try one pattern after another from the same
 * place, for the date, then the time, then the zone.
 */
#include <algorithm>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/text.h"

namespace {

constexpr int FRACTION_DIGITS = 7;
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view DAY_NAMES[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// A run of one field letter, or a single literal character.
struct Token {
    char character;
    int length = 0;  ///< 0 for a literal.
};

std::vector<Token> Tokenize(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<Token> tokens;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        if (character == '\'') {
            quoted = !quoted;
        } else if (character == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({pattern[++i]});
        } else if (quoted || fieldLetters.find(character) == fieldLetters.npos) {
            // The length test keeps a protected character apart from a field: \hhh is a literal h
            // and then a run of two.
            tokens.push_back({character});
        } else if (!tokens.empty() && tokens.back().character == character && tokens.back().length > 0) {
            ++tokens.back().length;
        } else {
            tokens.push_back({character, 1});
        }
    }
    return tokens;
}

std::string Padded(std::int64_t value, int length) {
    return PadLeft(ToText(value), length, '0');
}
std::string Named(std::string_view name, int length) {
    return std::string(length == 3 ? name.substr(0, 3) : name);
}

std::string SpanField(TimeSpan span, Token token) {
    switch (token.character) {
        case 'd': return Padded(span.Days(), token.length);
        case 'm': return Padded(span.Minutes(), token.length);
        case 's': return Padded(span.Seconds(), token.length);
        // The ticks are padded to seven digits before the cut, so leading zeros survive and the
        // rest is dropped, not rounded: 250,000 ticks are 0250000, and fff gives 025.
        case 'f': return Padded(span.Ticks() % TimeSpan::TICKS_PER_SECOND, FRACTION_DIGITS).substr(0, token.length);
        default: return Padded(span.Hours(), token.length);
    }
}

std::string DateField(DateTime moment, Token token) {
    const int length = token.length;
    switch (token.character) {
        case 'y': return Padded(length <= 2 ? moment.Year() % 100 : moment.Year(), length);
        case 'M': return length <= 2 ? Padded(moment.Month(), length) : Named(MONTH_NAMES[moment.Month() - 1], length);
        case 'd':
            return length <= 2 ? Padded(moment.Day(), length)
                               : Named(DAY_NAMES[static_cast<int>(moment.GetDayOfWeek())], length);
        // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
        case 'h': return Padded((moment.Hour() + 11) % 12 + 1, length);
        case 't': return moment.Hour() < 12 ? "AM" : "PM";
        default: return SpanField(moment.TimeOfDay(), token);
    }
}

std::string_view ExpandDatePattern(std::string_view pattern) {
    if (pattern == "o" || pattern == "O") return "yyyy-MM-ddTHH:mm:ss.fffffff";
    return pattern == "s" ? "yyyy-MM-ddTHH:mm:ss" : pattern;
}

std::string_view TakeDigits(std::string_view& text, std::size_t most) {
    const std::string_view digits = text.substr(0, std::min(text.find_first_not_of(DIGITS), most));
    text.remove_prefix(digits.size());
    return digits;
}

/// Reads a moment off the front of the text, which is left as it was on failure.
std::optional<DateTime> TakeMoment(std::string_view& text, std::string_view pattern) {
    constexpr std::string_view FIELDS = "yMdHmsf";
    // In the order of FIELDS, which is also the order that FromParts takes. A field missing from
    // the pattern keeps its default, so a time alone is read on 1 January of year 1.
    int parts[] = {1, 1, 1, 0, 0, 0, 0};
    std::string_view rest = text;
    for (const Token token : Tokenize(pattern, FIELDS)) {
        if (token.length == 0) {
            if (!rest.starts_with(token.character)) return std::nullopt;
            rest.remove_prefix(1);
            continue;
        }
        const bool fraction = token.character == 'f';
        // A single letter also takes two digits, so M reads both 3 and 12, while yyyy needs all
        // four. A fraction takes every digit, is cut or filled to seven and is then a count of
        // ticks: 25 becomes 2,500,000.
        const std::string_view digits = TakeDigits(rest, fraction ? rest.size() : std::max(token.length, 2));
        const auto value =
            ParseInt(fraction ? PadRight(digits.substr(0, FRACTION_DIGITS), FRACTION_DIGITS, '0') : digits);
        if (!value || std::ssize(digits) < token.length) return std::nullopt;
        const bool shortYear = token.character == 'y' && token.length <= 2;
        parts[FIELDS.find(token.character)] = *value + (shortYear ? 2000 : 0);
    }
    const auto moment = DateTime::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    if (!moment) return std::nullopt;
    text = rest;
    return *moment + TimeSpan(parts[6]);
}

std::optional<DateTime> TakeFirstOf(std::string_view& text, std::initializer_list<std::string_view> patterns) {
    for (const std::string_view pattern : patterns) {
        if (const auto moment = TakeMoment(text, pattern)) return moment;
    }
    return std::nullopt;
}

std::optional<TimeSpan> ReadZone(std::string_view text) {
    if (text.starts_with(' ')) text.remove_prefix(1);
    if (text.empty() || text == "Z") return TimeSpan();
    // The sign is noted here because the patterns match it as a plain character and the offset is
    // read as a time of day.
    const bool behind = text.starts_with('-');
    const auto offset = TakeFirstOf(text, {"+HH:mm", "-HH:mm", "+HHmm", "-HHmm"});
    if (!offset || !text.empty()) return std::nullopt;
    return behind ? -offset->TimeOfDay() : offset->TimeOfDay();
}

}  // namespace

std::string TimeSpan::ToString() const {
    // The pattern form drops the sign, so it is written first. Minus one and a half days gives
    // -1.12:00:00.
    return Format("{0}{1}{2}{3}", _ticks < 0 ? "-" : "", Days() != 0 ? ToString("d.") : "", ToString("hh:mm:ss"),
                  _ticks % TICKS_PER_SECOND != 0 ? ToString(".fffffff") : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token token : Tokenize(pattern, "dhmsf")) {
        text += token.length == 0 ? std::string(1, token.character) : SpanField(Abs(), token);
    }
    return text;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token token : Tokenize(ExpandDatePattern(pattern), "yMdHhmsft")) {
        text += token.length == 0 ? std::string(1, token.character) : DateField(*this, token);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed = ReplaceAll(Trim(text), "T", " ");
    std::string_view rest = trimmed;
    const auto date = TakeFirstOf(rest, {"yyyy-M-d", "yyyy/M/d", "M/d/yyyy"});
    // Longer forms come first: H:mm would match the start of 10:20:30 and leave :30, which is no
    // zone. A time that fits no form stays in the rest and makes ReadZone fail, so the time needs
    // no check of its own.
    const auto time = TakeFirstOf(rest, {" H:mm:ss.f", " H:mm:ss", " H:mm"});
    const auto zone = ReadZone(rest);
    if (!date || !zone) return std::nullopt;
    // Time and zone are joined before the date is touched, so the calendar's limits apply once:
    // 06:00+02:00 on the first day of year 1 gives 04:00.
    return *date + (time.value_or(MIN).TimeOfDay() - *zone);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    const auto moment = TakeMoment(text, ExpandDatePattern(pattern));
    return text.empty() ? moment : std::nullopt;
}
