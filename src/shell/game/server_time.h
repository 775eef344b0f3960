#pragma once

/// False while no server time is known (offline since the start, or since the connection dropped): then
/// `GameManager::ServerEpochTime` is 0, and a time left or passed counted from it would count from 1970, so it is
/// neither shown nor acted on.
bool ServerTimeKnown();
