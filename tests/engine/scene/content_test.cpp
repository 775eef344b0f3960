/*
 * Feeds small texts to the content loader and checks the objects, assets and error reports that
 * come out. Templates and assets are registered with Content::AddText under an address, and later
 * texts and calls refer to them by it. Probe and ProbeData carry the fields through which values
 * and references are read back.
 */
#include "engine/assets/content.h"

#include <gmock/gmock.h>

#include "probe.h"
#include "support/test_scene.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Content, UsedTemplatesTakeParametersAndOverridesAndBindTheirOwnNodes) {
    TestScene scene;
    Content::AddText("test/pair", R"(
params: {amount: 1, label: x}
Probe: {total: $amount}
children: [{name: other, tag: t$(label), Probe: {total: 7}}, {name: spare}])");
    auto root = scene.Build(R"(
children:
  - {name: a, use: test/pair, without: [spare], children: [{name: extra}]}
  - {name: b, use: test/pair, with: {amount: 5, label: 2}, set: {other: {Probe: {total: 9}}}})");
    const auto a = root->Find("a")->GetComponent<Probe>();
    const auto b = root->Find("b")->GetComponent<Probe>();
    // Without parameters a gets the defaults, so t$(label) becomes "tx". In b, with gives 5 and
    // "t2", and set replaces the 7 of its other node by 9.
    EXPECT_EQ(std::tuple(a->total, a->other->total, a->other->GetObject()->Tag()), std::tuple(1, 7, "tx"));
    EXPECT_EQ(std::tuple(b->total, b->other->total, b->other->GetObject()->Tag()), std::tuple(5, 9, "t2"));
    // Leaving out spare affects a alone, and a's own child joins those of the template.
    EXPECT_TRUE(root->Find("a/extra") && root->Find("b/spare") && !root->Find("a/spare"));
}

TEST(Content, TablesMakeFamiliesAndAssetsAndTemplatesMayFormCycles) {
    TestScene scene;
    Content::AddText("test/cycles", R"(
address: test/data $(id).asset
asset: ProbeData
size: $id
next: test/data $(next).asset
columns: [id, next]
rows: [[1, 2], {id: 2, next: 1}]
---
Probe: {spawn: test/cycles, data: test/data 2.asset})");
    // Load only begins the work: it is not done until the scene has stepped.
    const auto load = Assets::Load("test/data 1.asset");
    const auto escape = Assets::Load("../packages.txt");
    EXPECT_FALSE(load->Done());
    scene.Step();
    EXPECT_TRUE(escape->Failed());
    const auto first = load->asset.As<ProbeData>();
    EXPECT_EQ(first->Name(), "data 1");
    // Row 1 points to 2 and row 2, written by column name, back to 1, so two hops return to the
    // start.
    EXPECT_EQ(first->next->next, first);

    const auto original = Assets::GetTemplate<Probe>("test/cycles");
    EXPECT_FALSE(original->ActiveInHierarchy());
    EXPECT_EQ(original->spawn, original);
    EXPECT_EQ(Instantiate(original)->data, first->next);
}

TEST(Content, FaultsAreReportedWithLineAndName) {
    const std::pair<const char*, const char*> faults[] = {
        {"Prob:", "Prob"},
        {"Probe: {totl: 1}", "totl"},
        {"Probe: {total: many}", "many"},
        {"Probe: {other: nobody}", "nobody"},
        {"Probe: {data: no/such}", "no/such"},
        {"Probe: {onPing: [self.Fly]}", "Fly"},
        {"use: no/such", "no/such"},
        {"postion: [0, 0, 0]", "postion"},
    };
    TestScene scene;
    for (const auto& [line, name] : faults) {
        // The fault goes on the second line, hence "test:2" in the report.
        scene.Build(std::string("name: bad\n") + line);
        // ElementsAre with one matcher also demands that each fault gives exactly one error.
        EXPECT_THAT(scene.TakeErrors(), ElementsAre(AllOf(HasSubstr("test:2"), HasSubstr(name)))) << line;
    }
}

}  // namespace
