#pragma once

// Reads the JSON tables of the remote configuration. For source files only.

#include <map>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/json.h"

namespace Data::Repositories {

/// The elements of a JSON list. "", "null" and "{}" have none; any other text that is no list is logged.
std::vector<DataNode> ParseRemoteList(const std::string& text);

template <class Remote>
std::string RemoteId(const Remote& remote) {
    if constexpr (requires { remote.Id(); }) {
        return remote.Id();
    } else {
        return remote.id;
    }
}

/// Logs the first of the records that a table skipped as unusable, with their number, in one line.
void LogUnusableRemotes(const std::string& firstFault, int count);

/// A list of records by their `id` or `Id()`. The first of an id wins, and each duplicate is logged; unusable records
/// are skipped, with one line for all of them. `faultOf` tells why a record that was read cannot be used, or gives the
/// empty text.
template <class Remote, class FaultOf>
std::map<std::string, Remote> ReadRemoteTable(const std::string& text, FaultOf faultOf) {
    std::map<std::string, Remote> table;
    std::string firstFault;
    int unusable = 0;
    for (const DataNode& element : ParseRemoteList(text)) {
        Remote remote;
        Reader reader(Dialect::GeneralJson);
        std::string fault;
        if (!ReadData(remote, element, reader) || !reader.firstError.empty()) {
            fault = "Remote record can't be read: " + reader.firstError;
        } else if (const std::string id = RemoteId(remote); id.empty()) {
            fault = "Remote record has no id: " + WriteJson(element);
        } else if (std::string why = faultOf(std::as_const(remote)); !why.empty()) {
            fault = std::move(why);
        } else if (!table.emplace(id, std::move(remote)).second) {
            Log::Error("Duplicate remote found: {0}", id);
        }
        if (!fault.empty() && unusable++ == 0) firstFault = std::move(fault);
    }
    LogUnusableRemotes(firstFault, unusable);
    return table;
}

template <class Remote>
std::map<std::string, Remote> ReadRemoteTable(const std::string& text) {
    return ReadRemoteTable<Remote>(text, [](const Remote&) { return std::string(); });
}

template <class Remote>
const Remote* FindRemote(const std::map<std::string, Remote>& table, const std::string& id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

/// The first record of a list, which may be missing, whose `member` is the key.
template <class Record>
std::optional<Record> FindFirst(const std::optional<std::vector<Record>>& list, std::string Record::* member,
                                const std::string& key) {
    if (!list) return std::nullopt;
    const auto found = std::ranges::find(*list, key, member);
    return found == list->end() ? std::nullopt : std::optional(*found);
}

/// An object whose keys are field names, or why the text holds none. An empty text gives the empty record.
template <class Record>
Parsed<Record> ParseRemoteObject(const std::string& text) {
    if (IsBlank(text)) return {Record{}, {}};
    return Json::Read<Record>(text);
}

/// The line for a text that `ParseRemoteObject` cannot read.
void LogUnreadableRemote(const std::string& fault);

/// `ParseRemoteObject`, with the empty record, logged, for a malformed text.
template <class Record>
Record ReadRemoteObject(const std::string& text) {
    Parsed<Record> record = ParseRemoteObject<Record>(text);
    if (record) return std::move(*record);
    LogUnreadableRemote(record.error);
    return {};
}

}  // namespace Data::Repositories
