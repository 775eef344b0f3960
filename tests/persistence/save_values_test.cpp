// Every save file, the reminders and the store's ledger given what a damaged disk, a hand-edited file or another build
// could leave in it: malformed text, values of the wrong type, extreme numbers, huge lists and texts, missing and
// unknown fields, odd versions. The game still starts, plays and restarts, and the only errors are those of the loads
// that found a file unreadable.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/assets/content_folders.h"
#include "engine/core/cipher.h"
#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "persistence/store/save_file_store.h"
#include "platform/notifications/local_notifications.h"
#include "platform/settings.h"
#include "platform/store/local_store.h"
#include "playtest/runner.h"
#include "support/game/home_play_lines.h"

namespace fs = std::filesystem;

namespace {

/// A player who watched the crash, chopped the first tree, claimed the first objective and stepped on the grove's site,
/// which the wood held pays.
const std::string TO_THE_GROVE = R"(
until started == true
until visible.skipLabel == true within 3
hold skipTracker 1
until screen == Gameplay within 3
until visible.transitionAnimator == false within 5
walk-to Tree1 1.8
until resource.Wood >= 5 within 30
until visible.claimButton == true within 5
tap claimButton
walk-to grove_site/interactable 0.5)";

/// Then went on to the second planet, so that there are a current and a previous level.
const std::string PROGRESS = TO_THE_GROVE + R"(
give Rock 4
give tickets 3
wait 4
level Level2
wait 4)";

/// Or left the grove's claim untapped until the files were written: an objective saved as completed whose reward is
/// not paid yet.
const std::string CLAIM_PENDING = TO_THE_GROVE + R"(
until visible.claimButton == true within 15
wait 4)";

/// Or played on the home planet once its tutorial was done: two tiles built by the camp, a garden placed on one and a
/// worker's base on the other, so that the home level's file and the home record hold what the planet shows.
const std::string AT_HOME = HomePlayLines::START + HomePlayLines::BuildTile("home_12") + R"(tap decoration
wait 1
tap card1
until field.home_12.HomeGroundTile.decorationAdded == true within 3
wait 1
tap closeButton
until screen == Gameplay within 5
wait 1
)" + HomePlayLines::BuildTile("home_10") +
                            R"(tap slave
wait 1
tap slaveCard1
until field.home_10.HomeGroundTile.slaveSpawned == true within 3
wait 1
tap closeButton
until screen == Gameplay within 5
wait 4)";

/// The errors that loads of damaged files log; the ledger is read as the process starts, before the script's first
/// line.
const std::string LOAD_ERRORS = R"(
allow-error "The store's ledger "
allow-error "Couldn't load save file of "
allow-error "Couldn't load backup save file of "
allow-error "Unable to read "
allow-error "Failed to load asset: ")";

/// Starts on the damaged files, walks about, gains things and turns the device, long enough for saves to be written,
/// and starts again on what they left.
const std::string PLAY_ON = LOAD_ERRORS + R"(
until started == true
wait 2
expect errors <= {0}
press 0.5 0.4
move 0.42 0.5
wait 0.8
lift
wait 1
press 0.5 0.4
move 0.7 0.3
wait 1.5
lift
give Wood 5
give Rock 3
give tickets 2
orientation landscape
wait 1
orientation portrait
wait 4
expect errors <= {0}
restart
until started == true
wait 1
press 0.5 0.4
move 0.5 0.15
wait 1.5
lift
wait 4
expect errors <= {0})";

/// On the damaged files the pending claim is offered again, its tap lifts the veil of the first claims, and the
/// character walks afterwards. A popup that the start shows first, as the sign-in that a kept grove offers, takes its
/// touches and is closed before the claim: {1}.
const std::string CLOSE_LOGIN = R"(until popup == LoginPopUp within 5
tap LoginPopUp/closeButton
until popup != LoginPopUp within 2)";

const std::string CLAIM_ON = LOAD_ERRORS + R"(
until started == true
{1}
until visible.claimButton == true within 5
tap claimButton
until field.objectiveManager.ObjectiveManager.currentObjectiveIndex == 3 within 5
expect visible.interactivityBlocker == false
monkey 10 1
expect errors <= {0})";

using Mutation = std::function<std::string(DataNode record)>;

