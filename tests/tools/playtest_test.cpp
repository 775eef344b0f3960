/*
 * Tests the language of play scripts from single words up to whole runs. The parsing tests work on
 * text and small files in temporary folders; the running tests go through `Plays`, which puts a
 * panel with a `Tally` on the screen and lets a script tap, call and question it. The tally's
 * count is the state they follow: it is read when the component is created and written when the
 * application quits, which tells a restart from a kill.
 */
#include <gmock/gmock.h>

#include "engine/assets/content.h"
#include "engine/core/temporary_folder.h"
#include "engine/data/fields.h"
#include "engine/scene/component.h"
#include "playtest/comparison.h"
#include "playtest/runner.h"

using namespace Playtest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Counts its taps, and keeps them only when the application quits cleanly.
class Tally : public Component {
    // What is named here is what a script can reach: `count` through a `field` probe, and the two
    // methods through a button's `tap` or the `call` command.
    void Describe(Fields& fields) override {
        fields.Inspect("count", _count);
        fields.Method("Add", &Tally::Add);
        fields.Method("Complain", &Tally::Complain);
    }
    void OnCreated() override { _count = Platform::Preferences().GetInt("tally"); }
    void OnApplicationQuit() override { Platform::Preferences().SetInt("tally", _count); }
    void Add(int amount) { _count += amount; }
    // Stands for a fault in game code; a script has to fail on it unless it allows the error.
    void Complain() { throw std::runtime_error("sore thumb"); }

    int _count = 0;
};

REGISTER_COMPONENT(Tally);

/// Plays in a child process, as every stretch before a `restart` is.
bool Plays(const std::string& script, const std::filesystem::path& file = "test") {
    // `cover` comes after the buttons and blocks touches, but starts inactive, so the buttons can
    // be tapped until a script switches it on.
    Content::AddText("tally", R"(
name: panel
canvas: screen
Tally: {}
children:
  - {name: add, image: solid, size: 200, at: [0, 400], Button: {}, tap: panel.Add(1), children: [{text: <b>More</b>}]}
  - {name: complain, image: solid, size: 200, at: [0, -400], Button: {}, tap: panel.Complain}
  - {name: cover, image: solid, blocks: true, active: false})");
    // The closing `restart` puts the whole script into a stretch that a child process plays, and
    // the short wait lets the scene come up before the first command.
    const std::vector<Line> lines = ParseScript("wait 0.1\n" + script + "\nrestart", file);
    return RunScript(lines, {.firstScene = "tally"}, {});
}

}  // namespace

TEST(PlayScript, SplitsAtBlanksOutsideQuotes) {
    // Quotes may start within a word, as in `text."Big sign"`, and an empty pair still gives a
    // word. A `#` opens a comment only at the start of a word, so `c#1` is kept whole.
    EXPECT_THAT(SplitWords(R"(  expect text."Big sign" == "a # \"b\"" "" c#1 # rest)"),
                ElementsAre("expect", "text.Big sign", "==", "a # \"b\"", "", "c#1"));
    EXPECT_THROW(SplitWords("type \"open"), Failure);
}

TEST(PlayScript, IncludesFromItsOwnFolderButNotWithoutEnd) {
    const TemporaryFolder folder;
    folder.Write("common/outer.play", "include inner.play");
    folder.Write("common/inner.play", "# comment\n\ntree");
    const std::vector<Line> lines = ParseScript("include common/outer.play\nwait 1", folder.Path() / "main.play");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_THAT(lines[0].place, HasSubstr("inner.play:3"));

    // The file includes itself, so parsing must give up with an error instead of recursing.
    const auto loop = folder.Write("loop.play", "include loop.play");
    EXPECT_THAT([&] { ParseScript("include loop.play", loop); }, ThrowsMessage<Failure>(HasSubstr("without end")));
}

TEST(PlayScript, PlaysByTouchesOnlyWhenToldTo) {
    const TemporaryFolder folder;
    folder.Write("common/help.play", "tap add\ngive Wood 5");
    std::vector<Line> free = ParseScript("include common/help.play\nlevel Level2", folder.Path() / "free.play");
    TakeTouchesOnly(free);
    // Without `touches-only` the cheats stay: two lines from the included file and `level Level2`.
    EXPECT_EQ(free.size(), 3);
    for (const char* cheat : {"give Wood 5", "level Level2", "place Tree1", "call * Tally.Add 1", "start-on Level3"}) {
        std::vector<Line> touches = ParseScript(std::string("touches-only\ntap add\n") + cheat, "touches.play");
        EXPECT_THAT([&] { TakeTouchesOnly(touches); }, ThrowsMessage<Failure>(HasSubstr("touches.play:3"))) << cheat;
    }
    // The rule reaches into included files, and the message names the place of the cheat there,
    // not that of the `include`.
    std::vector<Line> included = ParseScript("touches-only\ninclude common/help.play", folder.Path() / "main.play");
    EXPECT_THAT([&] { TakeTouchesOnly(included); }, ThrowsMessage<Failure>(HasSubstr("help.play:2")));
}

TEST(PlayScript, ComparesNumbersAsNumbersAndTextsAsTexts) {
    // The third case lies just above 2^53, where a double can no longer tell the two numbers
    // apart. Truth values match in either case, other texts do not, and an empty text is neither
    // below a number nor at or above it.
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"10", ">", "9", true},
        {"1.0", "==", "1", true},
        {"9007199254740993", "!=", "9007199254740992", true},
        {"True", "==", "true", true},
        {"False", "==", "true", false},
        {"Wood", "==", "wood", false},
        {"", "<", "1", false},
        {"", ">=", "1", false},
        {"3 days", "contains", "day", true}};
    for (const auto& [found, operation, expected, holds] : cases) {
        EXPECT_EQ(Holds(found, operation, expected), holds) << found << operation << expected;
    }
    EXPECT_THROW(Holds("1", "=", "1"), Failure);
}

