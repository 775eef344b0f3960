/*
 * Runs a build step when its fingerprint differs from the one stamped at its last success, or when
 * a file it wrote then is gone. The stamp also lists the outputs, from which `RunIfStale` learns
 * what to delete once a newer run no longer writes it.
 */
#include "content_builder/step_runner.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "content_builder/build_step.h"

namespace fs = std::filesystem;

namespace {

/// What a step's last successful run read and wrote.
struct Stamp {
    static Stamp Read(const fs::path& file) {
        Stamp stamp;
        std::ifstream stream(file);
        // Without a stamp file the fingerprint stays empty, which equals no computed one, so the
        // step runs.
        std::getline(stream, stamp.fingerprint);
        for (std::string line; std::getline(stream, line);) stamp.outputs.insert(line);
        return stamp;
    }

    void Write(const fs::path& file) const {
        fs::create_directories(file.parent_path());
        std::ofstream stream(file);
        stream << fingerprint << '\n';
        for (const fs::path& output : outputs) stream << output.string() << '\n';
    }

    std::string fingerprint;
    std::set<fs::path> outputs;
};

}  // namespace

StepRunner::StepRunner(fs::path authored, fs::path generated, fs::path builder, std::vector<fs::path> alsoRead)
    : _authored(std::move(authored)),
      _generated(std::move(generated)),
      _builder(std::move(builder)),
      _alsoRead(std::move(alsoRead)) {}

bool StepRunner::RunIfStale(const BuildStep& step) const {
    // Stamps lie beside the generated folder, since all that is inside it counts as content.
    const fs::path stampFile = _generated.parent_path() / "content_stamps" / step.name;
    const Stamp last = Stamp::Read(stampFile);
    const std::string fingerprint = Fingerprint(step);
    const auto present = [this](const fs::path& output) { return fs::exists(_generated / output); };
    if (last.fingerprint == fingerprint && std::ranges::all_of(last.outputs, present)) return false;

    // No computed fingerprint, being a decimal number, equals this word, so a step that throws
    // stays stale. The old outputs are kept in the stamp for the next successful run to clear
    // away.
    Stamp{"unfinished", last.outputs}.Write(stampFile);
    BuildContext context(_authored, _generated);
    step.run(context);

    const Stamp next{fingerprint, {context.Outputs().begin(), context.Outputs().end()}};
    for (const fs::path& output : last.outputs) {
        if (!next.outputs.contains(output)) fs::remove(_generated / output);
    }
    next.Write(stampFile);
    return true;
}

std::string StepRunner::Fingerprint(const BuildStep& step) const {
    std::set<fs::path> files{_builder};
    for (const fs::path& file : _alsoRead) {
        if (fs::exists(file)) files.insert(file);
    }
    for (const std::string& input : step.inputs) {
        const fs::path path = _authored / input;
        if (fs::is_regular_file(path)) files.insert(path);
        std::error_code notAFolder;
        // With the error code, a path that is missing or a plain file gives an empty walk instead
        // of an exception.
        for (const auto& entry : fs::recursive_directory_iterator(path, notAFolder)) files.insert(entry.path());
    }

    std::string listing;
    // Only paths and modification times count, not contents. The set keeps the listing in one
    // order, whatever order the folders are walked in.
    for (const fs::path& file : files) {
        listing += fmt::format("{} {}\n", file.string(), fs::last_write_time(file).time_since_epoch().count());
    }
    return std::to_string(std::hash<std::string>{}(listing));
}