/// Applies `change` to every value below the record's top, its version aside, deepest first.
DataNode EachValue(DataNode node, const std::function<void(DataNode&)>& change, bool top = true) {
    for (DataNode& item : node.Items()) {
        item = EachValue(std::move(item), change, false);
        change(item);
    }
    for (auto& [key, value] : node.Entries()) {
        if (top && key == "savedVersion") continue;
        value = EachValue(std::move(value), change, false);
        change(value);
    }
    return node;
}

Mutation Values(std::function<void(DataNode&)> change) {
    return [change](DataNode record) { return WriteJson(EachValue(std::move(record), change)); };
}

Mutation Numbers(DataNode number) {
    return Values([number](DataNode& value) {
        if (value.IsNumber()) value = number;
    });
}

Mutation Texts(std::string text) {
    return Values([text](DataNode& value) {
        if (value.IsString()) value = text;
    });
}

Mutation Version(DataNode version) {
    return [version](DataNode record) {
        record.Set("savedVersion", version);
        return WriteJson(record);
    };
}

Mutation Text(std::string text) {
    return [text](const DataNode&) { return text; };
}

struct BadSave {
    std::string name;
    Mutation mutation;
};

void PrintTo(const BadSave& save, std::ostream* out) {
    *out << save.name;
}

/// The game goes from start-up straight to play, as it does for a returning player.
const char* const REMOTE = R"({"mainMenuActive": 0})";

