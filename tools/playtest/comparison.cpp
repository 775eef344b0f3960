/*
 * Decides whether a found text stands in the asked relation to an expected one, by way of a single
 * partial ordering that all operators but `contains` share.
 */
#include "playtest/comparison.h"

#include "engine/core/text.h"
#include "playtest/script.h"

namespace Playtest {

namespace {

/// Texts have no order: they are equal or unordered.
std::partial_ordering Compare(std::string_view found, std::string_view expected) {
    // Whole numbers are tried first, as large ones would lose digits as doubles. "7" and "7.0"
    // fail here and are equal as doubles.
    if (ParseLong(found) && ParseLong(expected)) return *ParseLong(found) <=> *ParseLong(expected);
    if (ParseDouble(found) && ParseDouble(expected)) return *ParseDouble(found) <=> *ParseDouble(expected);
    const bool same = found == expected || (ParseBool(found) && ParseBool(found) == ParseBool(expected));
    return same ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

}  // namespace

bool Holds(std::string_view found, std::string_view operation, std::string_view expected) {
    if (operation == "contains") return ContainsText(found, expected);
    const std::partial_ordering order = Compare(found, expected);
    if (operation == "==") return order == 0;
    // Unordered texts are unequal, so this holds for them, while <, <=, > and >= are all false.
    if (operation == "!=") return order != 0;
    if (operation == "<") return order < 0;
    if (operation == "<=") return order <= 0;
    if (operation == ">") return order > 0;
    if (operation == ">=") return order >= 0;
    throw Failure(Format("'{0}' is not one of == != < <= > >= contains", operation));
}

}  // namespace Playtest
