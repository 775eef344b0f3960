/*
 * Checks what happens to numbers outside the range that a field declares. Stored and remote text
 * is corrected with a warning, while the content dialect turns the same fault into a failed read.
 * The fixture's scene collects the log lines, and taking them empties the list, so counts belong
 * to the latest read.
 */
#include <gtest/gtest.h>

#include "engine/data/json.h"
#include "support/test_scene.h"

namespace {

struct Lamp {
    void Describe(Fields& fields) {
        fields("v", volume).Within(0, 1);
        fields("n", count).AtLeast(0);
        // OrDefault changes the correction: a value below 1 becomes the default 60 and not the
        // nearest bound 1.
        fields("c", cooldown).AtLeast(1).OrDefault();
        fields("o", oldCharge);
        fields.Retired("r", retiredCharge, "2.0.0");
        fields.Carried("k", carried);
    }

    float volume = 0.5f;
    int count = 3;
    double cooldown = 60;
    int oldCharge = 0;
    int retiredCharge = 0;
    int carried = 0;
};

class FieldRanges : public testing::Test {
protected:
    TestScene scene;
};

TEST_F(FieldRanges, StoredAndRemoteValuesOutsideAreBroughtBackWithOneLinePerField) {
    struct Case {
        const char* text;
        Dialect dialect;
        float volume;
        int count;
        double cooldown;
        std::size_t warnings;
    };
    // In the second row 7 becomes 1, -4 becomes 0 and 0 becomes 60, which makes three warnings.
    // Fields missing from the text keep their defaults without a warning, as the last row shows.
    const Case cases[] = {
        {R"({"v":0.25,"n":0,"c":1})", Dialect::FieldJson, 0.25f, 0, 1, 0},
        {R"({"v":7,"n":-4,"c":0})", Dialect::FieldJson, 1, 0, 60, 3},
        {R"({"V":-1,"N":2147483647,"C":-30})", Dialect::GeneralJson, 0, 2147483647, 60, 2},
        {R"({"v":1e300})", Dialect::FieldJson, 1, 3, 60, 1},
    };
    for (const Case& c : cases) {
        const Parsed<Lamp> lamp = Json::Read<Lamp>(c.text, c.dialect);
        ASSERT_TRUE(lamp) << c.text << ": " << lamp.error;
        EXPECT_EQ(lamp->volume, c.volume) << c.text;
        EXPECT_EQ(lamp->count, c.count) << c.text;
        EXPECT_EQ(lamp->cooldown, c.cooldown) << c.text;
        EXPECT_EQ(scene.TakeWarnings().size(), c.warnings) << c.text;
    }
    EXPECT_TRUE(scene.TakeErrors().empty());
}

TEST_F(FieldRanges, ContentOutsideIsAFaultThatNamesTheField) {
    const Parsed<Lamp> lamp = Json::Read<Lamp>(R"({"v":2,"n":-1})", Dialect::Content);
    EXPECT_FALSE(lamp);
    const std::vector<std::string> errors = scene.TakeErrors();
    // Both faults are reported, so reading goes on after the first. The size is asserted because
    // the next lines index the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'v' is 2, outside 0 to 1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'n' is -1, outside 0 to inf"), std::string::npos) << errors[1];
}

TEST_F(FieldRanges, ARetiredFieldIsReadButWrittenAsItsDefaultAndACarriedOneAsItIs) {
    const Parsed<Lamp> lamp = Json::Read<Lamp>(R"({"o":4,"r":9,"k":7})");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->retiredCharge, 9);
    // The retired 9 was read into the object, yet 0 is written, while the carried 7 comes out
    // unchanged.
    EXPECT_EQ(Json::Write(*lamp), R"({"v":0.5,"n":3,"c":60.0,"o":4,"r":0,"k":7})");
}

}  // namespace
