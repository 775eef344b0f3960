/*
 * Sends the lines of one migration step to analytics as a single JSON-encoded event.
 */
#include "persistence/records/migration_report.h"

#include "engine/data/json.h"
#include "platform/publisher/analytics.h"

void ReportSaveMigration(const std::vector<std::string>& lines) {
    Platform::Analytics().TrackEvent("save_migration", Json::Write(lines));
}