const std::vector<BadSave>& BadSaves() {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    constexpr int SMALLEST = std::numeric_limits<int>::min();
    static const std::vector<BadSave> saves{
        // Malformed.
        {"CutShort", [](const DataNode& record) { return WriteJson(record).substr(0, WriteJson(record).size() / 2); }},
        {"NotJson", Text("not json; at all")},
        {"Blank", Text("   ")},
        {"List", Text("[1, 2, 3]")},
        {"Null", Text("null")},
        {"Deep",
         Text(R"({"savedVersion": "6.1.0", "a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}")},
        // Wrong types.
        {"WrongTypes", Values([](DataNode& value) {
             if (value.IsNumber())
                 value = "many";
             else if (value.IsString())
                 value = 12;
             else if (value.IsBool())
                 value = "yes";
             else if (value.IsList())
                 value = DataNode::Map({{"a", 1}});
             else if (value.IsMap())
                 value = DataNode::List({1});
         })},
        {"Nulls", Values([](DataNode& value) { value = DataNode(); })},
        {"BoolsForNumbers", Numbers(true)},
        // Extreme numbers.
        {"Negative", Numbers(-1)},
        {"Largest", Numbers(LARGEST)},
        {"Smallest", Numbers(SMALLEST)},
        {"BeyondInteger", Numbers(std::int64_t{1} << 40)},
        {"Huge", Numbers(1e300)},
        {"Fractions", Numbers(0.5)},
        {"Zeros", Numbers(0)},
        // Texts and lists.
        {"EmptyTexts", Texts("")},
        {"LongTexts", Texts(std::string(100'000, 'x'))},
        {"OddTexts", Texts("../../\u00d1\n\"\\;,:{}[]%s{0}")},
        {"LongLists",
         [](DataNode record) {
             // The record's own lists; theirs within keep their length, or the file would not fit in memory.
             for (auto& [key, value] : record.Entries()) {
                 if (!value.IsList() || value.Items().empty()) continue;
                 const std::vector<DataNode> items = value.Items();
                 while (value.Items().size() < 20'000)
                     value.Items().push_back(items[value.Items().size() % items.size()]);
             }
             return WriteJson(record);
         }},
        {"EmptyLists", Values([](DataNode& value) {
             if (value.IsList()) value = DataNode::List();
         })},
        // Fields.
        {"NoFields",
         [](const DataNode& record) { return WriteJson(DataNode::Map({{"savedVersion", record["savedVersion"]}})); }},
        {"HalfTheFields", Values([](DataNode& value) {
             if (!value.IsMap()) return;
             std::vector<DataNode::Entry>& entries = value.Entries();
             for (std::size_t i = 0; i < entries.size(); ++i) entries.erase(entries.begin() + i);
         })},
        {"UnknownFields",
         [](const DataNode& record) {
             DataNode changed = EachValue(record, [](DataNode& value) {
                 if (value.IsMap()) value.Set("zz", DataNode::List({1, "a"}));
             });
             changed.Set("zz", DataNode::Map({{"a", 1}}));
             return WriteJson(changed);
         }},
        // Versions.
        {"NoVersion",
         [](DataNode record) {
             record.Take("savedVersion");
             return WriteJson(record);
         }},
        {"FirstVersion", Version("4.0.0")},
        {"FutureVersion", Version("99.0.0")},
        {"VersionOfLetters", Version("x.y.z")},
        {"VersionNumber", Version(6)},
        {"OldFormatVersion", Version("3.0.1")},
    };
    return saves;
}

const BadSave& Named(std::string_view name) {
    return *std::ranges::find(BadSaves(), name, &BadSave::name);
}

SaveFileStore StoreIn(const fs::path& data) {
    const auto settings = Platform::BuildSettings::Load(ContentFolders::Project() / "settings.yaml", data);
    return {data.string(), Cipher(settings.cipherKey, settings.cipherVector)};
}

/// The same, on the home planet, where the shop offers a garden and a worker.
const char* const HOME_REMOTE =
    R"({"mainMenuActive": 0, "homeShopDefaultItems": "HomeDecorationDataGarden,HomeSlaveDataLumberjack"})";

/// Each game runs in a process of its own; this one has to stay free of threads for the next.
bool PlayInChildProcess(std::string_view script, const fs::path& data, const fs::path& user,
                        const char* remote = REMOTE) {
    const pid_t child = fork();
    if (child == 0) {
        const bool held = Playtest::RunScript(Playtest::ParseScript(script, "progress"),
                                              {.dataFolder = data, .userFolder = user, .remote = remote}, {});
        _exit(held ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// At start a level's file is read by the hub and by the statistics, the start-up popups, the map and the daily
/// puzzle's activation.
constexpr int LEVEL_FILE_READS = 5;

/// The errors that a load of an unreadable file logs: its own line, and one for a backup that is still the empty
/// file which the first write leaves.
int LinesOfUnreadable(const fs::path& file) {
    const fs::path backup = file.string() + ".bac";
    return fs::exists(backup) && fs::file_size(backup) == 0 ? 2 : 1;
}

/// What the store's ledger and the reminders hold after a purchase that was finished, one that waits for its payment,
/// and a reminder that is due and one that was shown, as the game writes them.
const char* const LEDGER = R"({"transactions": [
    {"id": "t1", "product": "oravine.noads", "type": "NonConsumable", "state": "finished", "time": 1772452800},
    {"id": "t2", "product": "oravine.noads", "type": "NonConsumable", "state": "deferred", "time": 1772452900}]})";
const char* const REMINDERS = R"({"nextId": 3, "reminders": [
    {"id": 1, "title": "Come back", "text": "The trees have grown", "due": "2026-03-03T12:00:00.0000000Z", "delivered": false},
    {"id": 2, "title": "Come back", "text": "The trees have grown", "due": "2026-03-01T12:00:00.0000000Z", "delivered": true}]})";

/// Adds the ledger and the reminders where the play left none; they load whole before they are spoiled. The home
/// planet's play leaves reminders of its own.
void AddPlainFiles(const fs::path& data, const fs::path& user) {
    if (!fs::exists(user / "store.json")) Files::ReplaceAtomically(user / "store.json", LEDGER);
    if (!fs::exists(data / "reminders.json")) Files::ReplaceAtomically(data / "reminders.json", REMINDERS);
    if (Platform::LocalStore(user / "store.json", 120).DeferredCount() != 1 ||
        Platform::LocalNotifications(data / "reminders.json").Reminders().empty()) {
        throw std::runtime_error("the ledger or the reminders do not load as the game writes them");
    }
}

/// Rewrites every record file, backups aside, the preferences, the reminders and the store's ledger, and answers how
/// many errors their loads may log in all. Damaged preferences and reminders start anew with a warning; a damaged
/// ledger is set aside with an error.
int Spoil(const fs::path& data, const fs::path& user, const Mutation& mutation) {
    const SaveFileStore store = StoreIn(data);
    int lines = 0;
    const auto spoilPlain = [&](const fs::path& path) {
        const Parsed<DataNode> plain = ParseJson(Files::Read(path).value());
        if (!plain) throw std::runtime_error("a file of the game itself is unreadable: " + path.string());
        Files::ReplaceAtomically(path, mutation(*plain));
    };
    spoilPlain(user / "store.json");
    ++lines;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".json") continue;
        if (path.filename() == "preferences.json" || path.filename() == "reminders.json") {
            spoilPlain(path);
            continue;
        }
        const Parsed<DataNode> record = ParseJson(store.ReadText(path.string()).value());
        if (!record) throw std::runtime_error("a save of the game itself is unreadable: " + path.string());
        Files::ReplaceAtomically(path, store.AESEncryption(mutation(*record)));
        lines += LinesOfUnreadable(path) * (path.parent_path().filename() == "Levels" ? LEVEL_FILE_READS : 1);
    }
    return lines;
}

