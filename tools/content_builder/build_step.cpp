/*
 * Keeps the list of registered steps and gives a running step its files: sorted sources from the
 * authored folder and claimed outputs in the generated one.
 */
#include "content_builder/build_step.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::vector<BuildStep>& Steps() {
    // Made on first use, as steps register from static objects in other source files, whose order
    // of construction is not fixed.
    static std::vector<BuildStep> steps;
    return steps;
}

}  // namespace

BuildContext::BuildContext(fs::path authored, fs::path generated)
    : _authored(std::move(authored)), _generated(std::move(generated)) {}

std::vector<fs::path> BuildContext::Sources(std::string_view folder, std::string_view extension) const {
    std::vector<fs::path> sources;
    std::error_code missingFolder;
    // With the error code, a missing folder gives an empty list in place of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(_authored / folder, missingFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) sources.push_back(entry.path());
    }
    std::ranges::sort(sources);
    return sources;
}

fs::path BuildContext::Output(const fs::path& file) {
    _outputs.push_back(file);
    const fs::path path = _generated / file;
    fs::create_directories(path.parent_path());
    return path;
}

void BuildContext::Write(const fs::path& file, std::string_view bytes) {
    const fs::path path = Output(file);
    std::ofstream stream(path, std::ios::binary);
    // Flushed before the check, as a failed write may show only when the buffer is emptied.
    stream << bytes << std::flush;
    if (!stream) throw std::runtime_error("cannot write " + path.string());
}

const std::vector<BuildStep>& BuildStep::All() {
    return Steps();
}

RegisterBuildStep::RegisterBuildStep(BuildStep step) {
    Steps().push_back(std::move(step));
}
