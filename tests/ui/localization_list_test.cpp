/*
 * Checks how a text's bracketed plural expressions are replaced by the form that suits a number,
 * and how a table of texts is searched by title and language. Expansion writes its complaints to
 * the log, so the log is compared along with the result.
 */
#include "ui/language/localization_list.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace Localization;

TEST(Plurals, TheFirstRuleThatHoldsWinsAndAMalformedExpressionIsDropped) {
    struct Case {
        const char *text, *variable, *expected, *error;
    };
    // The number before the first semicolon picks the variable, the rules follow, and the last
    // part is the form for the rest. For 21 the rule 2-4 does not hold, which leaves "many", while
    // *1 looks at the last digit and gives "day".
    const Case cases[] = {
        {"[0;1=apple,2-4=few;many]", "3", "few", nullptr},
        {"[0;1=apple,2-4=few;many]", "21", "many", nullptr},
        {"a [0;*1=day,*2-4=days;x] b [0;21=c;d]", "21", "a day b c", nullptr},
        {"open [0;1=a", "1", "open [0;1=a", nullptr},
        {"a[0;1=item]b", "1", "ab", "Failed to parse suffix! suffix lenght: 2"},
        {"[0;1=item;items]", "many", "", "Failed to parse suffix!"},
        {"[1;1=item;items]", "1", "", "Failed to parse suffix!"},
        {"[-2;1=item;items]", "1", "", "Failed to parse suffix!"},
        {"[0;1-2-3=item;items]", "1", "", "Failed to parse suffix!"},
    };
    for (const Case& test : cases) {
        Log::Capture log;
        const std::string variables[] = {test.variable};
        EXPECT_EQ(ExpandPlurals(test.text, variables), test.expected) << test.text;
        // A case without an error expects an empty log, so the unclosed bracket is kept as plain
        // text without complaint.
        EXPECT_EQ(log.Take(), test.error ? std::vector<std::string>{test.error} : std::vector<std::string>{})
            << test.text;
    }
}

TEST(LocalizationList, IgnoresCaseAndFallsBackToALanguageOfItsOwn) {
    const LocalizationList table{{{"1", "title", {{"english", "Title"}, {"spanish", "Título"}}}}};
    EXPECT_EQ(table.Item("Title", "SPANISH"), "Título");
    EXPECT_EQ(table.Item("title", "french"), MISSING_TEXT_STRING);
    EXPECT_EQ(table.ChooseLanguage(TrelkitLanguage::Spanish), "spanish");
    // Chinese is chosen although this table has no texts in it, while the empty table answers
    // english even for Spanish.
    EXPECT_EQ(table.ChooseLanguage(TrelkitLanguage::ChineseTraditional), "chinese");
    EXPECT_EQ(LocalizationList().ChooseLanguage(TrelkitLanguage::Spanish), "english");
}
