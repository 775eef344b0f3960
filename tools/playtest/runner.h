#pragma once

#include <filesystem>
#include <span>

#include "app/application.h"
#include "engine/data/data_node.h"
#include "playtest/script.h"

namespace Playtest {

/// `restart`, `kill` and `device` end the game's process; the next line plays in a new one.
bool EndsProcess(const Line& line);

/// `remote KEY VALUE`: the value as text, or a table when it is written as quoted YAML.
void LayRemoteValue(DataNode& remote, const Line& line);

/// Plays a script and answers whether every line held; what did not is printed.
///
/// A stretch that ends in `restart` or `kill` runs in a child process, the last stretch in this one. Call it before
/// any thread is started. The run's game server is one process on SQLite, or `postgresServers` processes on one
/// PostgreSQL database. `drawBeforeTouches` draws a frame before every line that touches the screen or presses a key.
bool RunScript(std::span<const Line> script, LaunchOptions options, const std::filesystem::path& shotsFolder,
               int postgresServers = 0, bool drawBeforeTouches = false);

}  // namespace Playtest
