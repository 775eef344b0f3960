#pragma once

#include <filesystem>
#include <span>

#include "app/application.h"
#include "playtest/script.h"

namespace Playtest {

/// Plays a script and answers whether every line held; what did not is printed.
///
/// A stretch that ends in `restart` or `kill` runs in a child process, the last stretch in this one. Call it before
/// any thread is started.
bool RunScript(std::span<const Line> script, LaunchOptions options, const std::filesystem::path& shotsFolder);

}  // namespace Playtest
