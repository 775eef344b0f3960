/*
 * Runs the content checks one after another, adds up the faults that each returns, and turns the
 * sum into the exit code. A prefix narrows the work: the pack checks and the play scripts belong
 * to the whole check alone, while the other checks take the prefix or run only for certain ones.
 */
#include <fmt/format.h>

#include "app/command_line.h"
#include "app/simulation.h"
#include "content_check/pack_check.h"
#include "content_check/picture_check.h"
#include "content_check/play_scenes.h"
#include "content_check/store_check.h"
#include "content_check/text_check.h"
#include "engine/assets/content_folders.h"
#include "engine/assets/content_validation.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view USAGE = R"(Usage: content_check [OPTION]... [PREFIX]
Loads all content, or the addresses that start with PREFIX, and reports every fault.
The texts are checked too, unless PREFIX is something other than "texts". The whole check
also loads what the play scripts of tests/play spawn or add with content, which counts as
use for --unused, holds the content pack to the text of every file, and the model
pack to the meshes that the models give, the glyph pack to the fields that the faces give,
the picture pack to the pixels that the pictures give and the scene pack to the
templates that the levels' documents build.

  --unused  name the component and asset classes that nothing uses; the whole check
            counts each of them as a fault
  --help    show this text
)";

/// The faults are printed as they are logged.
int Check(const CommandLine& commandLine) {
    const std::string prefix = commandLine.Operands().empty() ? "" : commandLine.Operands().front();
    const Simulation emptyWorld({.firstScene = ""});
    std::vector<std::string> playScenes;
    std::size_t faults = 0;
    // Before the play scripts' texts are added, as those may stand in for documents that a level reads.
    if (prefix.empty()) faults += CheckScenePack().size();
    if (prefix.empty()) {
        // `AddPlayScenes` returns addresses, not faults, so its errors are captured here.
        Log::Capture log;
        playScenes = AddPlayScenes(ContentFolders::Project() / "tests/play");
        faults = log.Take().size();
    }
    faults += ValidateContent(prefix).size();
    faults += CheckPictures(prefix).size();
    // With a prefix the list is empty, and this adds nothing.
    faults += LoadPlayScenes(playScenes).size();
    if (prefix.empty())
        faults +=
            CheckContentPack().size() + CheckModelPack().size() + CheckGlyphPack().size() + CheckPicturePack().size();
    // The prefix may go deeper, as in `texts/menu`, but a shorter one such as `text` does not
    // start the check.
    if (prefix.empty() || prefix.starts_with("texts")) faults += CheckTexts().size();
    if (prefix.empty() || prefix.starts_with("platform") || prefix.starts_with("Shop")) {
        faults += CheckStoreListing().size();
    }

    // Asked after the loading above, as what the play scripts spawn counts as use.
    const std::vector<std::string> unused = TypesUnusedByContent();
    if (commandLine.Has("--unused")) fmt::print("{}\n", Join("\n", unused));
    // Only the whole check sees every user of a class.
    if (prefix.empty() && !unused.empty()) {
        Log::Error("Neither content nor a play script's scene uses {0}", Join(", ", unused));
        faults += unused.size();
    }
    // With a prefix the unused classes are shown here but are no faults: 0 faults and 5 unused
    // classes still exit with 0.
    fmt::print("content_check: {} faults, {} classes unused\n", faults, unused.size());
    return faults == 0 ? 0 : 1;
}

}  // namespace

// Exits with 0 when there are no faults or help was asked for, 1 when faults were found, and 2
// when an exception ended the check early.
int main(int count, char** arguments) {
    try {
        const CommandLine commandLine({arguments + 1, arguments + count}, USAGE);
        if (!commandLine.Has("--help")) return Check(commandLine);
        fmt::print("{}", USAGE);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "content_check: {}\n", error.what());
        return 2;
    }
}
