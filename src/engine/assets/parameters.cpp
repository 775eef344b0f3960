/*
 * Fills parameters into a tree in place, from the node down through its items and entries. A text
 * that is wholly `$name` becomes the parameter's value with its type, be it a map or a list, while
 * `$(name)` inside a longer text is spelled into it. Values put in are not searched for parameters
 * again.
 */
#include "engine/assets/parameters.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/content.h"

namespace {

/// The name in a value that is nothing but `$name`, or an empty text.
std::string_view WholeParameter(const DataNode& node) {
    const std::string& text = node.Text();
    const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // `$size` gives `size`; `$2x` and `$(size)` give nothing, as a letter must follow the dollar
    // sign.
    const bool whole = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
                       std::all_of(text.begin() + 1, text.end(), inName);
    return whole ? std::string_view(text).substr(1) : std::string_view();
}

const DataNode& Lookup(std::string_view name, const DataNode& parameters, const SourceLocation& location) {
    if (!parameters.Has(name)) Content::ReportError(location, "unknown parameter '" + std::string(name) + "'");
    return parameters[name];
}

std::string Interpolate(std::string text, const DataNode& parameters, const SourceLocation& location) {
    for (std::size_t start = text.find("$("); start != std::string::npos; start = text.find("$(", start)) {
        const std::size_t end = text.find(')', start);
        // An unclosed `$(` stays as written.
        if (end == std::string::npos) break;
        const DataNode& value = Lookup(text.substr(start + 2, end - start - 2), parameters, location);
        const std::string spelling = value.IsNumber() && value.Text().empty() ? WriteJson(value) : value.Text();
        text.replace(start, end + 1 - start, spelling);
        // Goes on behind the inserted text. With `x` as 12, `a$(x)b` becomes `a12b` and the search
        // resumes at index 3.
        start += spelling.size();
    }
    return text;
}

}  // namespace

void SubstituteParameters(DataNode& node, const DataNode& parameters) {
    const SourceLocation location = node.location;
    if (const std::string_view name = WholeParameter(node); !name.empty()) {
        node = Lookup(name, parameters, location);
        return;
    }
    if (node.IsString() && node.Text().find("$(") != std::string::npos) {
        node = DataNode::Scalar(Interpolate(node.Text(), parameters, location));
        node.location = location;
        return;
    }
    for (DataNode& item : node.Items()) SubstituteParameters(item, parameters);
    // An entry whose whole value is a parameter set to null is removed, key and all. This must
    // come before the substitution, which would leave no trace of the parameter. An unknown name
    // is kept, so that `Lookup` reports it.
    std::erase_if(node.Entries(), [&](const DataNode::Entry& entry) {
        const DataNode* value = parameters.Find(WholeParameter(entry.value));
        return value && value->IsNull();
    });
    for (auto& [key, value] : node.Entries()) {
        key = Interpolate(std::move(key), parameters, location);
        SubstituteParameters(value, parameters);
    }
}
