/*
 * Takes one build step through its life on a temporary folder: first run, nothing to do, a failed
 * run, and a source that disappears. The step copies a name per recipe, so the files under `made`
 * show which sources it saw.
 */
#include "content_builder/step_runner.h"

#include <gtest/gtest.h>

#include "content_builder/build_step.h"
#include "engine/core/temporary_folder.h"

namespace fs = std::filesystem;

TEST(StepRunner, RunsAStepOnlyWhenStaleAndClearsWhatItNoLongerMakes) {
    const TemporaryFolder folder;
    folder.Write("builder", "");
    folder.Write("content/recipes/a.yaml", "");
    folder.Write("content/recipes/b.yaml", "");
    const fs::path generated = folder.Path() / "build/content";
    const StepRunner runner(folder.Path() / "content", generated, folder.Path() / "builder");
    // Captured by reference, so the same step can be made to fail and to recover.
    bool broken = false;
    const BuildStep step{"copy", {"recipes"}, [&](BuildContext& context) {
                             if (broken) throw std::runtime_error("bad recipe");
                             for (const fs::path& source : context.Sources("recipes", ".yaml")) {
                                 context.Write("made" / source.stem(), "bytes");
                             }
                         }};

    EXPECT_TRUE(runner.RunIfStale(step));
    // Lies outside `recipes`, the one input the step declares, and so must not make it stale.
    folder.Write("content/unrelated.yaml", "");
    EXPECT_FALSE(runner.RunIfStale(step));

    fs::remove(generated / "made/a");
    broken = true;
    // A run that throws must not count as done; the next call has to run the step again.
    EXPECT_THROW(runner.RunIfStale(step), std::runtime_error);
    broken = false;
    EXPECT_TRUE(runner.RunIfStale(step));

    fs::remove(folder.Path() / "content/recipes/b.yaml");
    EXPECT_TRUE(runner.RunIfStale(step));
    EXPECT_TRUE(fs::exists(generated / "made/a"));
    EXPECT_FALSE(fs::exists(generated / "made/b"));
}