class SaveValues : public testing::TestWithParam<BadSave> {};

TEST_P(SaveValues, StartPlayAndRestartWithNoErrorsButThoseOfUnreadableFiles) {
    const TemporaryFolder data;
    const TemporaryFolder user;
    ASSERT_TRUE(PlayInChildProcess(PROGRESS, data.Path(), user.Path()));
    AddPlainFiles(data.Path(), user.Path());
    const int lines = Spoil(data.Path(), user.Path(), GetParam().mutation);
    ASSERT_GT(lines, 20);
    EXPECT_TRUE(Playtest::RunScript(Playtest::ParseScript(Format(PLAY_ON, lines), "play_on"),
                                    {.dataFolder = data.Path(), .userFolder = user.Path(), .remote = REMOTE}, {}));
}

INSTANTIATE_TEST_SUITE_P(EveryFile, SaveValues, testing::ValuesIn(BadSaves()),
                         [](const testing::TestParamInfo<BadSave>& info) { return info.param.name; });

class SaveValuesAtHome : public testing::TestWithParam<BadSave> {};

// The home planet loads its tiles, decorations and workers from the damaged files, or starts its tutorial again where
// they are lost, plays on and restarts.
TEST_P(SaveValuesAtHome, StartPlayAndRestartOnTheHomePlanet) {
    const TemporaryFolder data;
    const TemporaryFolder user;
    ASSERT_TRUE(PlayInChildProcess(AT_HOME, data.Path(), user.Path(), HOME_REMOTE));
    ASSERT_TRUE(fs::exists(data.Path() / "Levels" / "LevelHome.json"));
    AddPlainFiles(data.Path(), user.Path());
    // A start on the home planet may read each planet's file once more.
    int lines = Spoil(data.Path(), user.Path(), GetParam().mutation);
    for (const fs::directory_entry& level : fs::directory_iterator(data.Path() / "Levels")) {
        if (level.path().extension() == ".json") lines += LinesOfUnreadable(level.path());
    }
    EXPECT_TRUE(Playtest::RunScript(Playtest::ParseScript(Format(PLAY_ON, lines), "at_home"),
                                    {.dataFolder = data.Path(), .userFolder = user.Path(), .remote = HOME_REMOTE}, {}));
}

INSTANTIATE_TEST_SUITE_P(EveryFile, SaveValuesAtHome, testing::ValuesIn(BadSaves()),
                         [](const testing::TestParamInfo<BadSave>& info) { return info.param.name; });

class SaveValuesWithAClaimPending : public testing::TestWithParam<BadSave> {};

TEST_P(SaveValuesWithAClaimPending, OfferTheClaimAgainAndWalkAfterIt) {
    const TemporaryFolder data;
    const TemporaryFolder user;
    ASSERT_TRUE(PlayInChildProcess(CLAIM_PENDING, data.Path(), user.Path()));
    AddPlainFiles(data.Path(), user.Path());
    const int lines = Spoil(data.Path(), user.Path(), GetParam().mutation);
    // Files without a version or of the old format start without the sign-in's offer.
    const bool offersSignIn = GetParam().name != "NoVersion" && GetParam().name != "OldFormatVersion";
    const std::string before = offersSignIn ? CLOSE_LOGIN : "";
    EXPECT_TRUE(Playtest::RunScript(Playtest::ParseScript(Format(CLAIM_ON, lines, before), "claim_on"),
                                    {.dataFolder = data.Path(), .userFolder = user.Path(), .remote = REMOTE}, {}));
}

INSTANTIATE_TEST_SUITE_P(OldOrMissingVersion, SaveValuesWithAClaimPending,
                         testing::Values(Named("NoVersion"), Named("FirstVersion"), Named("OldFormatVersion"),
                                         Named("VersionNumber"), Named("FutureVersion")),
                         [](const testing::TestParamInfo<BadSave>& info) { return info.param.name; });

}  // namespace
