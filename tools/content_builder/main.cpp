// Expands the recipes of content/ into the build folder.

#include <fmt/format.h>

#include "content_builder/build_step.h"
#include "content_builder/step_runner.h"
#include "engine/assets/content_folders.h"

int main() {
    const StepRunner runner(ContentFolders::Authored(), ContentFolders::Generated(),
                            std::filesystem::canonical("/proc/self/exe"));
    int status = 0;
    // Two passes, so that steps marked as reading generated files run after those that make them.
    // Within a pass a step cannot count on another, as the order of registration across source
    // files is not fixed.
    for (const bool readsGenerated : {false, true}) {
        for (const BuildStep& step : BuildStep::All()) {
            if (step.readsGenerated != readsGenerated) continue;
            try {
                runner.RunIfStale(step);
            } catch (const std::exception& error) {
                // A failed step does not keep the others from running.
                fmt::print(stderr, "{}: error: {}\n", step.name, error.what());
                status = 1;
            }
        }
    }
    return status;
}
