#pragma once

#include <string>
#include <string_view>

namespace Analytics {

/// A JSON object as the analytics service expects it: members in the order added, texts unescaped.
class JsonText {
public:
    explicit JsonText(std::string_view separator = ",") : _separator(separator) {}

    JsonText& Add(std::string_view name, std::string_view text);
    JsonText& Add(std::string_view name, int number);
    std::string Text() const { return "{" + _members + "}"; }

private:
    JsonText& AddRaw(std::string_view name, std::string_view value);

    std::string _separator;
    std::string _members;
};

}  // namespace Analytics
