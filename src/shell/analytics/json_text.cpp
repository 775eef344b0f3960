/*
 * Both Add overloads turn their value into JSON text and hand it to AddRaw, which appends the
 * member and returns the object for chaining.
 */
#include "shell/analytics/json_text.h"

namespace Analytics {

JsonText& JsonText::Add(std::string_view name, std::string_view text) {
    return AddRaw(name, '"' + std::string(text) + '"');
}

JsonText& JsonText::Add(std::string_view name, int number) {
    return AddRaw(name, std::to_string(number));
}

JsonText& JsonText::AddRaw(std::string_view name, std::string_view value) {
    // The separator goes between members, so the first gets none: a=1, then b=2, gives
    // "a":1,"b":2.
    if (!_members.empty()) _members += _separator;
    _members.append("\"").append(name).append("\":").append(value);
    return *this;
}

}  // namespace Analytics
