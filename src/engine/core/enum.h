/*
 * Gives enumerations names at run time. A macro declares the enumeration and keeps the text of its
 * member list, which an overload of EnumDeclaration returns. The first question about a type
 * parses that text into the type's one table, and the free functions and the formatter answer from
 * it. An enumeration without that overload fails the constraint at compile time.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enumeration together with its name table. Values are integer literals, `1 << n` or earlier members.
#define ENUM(Name, ...)                                \
    enum class Name : int { __VA_ARGS__ };             \
    constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                           \
    }                                                  \
    static_assert(true)

/// `ENUM` inside a class.
#define NESTED_ENUM(Name, ...)                                \
    enum class Name : int { __VA_ARGS__ };                    \
    friend constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                  \
    }                                                         \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The members of one enumeration, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        // E{} only picks the overload; its value is not used. The static is built once, also when
        // several threads ask first, and stays until the program ends.
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    /// The member's name, or the number as text when no member has the value.
    std::string Name(int value) const;
    std::optional<int> Find(std::string_view name, bool ignoreCase = false) const;
    bool Defines(int value) const;

private:
    std::vector<Member> _members;
};

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().Name(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    // Reads names only: the number text that EnumName gives for an unnamed value comes back as
    // none.
    const auto value = EnumTable::Of<E>().Find(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool EnumDefined(E value) {
    return EnumTable::Of<E>().Defines(static_cast<int>(value));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    // Members that share a value each add an entry, so a value can occur twice.
    for (const auto& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// Named enumerations print as their names.
template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    // The base class reads the format options, so width and alignment work as for other text.
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(EnumName(value), context);
    }
};
