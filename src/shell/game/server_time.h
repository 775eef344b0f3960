#pragma once

#include <cstdint>

/// False while no server time is known (offline since the start, or since the connection dropped): then
/// `GameManager::ServerEpochTime` is 0, and a time left or passed counted from it would count from 1970, so it is
/// neither shown nor acted on.
bool ServerTimeKnown();

/// Server epoch seconds: the running server time while it is known; offline the last known one, that of the drop, or
/// failing it the trusted clock's, which stands at its last sync; 0 when no server time was ever known.
std::int64_t LastKnownServerTime();
