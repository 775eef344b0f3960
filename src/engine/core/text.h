#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Culture-free UTF-8 text.

/// A float reads with 7 significant digits, a double with 15, neither with trailing zeros.
std::string ToText(float value);
std::string ToText(double value);
/// Bools read "True" and "False".
template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else {
        return std::to_string(value);
    }
}

/// One value for `Format`: a number, a text, an enumeration, or anything with `ToString` or a free `ToText`.
class FormatArgument {
public:
    template <typename T>
    FormatArgument(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            _text = std::string_view(value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char>) {
            _text = ToText(value);
        } else if constexpr (std::is_integral_v<T>) {
            _kind = Kind::Integer;
            _integer = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            _kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
            _real = value;
        } else if constexpr (requires { value.ToString(); }) {
            _text = value.ToString();
        } else if constexpr (requires { EnumName(value); }) {
            _text = EnumName(value);
        } else if constexpr (std::is_enum_v<T>) {
            _kind = Kind::Integer;
            _integer = static_cast<std::int64_t>(value);
        } else {
            _text = ToText(value);
        }
    }

    /// Only numbers heed the pattern.
    std::string Render(std::string_view pattern) const;

private:
    enum class Kind { Text, Integer, Float, Double };

    Kind _kind = Kind::Text;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
};

/// `Format` with arguments gathered at run time.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills in "{0}", "{1:00}", "{0,5:F1}"; "{{" and "}}" are braces. A malformed or unmatched item stays as written.
template <typename... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(format, {list.begin(), list.size()});
}

/// Patterns: "D2", "N0", "F1", "P0", "X2", or pictures such as "00", "0.##", "#.00", "#,##0". Halves round outwards.
inline std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
    return number.Render(pattern);
}

/// The whole text must be the number, but for blanks around it. None when malformed or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Keeps empty parts, so an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

template <typename Items>
std::string Join(std::string_view separator, const Items& items) {
    std::string joined;
    std::string_view before;
    for (const auto& item : items) {
        joined.append(before).append(FormatArgument(item).Render({}));
        before = separator;
    }
    return joined;
}

std::string Trim(std::string_view text);
/// Empty or only white space.
bool IsBlank(std::string_view text);
bool ContainsText(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Widths count characters, not bytes.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

/// Cover the Latin, Greek and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
