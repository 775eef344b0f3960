/*
 * Sends a logged line to the living captures and, from the threshold up, to coloured output on
 * stderr. One process-wide sink holds the captures, the threshold and the spdlog logger, and its
 * mutex is taken before they are touched. A capture enters itself in the sink when constructed and
 * leaves it when destroyed; in between, `Write` appends to it directly.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

#include "engine/core/immortal.h"

namespace Log {
namespace {

struct Sink {
    Sink() { logger.set_pattern("%H:%M:%S %^%l%$: %v"); }

    // Also guards the `_lines` of the captures and the output itself, as the `_st` sink does no
    // locking of its own.
    std::mutex mutex;
    std::vector<Capture*> captures;
    Severity threshold = Severity::Info;
    spdlog::logger logger{"oravine", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

spdlog::level::level_enum LevelOf(Severity severity) {
    if (severity == Severity::Info) return spdlog::level::info;
    return severity == Severity::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Severity severity, std::string_view text) {
    Sink& sink = ProcessWide<Sink>();
    const std::lock_guard lock(sink.mutex);
    for (Capture* capture : sink.captures) capture->_lines.emplace_back(severity, text);
    if (severity >= sink.threshold) sink.logger.log(LevelOf(severity), spdlog::string_view_t(text.data(), text.size()));
}

void WriteFormatted(Severity severity, fmt::string_view format, fmt::format_args args) {
    try {
        Write(severity, fmt::vformat(format, args));
    } catch (const fmt::format_error&) {
        // A format that does not fit its arguments is logged as it stands, so that the line is not
        // lost.
        Write(severity, {format.data(), format.size()});
    }
}

void SetPrintThreshold(Severity severity) {
    Sink& sink = ProcessWide<Sink>();
    const std::lock_guard lock(sink.mutex);
    sink.threshold = severity;
}

Capture::Capture() {
    Sink& sink = ProcessWide<Sink>();
    const std::lock_guard lock(sink.mutex);
    sink.captures.push_back(this);
}

Capture::~Capture() {
    Sink& sink = ProcessWide<Sink>();
    const std::lock_guard lock(sink.mutex);
    std::erase(sink.captures, this);
}

std::vector<std::string> Capture::Take(Severity severity) {
    const std::lock_guard lock(ProcessWide<Sink>().mutex);
    std::vector<std::string> taken;
    for (auto& [lineSeverity, text] : _lines) {
        if (lineSeverity == severity) taken.push_back(std::move(text));
    }
    // The texts of these lines were moved out above, so their entries must go; other severities
    // stay for a later take.
    std::erase_if(_lines, [severity](const auto& line) { return line.first == severity; });
    return taken;
}

}  // namespace Log
