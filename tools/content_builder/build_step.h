#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What a build step reads from and writes to. Relative paths start at the authored or the generated folder.
class BuildContext {
public:
    BuildContext(std::filesystem::path authored, std::filesystem::path generated);

    const std::filesystem::path& Authored() const { return _authored; }
    const std::filesystem::path& Generated() const { return _generated; }

    /// The whole paths of the authored files under a folder that have an extension (".yaml"), sorted.
    std::vector<std::filesystem::path> Sources(std::string_view folder, std::string_view extension) const;

    /// Claims a generated file, makes its folder and gives its whole path. What a step claimed in its last run and
    /// does not claim again is deleted.
    std::filesystem::path Output(const std::filesystem::path& file);
    /// Claims a generated file and writes it.
    void Write(const std::filesystem::path& file, std::string_view bytes);

    const std::vector<std::filesystem::path>& Outputs() const { return _outputs; }

private:
    std::filesystem::path _authored;
    std::filesystem::path _generated;
    std::vector<std::filesystem::path> _outputs;
};

/// One kind of generated content. It runs when one of its inputs or the builder has changed, and
/// reports bad input by throwing.
struct BuildStep {
    static const std::vector<BuildStep>& All();

    std::string name;
    /// The folders and files of `content/` that it reads.
    std::vector<std::string> inputs;
    std::function<void(BuildContext&)> run;
    /// Reads what the other steps generate as well, and so runs after them; its inputs must then cover theirs.
    bool readsGenerated = false;
};

/// Adds a step from its own source file:
///
///     const RegisterBuildStep PLANETS({"planets", {"planets"}, BuildPlanets});
struct RegisterBuildStep {
    explicit RegisterBuildStep(BuildStep step);
};
