/*
 * Covers two sets of rules for reading JSON into a described type, and how broken text is
 * reported. Read is lenient about fields and keeps the default where a value does not fit;
 * ReadGeneral accepts names in any case but fails on a wrong type.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

namespace {

// Gold follows Iron as 6, and Both is 5 | 6 = 7.
ENUM(Metal, None, Iron = 5, Gold, Both = Iron | Gold);

struct Ingot {
    void Describe(Fields& fields) {
        fields("m", metal);
        fields("id", id);
        fields("w", weight);
        fields("l", marks);
        fields("o", owner);
    }

    // The defaults are not zero, so a field left alone can be told from one that was reset.
    Metal metal = Metal::Gold;
    std::int64_t id = 1;
    float weight = 0.1f;
    std::vector<int> marks{1, 2};
    std::optional<std::string> owner;
};

TEST(Json, FieldRules) {
    // Names must match in case, so "M" is ignored. A list is replaced, not appended to, an empty
    // string differs from null, and numbers too large stop at the limit of their type.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"unknown":1,"M":5})", R"({"m":6,"id":1,"w":0.1,"l":[1,2],"o":null})"},
        {R"({"l":[9],"id":9007199254740993,"o":""})", R"({"m":6,"id":9007199254740993,"w":0.1,"l":[9],"o":""})"},
        {R"({"m":"Iron","id":"2","w":[],"l":3,"o":[]})", R"({"m":6,"id":1,"w":0.1,"l":[1,2],"o":null})"},
        {R"({"id":1e300,"l":[1e300]})", R"({"m":6,"id":9223372036854775807,"w":0.1,"l":[2147483647],"o":null})"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Json::Write(*Json::Read<Ingot>(text)), written) << text;
    EXPECT_EQ(Json::Write(std::nanf("")), "0.0");
}

TEST(Json, GeneralRulesIgnoreCaseTakeNamesAndRejectWrongTypes) {
    const auto list = Json::ReadGeneral<std::vector<Ingot>>(R"([{"M":"iron"},{"m":7}])");
    EXPECT_EQ(list->at(0).metal, Metal::Iron);
    EXPECT_EQ(EnumName(list->at(1).metal), "Both");
    EXPECT_FALSE(Json::ReadGeneral<Ingot>(R"({"id":[]})"));
}

TEST(Json, BadTextIsAnErrorValue) {
    // "[]" is valid JSON but not an object. The 100000 nested brackets must come back as an error
    // and not exhaust the stack.
    for (const std::string& text : {std::string(), std::string("{"), std::string("[]"), std::string("{} x"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        const auto read = Json::Read<Ingot>(text);
        EXPECT_FALSE(read);
        EXPECT_FALSE(read.error.empty());
    }
}

}  // namespace
