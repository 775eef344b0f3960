/*
 * Turns a command line and a script into one run of the game. Play first builds the launch
 * options, then reads the script and takes out the lines that must hold before the game starts,
 * writing them into those options. What is left goes to RunScript together with the options. The
 * script's lines are carried out after the command line is read, so where both set the same thing
 * the script wins.
 */
#include <iostream>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "playtest/registry.h"
#include "playtest/runner.h"
#include "playtest/script.h"

using namespace Playtest;

namespace {

constexpr std::string_view USAGE = R"(Usage: playtest SCRIPT [OPTION]...
Plays a script (- for the standard input) without a window; docs/playtest.md has the details.

  --data DIR       keep the saves in DIR (default: a fresh temporary folder)
  --user DIR       the machine user's folder that devices share (default: a fresh temporary folder)
  --seed N         seed the random numbers (default: 1)
  --remote FILE    lay a JSON object over the shipped remote configuration
  --shots DIR      where screenshots go (default: the current folder)
  --size WxH       size of the screen in pixels
  --language CODE  the device's language (default: en)
  --scene ADDRESS  start in this scene instead of the game; "none" for an empty world
  --date DAY       start the clocks on DAY (UTC), such as 2026-07-15 or "2026-07-15 08:30"
  --draw           draw a frame before every touch and key, as a screenshot does
  --verbose        print the whole log, not only warnings and errors
  --help           show this text
)";

// The lines that TakeLaunchLines and TakeServersLine carry out are written out by hand; the
// registered commands follow in order of name, since Command::All is a sorted map.
void PrintHelp() {
    fmt::print(
        "{}\nCommands:\n  include FILE\n  start-on LEVEL...\n  remote KEY VALUE\n  remote FILE\n  language CODE\n  "
        "size WxH\n  "
        "scene ADDRESS|none\n  date YYYY-MM-DD [HH:MM]\n  servers postgres N\n"
        "  touches-only\n  restart\n  kill [replacing STEP]\n  device N\n",
        USAGE);
    for (const auto& [name, command] : Command::All()) fmt::print("  {}\n", command.usage);
}

std::vector<Line> ReadScript(const CommandLine& commandLine) {
    if (commandLine.Operands().size() != 1) throw UsageError("name one script; see playtest --help");
    const std::string& file = commandLine.Operands().front();
    if (file != "-") return ParseScript(ReadScriptFile(file), file);
    // The stream buffer iterator keeps spaces and line breaks, which reading with >> would drop.
    return ParseScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
}

/// `remote FILE`: the keys of the JSON object in FILE, over those set before.
void LayRemoteFile(DataNode& remote, const Line& line) {
    const std::string& file = line.Text(0);
    const Parsed<DataNode> values = ParseJson(ReadScriptFile(file), file);
    // Text that does not parse is reported with the parser's error; a list, say, parses but is
    // refused too, without that detail.
    if (!values || !values->IsMap()) {
        throw Failure(Format("{0}: {1} holds no JSON object{2}", line.place, file, values ? "" : ": " + values.error));
    }
    for (const DataNode::Entry& entry : values->Entries()) remote.Set(entry.key, entry.value);
}

/// Carries out and removes the lines that set the game up before it starts.
void TakeLaunchLines(std::vector<Line>& script, LaunchOptions& options) {
    // Starts from the remote values already in the options, or from an empty map when their text
    // does not parse, so that the script's lines lie over them.
    DataNode remote = ParseJson(options.remote).value.value_or(DataNode::Map());
    bool taken = false;
    // A remote value after a restart holds from the process that the restart begins; the runner lays it then.
    bool restarted = false;
    std::vector<Line> kept;
    for (Line& line : script) {
        restarted = restarted || EndsProcess(line);
        if (line.Command() == "start-on") {
            // A fresh list each time, so a second start-on replaces the levels of the first
            // instead of adding to them.
            DataNode& sequence = remote.At("levelSequence").At("sequence") = DataNode::List();
            for (std::size_t i = 0; i < line.ArgumentCount(); ++i) sequence.Append(line.Text(i));
        } else if (line.Command() == "remote" && line.ArgumentCount() == 1) {
            LayRemoteFile(remote, line);
        } else if (line.Command() == "scene") {
            options.firstScene = line.Text(0) == "none" ? "" : line.Text(0);
        } else if (line.Command() == "date") {
            // The day and the time of day are two words of the line; ParseDate gets them joined by
            // one space, as "2026-07-15 08:30".
            std::string text = line.Text(0);
            if (line.ArgumentCount() > 1) text += " " + line.Text(1);
            options.date = LaunchOptions::ParseDate(text);
            if (!options.date) throw UsageError("date: no day '" + text + "'; write YYYY-MM-DD [HH:MM]");
        } else if (line.Command() == "size") {
            options.screenSize = ParseSize(line.Text(0));
            if (!options.screenSize) throw UsageError("size: no screen '" + line.Text(0) + "'; write WxH, as 768x1024");
        } else if (line.Command() == "language") {
            const TrelkitLanguage language = LanguageOfLocale(line.Text(0));
            if (language == TrelkitLanguage::Unknown) throw UsageError("language: no language '" + line.Text(0) + "'");
            options.language = language;
        } else if (line.Command() == "remote" && !restarted) {
            LayRemoteValue(remote, line);
        } else {
            // Lines that are not for the launch keep their order; the continue passes over
            // `taken`, which marks only lines carried out here.
            kept.push_back(std::move(line));
            continue;
        }
        taken = true;
    }
    script = std::move(kept);
    // Any line taken above leads here, even a size; without one, options.remote keeps its text as
    // it was.
    if (taken) options.remote = WriteJson(remote);
}

/// `servers postgres N`, for the whole run: the number of game server processes on PostgreSQL; 0 for one on SQLite.
int TakeServersLine(std::vector<Line>& script) {
    int processes = 0;
    // The predicate also records the count while it picks the lines to remove; with several such
    // lines the last count holds.
    std::erase_if(script, [&](const Line& line) {
        if (line.Command() != "servers") return false;
        const std::optional<int> count = line.ArgumentCount() == 2 ? ParseInt(line.Text(1)) : std::nullopt;
        if (line.Text(0) != "postgres" || !count || *count < 1 || *count > 8) {
            throw UsageError(line.place + ": write servers postgres N, with N from 1 to 8");
        }
        processes = *count;
        return true;
    });
    return processes;
}

bool Play(const CommandLine& commandLine) {
    LaunchOptions options = LaunchOptions::From(commandLine);
    if (const auto scene = commandLine.Text("--scene")) options.firstScene = *scene == "none" ? "" : *scene;
    if (!commandLine.Has("--verbose")) Log::SetPrintThreshold(Log::Severity::Warning);
    // Line buffering, so that each line of output appears when it ends even if it goes to a pipe
    // or a file. It has to be set before anything is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<Line> script = ReadScript(commandLine);
    TakeTouchesOnly(script);
    TakeLaunchLines(script, options);
    const int postgresServers = TakeServersLine(script);
    return RunScript(script, options, commandLine.Text("--shots").value_or("."), postgresServers,
                     commandLine.Has("--draw"));
}

}  // namespace

// Answers 0 after the help text or a run that succeeded, 1 when RunScript answers false, and 2
// when a standard exception gets this far. --help is looked for before the script is, so it needs
// no script name.
int main(int count, char** arguments) {
    try {
        const CommandLine commandLine({arguments + 1, arguments + count}, USAGE);
        if (!commandLine.Has("--help")) return Play(commandLine) ? 0 : 1;
        PrintHelp();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    }
}
