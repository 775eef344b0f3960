/*
 * Writes each report as a JSON line to a file opened for appending, and keeps a count and the
 * latest line per event name in memory. Send does both in one pass, so Count and Last cover this
 * run only, while the file carries on from earlier runs.
 */
#include "platform/publisher/file_analytics.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/data/data_node.h"
#include "platform/device/preferences.h"
#include "platform/publisher/publisher_preferences.h"

namespace Platform {

namespace {

// 8 << 20 is 8,388,608 bytes. The size is tested only in the constructor, so a file may grow past
// it during a run.
constexpr std::uintmax_t LARGEST_FILE = 8 << 20;

// Visits the value held in a report. For a dictionary it visits each entry with itself again,
// which builds a nested map.
struct ValueToData {
    DataNode operator()(std::int64_t number) const { return number; }
    DataNode operator()(const std::string& text) const { return text; }
    DataNode operator()(const AnalyticsDictionary& dictionary) const {
        DataNode map = DataNode::Map();
        for (const auto& [key, value] : dictionary) map.Set(key, std::visit(*this, value));
        return map;
    }
};

}  // namespace

FileAnalytics::FileAnalytics(const std::filesystem::path& file, const PreferenceStore& preferences)
    : _preferences(preferences) {
    std::error_code error;
    // file_size answers the largest possible number on failure, for instance when no file exists
    // yet, so the error must be tested as well. The move has to come before the stream opens the
    // file; if it fails, reports are appended to the old file.
    if (std::filesystem::file_size(file, error) > LARGEST_FILE && !error) {
        std::filesystem::rename(file, file.string() + ".old", error);
    }
    _stream.open(file, std::ios::app);
    if (!_stream) Log::Warning("Analytics cannot be written to {}", file.string());
}

int FileAnalytics::Count(std::string_view name) const {
    const auto found = _tallies.find(name);
    return found == _tallies.end() ? 0 : found->second.count;
}

std::string FileAnalytics::Last(std::string_view name) const {
    const auto found = _tallies.find(name);
    return found == _tallies.end() ? "" : found->second.last;
}

void FileAnalytics::Send(AnalyticsReport report) {
    // The key's presence counts, not its value. It is looked up for each report, so a withdrawal
    // takes effect at once, and nothing is tallied after it either.
    if (_preferences.HasKey(PublisherPreferences::CONSENT_WITHDRAWN)) return;

    DataNode line = DataNode::Map();
    line.Set("event", report.name);
    for (const auto& [name, value] : report.values) line.Set(name, std::visit(ValueToData(), value));

    Tally& tally = _tallies[report.name];
    ++tally.count;
    // Taken before the time is added, so equal reports give equal text in Last.
    tally.last = WriteJson(line);

    line.Set("time", DateTime::UtcNow().ToUnixSeconds());
    // std::endl flushes each line, so reports already written do not wait in the stream's buffer.
    _stream << WriteJson(line) << std::endl;
}

}  // namespace Platform
