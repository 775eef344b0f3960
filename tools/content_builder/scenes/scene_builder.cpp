// Builds the templates of the levels from their documents and writes them into the scene pack. It is a program of its
// own, as it needs every component class of the game, and runs after the content builder, whose levels it reads.

#include <fmt/format.h>

#include "app/simulation.h"
#include "content_builder/build_step.h"
#include "content_builder/step_runner.h"
#include "engine/assets/content_folders.h"

int main() {
    try {
        // The game as it starts, without a scene, so that the templates are built as the game builds them.
        const Simulation world({.firstScene = ""});
        // The content builder rewrites the content pack whenever what it generates may have changed.
        const StepRunner runner(ContentFolders::Authored(), ContentFolders::Generated(),
                                std::filesystem::canonical("/proc/self/exe"), {ContentFolders::Pack()});
        for (const BuildStep& step : BuildStep::All()) runner.RunIfStale(step);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "scene_pack: error: {}\n", error.what());
        return 1;
    }
}
