/*
 * Checks the texts of each language against the English ones, and the text keys named in the
 * sources against the English table. Nothing is returned from the single checks: they report to
 * the log, which CheckTexts captures from before the first table is loaded, so that messages
 * logged while loading count as well. English is loaded once and serves as the reference for both
 * kinds of check.
 */
#include "content_check/text_check.h"

#include <map>
#include <set>

#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/texts/text_table.h"

using Platform::TextTable;

namespace {

constexpr std::string_view ENGLISH = "en";

/// Texts that a language spells as English does: names, units and words that it shares. Any other text that reads
/// the same in a translation was left untranslated.
const std::map<std::string_view, std::set<std::string_view>> SPELT_AS_IN_ENGLISH = {
    {"es",
     {"Zori", "zoriTitle", "Kessa", "kessaTitle", "Sarune", "saruneTitle", "Nivara", "nivaraTitle", "secondsMinimized",
      "minutesMinimized", "hoursMinimized", "rewardTickets", "Bucks", "cactus", "portal", "languageEnglish",
      "languageSpanish", "challengeTitle"}},
};

// A language without an entry in the table shares no spelling, so each of its texts that equals
// the English one is reported.
bool SpeltAsInEnglish(const std::string& language, const std::string& key) {
    const auto shared = SPELT_AS_IN_ENGLISH.find(language);
    return shared != SPELT_AS_IN_ENGLISH.end() && shared->second.contains(key);
}

std::set<std::string> Languages() {
    std::set<std::string> codes;
    // The second part of the path is the language: "texts/es/shop.yaml" gives "es". The set folds
    // the many files of a language into one code.
    for (const std::string& file : Content::ListFiles("texts/")) codes.insert(Split(file, '/').at(1));
    return codes;
}

/// The digits that follow an opening brace, in the text or in any of its plural forms.
std::set<char> ArgumentsOf(const DataNode& text) {
    std::set<char> arguments;
    const std::string& spelling = text.Text();
    for (std::size_t i = 1; i < spelling.size(); ++i) {
        // Only the first digit counts, and what follows it is not looked at: "{0} of {1}" gives 0
        // and 1.
        if (spelling[i - 1] == '{' && spelling[i] >= '0' && spelling[i] <= '9') arguments.insert(spelling[i]);
    }
    // Plural forms are merged, so an argument that appears in just one form still belongs to the
    // text.
    for (const DataNode::Entry& form : text.Entries()) arguments.merge(ArgumentsOf(form.value));
    return arguments;
}

// Goes through both tables, since each may hold keys that the other lacks. A missing text is
// reported at the English entry, the only place where it exists.
void CheckTranslation(const TextTable& english, const std::string& language) {
    const TextTable translated = TextTable::Load(language);
    for (const auto& [key, text] : english.All()) {
        if (!translated.All().contains(key))
            Content::ReportError(text.location, Format("the text '{0}' is missing in texts/{1}", key, language));
    }
    for (const auto& [key, text] : translated.All()) {
        const auto original = english.All().find(key);
        if (original == english.All().end()) {
            Content::ReportError(text.location, Format("'{0}' has no English text", key));
        } else if (ArgumentsOf(text) != ArgumentsOf(original->second)) {
            // Sets are compared, so a translation may reorder or repeat arguments, but may not
            // drop or add one.
            Content::ReportError(text.location, Format("'{0}' has other arguments than in English", key));
        } else if (!text.Text().empty() && text.Text() == original->second.Text() && !SpeltAsInEnglish(language, key)) {
            Content::ReportError(text.location, Format("'{0}' is still in English in texts/{1}", key, language));
        }
    }
}

/// The keys that a line of code passes whole to `Localize`.
std::vector<std::string> KeysNamedIn(const std::string& line) {
    std::vector<std::string> keys;
    const std::vector<std::string> calls = Split(line, "Localize(\"");
    // The first piece is what stands before the first call, and the only piece when there is no
    // call, so it is skipped.
    for (const std::string& call : std::span(calls).subspan(1)) {
        const std::string key = call.substr(0, call.find('"'));
        // The quote must be followed by a bracket or a comma. Localize("shop_" + id) is passed
        // over, because its literal is only a part of the key.
        if (call.starts_with(key + "\")") || call.starts_with(key + "\",")) keys.push_back(key);
    }
    return keys;
}

void CheckKeysInSources(const TextTable& english) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolders::Project() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        int number = 0;
        // A file that cannot be read counts as empty and yields no keys.
        for (const std::string& line : Split(Files::Read(entry).value_or(""), '\n')) {
            ++number;
            for (const std::string& key : KeysNamedIn(line)) {
                if (english.All().contains(key)) continue;
                Log::Error("{}:{}: unknown text key '{}'",
                           entry.path().lexically_relative(ContentFolders::Project()).string(), number, key);
            }
        }
    }
}

}  // namespace

std::vector<std::string> CheckTexts() {
    Log::Capture log;
    const TextTable english = TextTable::Load(ENGLISH);
    for (const std::string& language : Languages()) {
        if (language != ENGLISH) CheckTranslation(english, language);
    }
    CheckKeysInSources(english);
    return log.Take();
}
