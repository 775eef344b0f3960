/*
 * Exercises localized text lookup from two sides. The first two tests build a table from YAML
 * given in the test and read it directly, while the middle ones go through Localize and the shared
 * Texts service, whose language they set first. The last maps locale names to languages. Errors
 * are collected by the test scene, so it has to stand before the table is filled.
 */
#include <gmock/gmock.h>

#include "support/test_scene.h"
#include "support/test_services.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The name sample.yaml is handed to the parser because reported errors carry it together with the
// line.
TextTable TableOf(std::string_view yaml) {
    TextTable table;
    table.Add(ParseYaml(yaml, "sample.yaml")->front());
    return table;
}

}  // namespace

TEST(Texts, ChooseAPluralFormByTheFirstArgument) {
    const TextTable table = TableOf(R"(
days: {one: "{0} day in {1}", other: "{0} days in {1}"}
left: {zero: none, other: "{0:00} left"})");
    // A number or a string holding the same digit selects the same form, so 1 and "1" both give "1
    // day". Zero has a form of its own in "left" but not in "days", where it falls to "other".
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {{"days", 1, "1 day in May"},
                                                                          {"days", "1", "1 day in May"},
                                                                          {"days", 0, "0 days in May"},
                                                                          {"days", 1.5f, "1.5 days in May"},
                                                                          {"days", "many", "many days in May"},
                                                                          {"left", 0, "none"},
                                                                          {"left", 1, "01 left"}};
    for (const auto& [key, count, expected] : cases) {
        // The count picks the form and fills {0}; "May" takes no part in the choice and fills {1}.
        const FormatArgument arguments[] = {count, "May"};
        EXPECT_EQ(table.Get(key, arguments), expected);
    }
}

TEST(Texts, ReportMalformedAndRepeatedKeysWithTheirPlace) {
    TestScene scene;
    TextTable table = TableOf("fine: first\nunquoted: {0}\nlacking: {one: day}");
    table.Add(ParseYaml("fine: second", "other.yaml")->front());
    EXPECT_THAT(scene.TakeErrors(),
                ElementsAre(HasSubstr("sample.yaml:2"), HasSubstr("sample.yaml:3"), HasSubstr("other.yaml:1")));
    EXPECT_EQ(table.Get("fine", {}), "first");
}

TEST(Texts, FallBackToEnglishAndThenToTheKey) {
    TestServices services;
    TestScene scene;
    Texts().SetLanguage(TrelkitLanguage::Spanish);
    EXPECT_EQ(Localize("serviceAdvertisement"), "Anuncio");
    Texts().SetLanguage(TrelkitLanguage::Faroese);
    EXPECT_EQ(Localize("serviceAdvertisement"), "Advertisement");
    // A key found in no language comes back as it is, with its placeholder unfilled despite the
    // argument.
    EXPECT_EQ(Localize("no {0} such key", 1), "no {0} such key");
}

// A count before "available" agrees with it in Spanish; without a count the word stands as the many.
TEST(Texts, TheWordAfterACountAgreesWithIt) {
    TestServices services;
    TestScene scene;
    Texts().SetLanguage(TrelkitLanguage::Spanish);
    EXPECT_EQ(Localize("available", 1), "disponible");
    EXPECT_EQ(Localize("available", 3), "disponibles");
    EXPECT_EQ(Localize("available"), "disponibles");
    Texts().SetLanguage(TrelkitLanguage::English);
    EXPECT_EQ(Localize("available", 1), "available");
}

TEST(Texts, ReadTheLanguageOfALocale) {
    using enum TrelkitLanguage;
    const std::pair<const char*, TrelkitLanguage> cases[] = {{"es_MX.UTF-8", Spanish},
                                                             {"en", English},
                                                             {"zh_TW.UTF-8", ChineseTraditional},
                                                             {"zh_SG", Chinese},
                                                             {"hi_IN", Hindi},
                                                             {"C.UTF-8", Unknown},
                                                             {"", Unknown}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}
