/*
 * Builds an enumeration's name table from the text of its declaration, working out the values that
 * the compiler gave. Members are added in order, so an expression can use the ones before it.
 * Lookups scan from the front, so of several members with one value the first gives the name.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"

namespace {

int Evaluate(const std::string& expression, const EnumTable& earlier) {
    // The loosest operator is split first: 1 << 3 | 1 becomes 8 | 1, which is 9.
    if (const auto terms = Split(expression, '|'); terms.size() > 1) {
        int bits = 0;
        for (const std::string& term : terms) bits |= Evaluate(Trim(term), earlier);
        return bits;
    }
    if (const auto sides = Split(expression, "<<"); sides.size() == 2) {
        return Evaluate(Trim(sides[0]), earlier) << Evaluate(Trim(sides[1]), earlier);
    }
    if (const auto member = earlier.Find(expression)) return *member;
    if (expression.starts_with('~')) return ~Evaluate(expression.substr(1), earlier);
    // Base 0 accepts hexadecimal too, and the wide read lets 0xFFFFFFFF through, which becomes -1.
    return static_cast<int>(std::stoll(ReplaceAll(expression, "'", ""), nullptr, 0));
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& member : Split(declaration, ',')) {
        if (IsBlank(member)) continue;
        const std::vector<std::string> sides = Split(member, '=');
        const int value = sides.size() > 1 ? Evaluate(Trim(sides[1]), *this) : next;
        _members.push_back({Trim(sides[0]), value});
        // The unsigned step wraps after the highest int instead of overflowing.
        next = static_cast<int>(static_cast<unsigned>(value) + 1);
    }
}

std::string EnumTable::Name(int value) const {
    const auto member = std::ranges::find(_members, value, &Member::value);
    return member != _members.end() ? member->name : std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view name, bool ignoreCase) const {
    for (const Member& member : _members) {
        if (member.name == name || (ignoreCase && EqualsIgnoreCase(member.name, name))) return member.value;
    }
    return std::nullopt;
}

bool EnumTable::Defines(int value) const {
    return std::ranges::find(_members, value, &Member::value) != _members.end();
}
