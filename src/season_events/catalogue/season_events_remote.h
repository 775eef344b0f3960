#pragma once

#include <optional>
#include <string>
#include <vector>

#include "season_events/catalogue/season_event_data.h"

/// One event of the remote list as it is written: the key, and each further member a JSON text of its own.
struct SeasonEventRemoteData {
    std::string k, d, r, s, a, c, i, rs, bs;
    int tl = 0, rl = 0;

    void Describe(Fields& fields);
};

/// The events of a remote text; a text that does not read is said once and gives none.
std::vector<SeasonEventRemoteData> ReadRemoteSeasonEvents(const std::string& text);
/// The event's window; none, said once, when it does not read.
std::optional<SeasonPassEventDate> ReadRemoteEventDate(const SeasonEventRemoteData& remote);
/// The whole event; none, said once, when any member does not read.
std::optional<Shared<SeasonEventData>> ReadRemoteEvent(const SeasonEventRemoteData& remote);
