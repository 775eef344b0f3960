#pragma once

#include <filesystem>
#include <vector>

struct BuildStep;

/// Runs build steps whose inputs have changed, and clears away what they no longer generate.
class StepRunner {
public:
    /// `builder` is the program's own file: a new builder makes everything anew, and so does a change of any file of
    /// `alsoRead` (what another builder generated).
    StepRunner(std::filesystem::path authored, std::filesystem::path generated, std::filesystem::path builder,
               std::vector<std::filesystem::path> alsoRead = {});

    /// Answers whether the step had to run. A step that throws runs again the next time.
    bool RunIfStale(const BuildStep& step) const;

private:
    std::string Fingerprint(const BuildStep& step) const;

    std::filesystem::path _authored;
    std::filesystem::path _generated;
    std::filesystem::path _builder;
    std::vector<std::filesystem::path> _alsoRead;
};
