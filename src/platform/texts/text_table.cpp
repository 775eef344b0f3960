/*
 * Reads a language's text files into one map sorted by key and answers look-ups from it. Load
 * hands each parsed document to Add, which checks the entries before it stores them. Get depends
 * on that check, since ChooseForm reads the "other" form of a map without testing that it exists.
 */
#include "platform/texts/text_table.h"

#include "engine/assets/content.h"

namespace Platform {

namespace {

[[maybe_unused]] const bool RESERVED = Content::ReserveFolder("texts/");

bool IsPluralForm(const DataNode::Entry& form) {
    return (form.key == "zero" || form.key == "one" || form.key == "other") && form.value.IsScalar();
}

// "other" is required because ChooseForm falls back to it. A single unknown or nested form rejects
// the whole map.
bool IsWellFormed(const DataNode& text) {
    return text.IsScalar() || (text.Has("other") && std::ranges::all_of(text.Entries(), IsPluralForm));
}

const std::string& ChooseForm(const DataNode& text, std::span<const FormatArgument> arguments) {
    if (!text.IsMap()) return text.Text();
    // A first argument of 0 asks for "zero", 1 for "one" and 3 for "other". Without an argument,
    // or with one that is no number, the count is empty, equals neither 0 nor 1 and ends at
    // "other".
    const std::optional<double> count = arguments.empty() ? std::nullopt : ParseDouble(arguments.front().Render({}));
    const std::string_view form = count == 0 ? "zero" : count == 1 ? "one" : "other";
    return text[text.Has(form) ? form : "other"].Text();
}

}  // namespace

TextTable TextTable::Load(std::string_view languageCode) {
    TextTable table;
    for (const std::string& file : Content::ListFiles(Format("texts/{0}/", languageCode))) {
        for (const DataNode& document : Content::ParseFile(file)) table.Add(document);
    }
    return table;
}

void TextTable::Add(const DataNode& texts) {
    if (!texts.IsMap() && !texts.IsNull()) Content::ReportError(texts.location, "a text file is a map of keys");
    for (const auto& [key, text] : texts.Entries()) {
        if (!IsWellFormed(text)) {
            Content::ReportError(
                text.location,
                Format(
                    "'{0}' is neither a text nor a map of plural forms (a text that starts with a brace needs quotes)",
                    key));
        } else if (const auto [earlier, added] = _entries.emplace(key, text); !added) {
            // emplace keeps the first entry, so its place can still be named here.
            Content::ReportError(text.location,
                                 Format("the text '{0}' is already defined at {1}", key, earlier->second.location));
        }
    }
}

std::optional<std::string> TextTable::Get(std::string_view key, std::span<const FormatArgument> arguments) const {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return std::nullopt;
    const std::string& form = ChooseForm(found->second, arguments);
    // Without arguments the text is returned unformatted, placeholders included.
    return arguments.empty() ? form : FormatList(form, arguments);
}

}  // namespace Platform