TEST(PlayScript, KeepsWhatWasSavedAndTheClockOverARestartButLosesTheRestToAKill) {
    // One tap makes the count 1, which the restart saves. The call raises it to 6, but the kill
    // skips the saving, so the next process finds 1 again.
    EXPECT_TRUE(Plays(R"(
        expect text.add == More
        tap panel/add
        clock +86400
        restart
        until field.*.Tally.count == 1
        expect time contains "2026-03-03 12:00"
        call panel Tally.Add 5
        expect field.panel.Tally.count == 6
        kill
        until field.*.Tally.count == 1 within 1)"));
}

// A script's content file is named from its folder, as an included script is, and the catalogue keeps it in the
// processes that follow a restart.
TEST(PlayScript, AddsContentForTheWholeRun) {
    const TemporaryFolder folder;
    folder.Write("scenes/lamp.yaml", "address: lamp\nname: lamp\ncanvas: screen\nchildren: [{name: glow, text: Lit}]");
    // `main.play` is never written; its path only tells where to look for `scenes/lamp.yaml`. The
    // lamp is spawned after the restart, in a process that did not run the `content` line itself.
    EXPECT_TRUE(Plays("content scenes/lamp.yaml\nrestart\nwait 0.1\nspawn lamp\nexpect count.glow == 1",
                      folder.Path() / "main.play"));
}

TEST(PlayScript, FailsOnWhatDoesNotHold) {
    // Each script is paired with a part of the message it must fail with, so that a failure for
    // another reason does not pass.
    const std::pair<const char*, const char*> cases[] = {
        {"expect field.panel.Tally.count == 1", "found \"0\""},
        {"until visible.cover == true within 1", "after 1 s"},
        {"call cover SceneObject.SetActive true\ntap add", "hidden or covered"},
        {"tap nothing", "no node 'nothing'"},
        {"tap complain", "sore thumb"},
        {"call cover SceneObject.SetActive true\nmonkey 60 7", "input is dead"},
        {"expect nonsense == 1", "no probe 'nonsense'"},
        {"wait", "usage: wait S"},
        {"dance", "no such command"},
        {"spawn \"{canvas: screen, key: noSuchKey}\"\ntree", "No text for the key 'noSuchKey'"}};
    for (const auto& [script, reason] : cases) {
        // Has to begin before the script runs, since the reason is read from the error output.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Plays(script)) << script;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(reason));
    }
    // The counterpart: the error is allowed before the restart and thrown after it, so the
    // allowance has to carry over. With no cover, the random taps find live input.
    EXPECT_TRUE(Plays("allow-error \"sore thumb\"\nrestart\ntap complain\nmonkey 5"));
}
