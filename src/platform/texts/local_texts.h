#pragma once

#include <map>
#include <set>

#include "platform/texts/text_table.h"
#include "platform/texts/texts.h"

namespace Platform {

/// The texts shipped in `content/texts/`. A language is read when it is first needed.
class LocalTexts final : public TextService {
public:
    void SetLanguage(TrelkitLanguage language) override;
    TrelkitLanguage Language() const override { return _language; }

    bool Has(std::string_view key) const override;
    std::string Get(std::string_view key, std::span<const FormatArgument> arguments) const override;

    /// The keys that were asked for in vain.
    const std::set<std::string>& MissingKeys() const { return _missingKeys; }

private:
    const TextTable& TableOf(TrelkitLanguage language) const;

    TrelkitLanguage _language = TrelkitLanguage::English;
    mutable std::map<TrelkitLanguage, TextTable> _tables;
    mutable std::set<std::string> _missingKeys;
};

}  // namespace Platform
