/*
 * Splits the text of a remote table into elements and writes the log lines for remote data that
 * can't be used.
 */
#include "shell/repositories/remote_table.h"

namespace Data::Repositories {

std::vector<DataNode> ParseRemoteList(const std::string& text) {
    if (text.empty()) return {};
    const Parsed<DataNode> parsed = ParseJson(text);
    if (!parsed) {
        LogUnreadableRemote(parsed.error);
        return {};
    }
    // A map without entries passes quietly as an empty table, but {"a": 1} is logged.
    const bool emptyTable = parsed->IsNull() || (parsed->IsMap() && parsed->Entries().empty());
    if (!parsed->IsList() && !emptyTable) Log::Error("Remote text is not a list: {}", text);
    return parsed->Items();
}

void LogUnreadableRemote(const std::string& fault) {
    Log::Error("Remote text can't be read: {}", fault);
}

// The count includes the first fault: 3 logs that fault and "3 records in all were skipped", and 0
// logs nothing.
void LogUnusableRemotes(const std::string& firstFault, int count) {
    if (count == 1) Log::Error("{}", firstFault);
    if (count > 1) Log::Error("{0}; {1} records in all were skipped", firstFault, count);
}

}  // namespace Data::Repositories
