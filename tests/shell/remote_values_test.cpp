// Every remote key given values that a publisher's typing slip or a broken upload could send: the game still starts,
// reaches play and keeps playing, and a bad key costs a line of error at start-up, never one a frame.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/runner.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "support/game/home_play_lines.h"
#include "support/game/test_game.h"

namespace {

enum class Kind { Number, Text };

struct Key {
    std::string_view name;
    Kind kind;
};

template <class Type>
constexpr Kind KindOf() {
    return std::is_arithmetic_v<Type> ? Kind::Number : Kind::Text;
}

constexpr Key KEYS[] = {
#define REMOTE_KEY(Type, key, builtIn) {#key, KindOf<Type>()},
#include "shell/publisher/remote_keys.inc"
#undef REMOTE_KEY
};

/// The third planet, where the features gated by level are open.
constexpr std::string_view ON_THE_THIRD_PLANET = R"("levelSequence": {"sequence": ["Level3"]})";

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

struct BadValue {
    std::string name;
    Kind kind;
    /// The JSON that stands for the key's value in the remote configuration.
    std::string json;
};

const std::vector<BadValue>& BadValues() {
    static const std::vector<BadValue> values{
        // Text keys carry tables, lists and records written as JSON text, or plain lists and ids.
        {"BrokenJson", Kind::Text, R"("{\"id\": [1, ")"},
        {"NotJson", Kind::Text, R"("not json; at all,,")"},
        {"Empty", Kind::Text, R"("")"},
        {"Spaces", Kind::Text, R"("   ")"},
        {"NumberForText", Kind::Text, "12"},
        {"RawListForText", Kind::Text, R"([1, "a", null, true, {}])"},
        {"ListOfWrongTypes", Kind::Text, R"("[1, \"a\", null, true, [], {}]")"},
        {"RecordOfWrongTypes", Kind::Text,
         R"j("{\"id\": [], \"key\": {}, \"amount\": \"many\", \"sequence\": 5, \"value\": null}")j"},
        {"ListOfBadRecords", Kind::Text,
         R"("[{\"id\": 7, \"k\": [], \"amount\": -1e308, \"levelId\": {}}, {\"id\": \"\", \"v\": 1e308}]")"},
        {"ExtremeNumbers", Kind::Text, R"("[1e999, -1e999, 99999999999999999999, -2147483649]")"},
        {"SemicolonGarbage", Kind::Text, R"(";;-1;abc;1e999;")"},
        {"DeepText", Kind::Text, "\"" + Nested(100'000) + "\""},
        {"DeepRaw", Kind::Text, Nested(100)},
        // Numbers.
        {"Letters", Kind::Number, R"("abc")"},
        {"EmptyNumber", Kind::Number, R"("")"},
        {"Overflow", Kind::Number, R"("1e999")"},
        {"HugeInteger", Kind::Number, "99999999999999999999"},
        {"MaxInteger", Kind::Number, "2147483647"},
        {"MinInteger", Kind::Number, "-2147483648"},
        {"Huge", Kind::Number, "1e308"},
        {"Negative", Kind::Number, "-1"},
        {"NotANumber", Kind::Number, R"("nan")"},
        {"Infinity", Kind::Number, R"("inf")"},
        {"ListForNumber", Kind::Number, "[1]"},
        {"TableForNumber", Kind::Number, R"({"a": 1})"},
        {"Zero", Kind::Number, "0"},
    };
    return values;
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

/// Every key of the value's kind set to it at once, laid over the shipped configuration, but for those that `more`
/// sets to good values.
std::string RemoteWith(const BadValue& value, int& keys, std::string_view more = "") {
    std::string json = "{";
    keys = 0;
    for (const Key& key : KEYS) {
        if (key.kind != value.kind || more.find(Quoted(key.name)) != more.npos) continue;
        json += (keys++ == 0 ? "" : ", ") + Quoted(key.name) + ": " + value.json;
    }
    return json + (more.empty() ? "" : ", " + std::string(more)) + "}";
}

class RemoteValues : public testing::TestWithParam<BadValue> {};

// On the third planet; the first is played below, where a bad level sequence gives way to the built-in one.
TEST_P(RemoteValues, StartAndPlayWithALineOfErrorAtMostPerKey) {
    int keys = 0;
    TestGame game({.remote = RemoteWith(GetParam(), keys, ON_THE_THIRD_PLANET)});
    ASSERT_TRUE(game.RunUntilStarted());
    if (!GameManager::I->GameStarted()) GameManager::I->StartGame();
    ASSERT_TRUE(game.RunUntil([] { return GameManager::I && GameManager::I->GameStarted(); }, 10));
    game.Advance(3);
    const std::vector<std::string> atStart = game.TakeErrors();
    EXPECT_LE(atStart.size(), static_cast<std::size_t>(keys)) << testing::PrintToString(atStart);

    // Whatever was wrong has been said once; play goes on without repeating it.
    game.Advance(3);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
    EXPECT_TRUE(GameManager::I->GameStarted());
    EXPECT_EQ(LevelManager::CurrentLevelId(), "Level3");
}

// Through the opening, chopping a tree, walking on over a site into the sea, and a restart on the save so written. What
// is logged was counted above; here nothing may crash, throw or stall. The season event's gate keeps its construction:
// one that the first planet lacks opens the gate, and the event's starting popup then comes over the opening, as it
// should, where the walk does not close it.
TEST_P(RemoteValues, WalkAndRestartWithoutAFault) {
    int keys = 0;
    const std::vector<Playtest::Line> script = Playtest::ParseScript(R"(
allow-error ""
until started == true
until visible.skipLabel == true within 3
hold skipTracker 1
until screen == Gameplay within 3
until visible.transitionAnimator == false within 5
press 0.5 0.4
move 0.42 0.5
wait 0.8
lift
wait 3
press 0.5 0.4
move 0.4 0.3
wait 1
lift
wait 2
press 0.5 0.4
move 0.7 0.3
wait 2.5
lift
wait 1
restart
until started == true
until screen == Gameplay within 3
press 0.5 0.35
move 0.5 0.15
wait 2
lift
wait 1)",
                                                                     "remote_values");
    EXPECT_TRUE(Playtest::RunScript(
        script,
        {.remote = RemoteWith(GetParam(), keys, R"("mainMenuActive": 0, "seasonEventEnabledFromConstruction": 711)")},
        {}));
}

std::vector<BadValue> TextValues() {
    std::vector<BadValue> values;
    std::ranges::copy_if(BadValues(), std::back_inserter(values),
                         [](const BadValue& value) { return value.kind == Kind::Text; });
    return values;
}

class RemoteTextValuesAtHome : public testing::TestWithParam<BadValue> {};

// On the home planet once its tutorial is done, whose editor, tiles, destroy tab and shop read tables and lists of
// their own: a tile built and removed, and the shop opened and closed, without a crash, a throw or a stall.
TEST_P(RemoteTextValuesAtHome, BuildAndShopWithoutAFault) {
    int keys = 0;
    const std::vector<Playtest::Line> script = Playtest::ParseScript(
        "allow-error \"\"" + HomePlayLines::START + HomePlayLines::BuildTile("home_12") + R"(tap backButton
wait 1
tap destroy
wait 1
tap home_12/destroy
until field.home_12.HomeGroundTile.state == 2 within 3
tap backButton
wait 1
tap closeButton
until screen == Gameplay within 5
tap homeShopButton
until screen == HomeShop within 5
wait 1
tap HomeShop/closeButton
until screen == Gameplay within 5
press 0.5 0.4
move 0.5 0.15
wait 1.5
lift
wait 1)",
        "remote_values_home");
    EXPECT_TRUE(Playtest::RunScript(script, {.remote = RemoteWith(GetParam(), keys, R"("mainMenuActive": 0)")}, {}));
}

INSTANTIATE_TEST_SUITE_P(EveryKey, RemoteValues, testing::ValuesIn(BadValues()),
                         [](const testing::TestParamInfo<BadValue>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(EveryTextKey, RemoteTextValuesAtHome, testing::ValuesIn(TextValues()),
                         [](const testing::TestParamInfo<BadValue>& info) { return info.param.name; });

std::vector<std::string_view> TextKeys() {
    std::vector<std::string_view> keys;
    for (const Key& key : KEYS) {
        if (key.kind == Kind::Text) keys.push_back(key.name);
    }
    return keys;
}

class RemoteKeyAlone : public testing::TestWithParam<std::string_view> {};

// One key alone, given a table of which no record can be used, so that its line is its own, however often start-up
// reads the key and however many records or loads it spoils. The game starts on the third planet, or on the built-in
// first one when it is the level sequence that is bad.
TEST_P(RemoteKeyAlone, CostsALineAtMostForAWholeTableOfBadRecords) {
    const std::string table =
        R"("[1, \"a\", null, true, {}, {\"id\": 7, \"k\": [], \"n\": {}, \"t\": \"x\", \"i\": []}]")";
    const bool sequence = GetParam() == "levelSequence";
    TestGame game({.remote = Format(R"({{{0}: {1}{2}}})", Quoted(GetParam()), table,
                                    sequence ? "" : ", " + std::string(ON_THE_THIRD_PLANET))});
    ASSERT_TRUE(game.RunUntilStarted());
    if (!GameManager::I->GameStarted()) GameManager::I->StartGame();
    ASSERT_TRUE(game.RunUntil([] { return GameManager::I && GameManager::I->GameStarted(); }, 10));
    game.Advance(3);
    const std::vector<std::string> errors = game.TakeErrors();
    EXPECT_LE(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_EQ(LevelManager::CurrentLevelId(), sequence ? "Level1" : "Level3");
}

INSTANTIATE_TEST_SUITE_P(EveryTextKey, RemoteKeyAlone, testing::ValuesIn(TextKeys()),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

}  // namespace
