#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "engine/data/data_node.h"

namespace Platform {

/// The texts of one language.
class TextTable {
public:
    using Entries = std::map<std::string, DataNode, std::less<>>;

    /// Reads every file under `content/texts/<code>/`.
    static TextTable Load(std::string_view languageCode);

    /// Adds a map of keys. A malformed or repeated one is reported with its place and left out.
    void Add(const DataNode& texts);
    const Entries& All() const { return _entries; }

    /// None for an unknown key.
    std::optional<std::string> Get(std::string_view key, std::span<const FormatArgument> arguments) const;

private:
    Entries _entries;
};

}  // namespace Platform
