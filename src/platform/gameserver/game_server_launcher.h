#pragma once

#include <filesystem>
#include <string_view>

#include "platform/settings.h"

namespace Platform {

/// Starts this build's own game server, the program beside the game's, when the configured address lies on this
/// machine and does not answer: no shell, its output in "server.log" of `oravine-server/` in the user folder, its key
/// through its standard input. It takes the identities that the platform's key signs for the game `bundleId`. Waits a
/// few seconds for it to answer and tells whether it does. Blocks; safe on any thread.
bool EnsureGameServer(const BuildSettings::GameServer& server, const std::filesystem::path& userFolder,
                      std::string_view platformPublicKey, const std::string& bundleId);

}  // namespace Platform
