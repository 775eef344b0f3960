#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

/// What a build is configured with. The keys and the token must never reach the log.
struct BuildSettings {
    /// Reads the shipped `settings.yaml`, then the one in the data folder, if there is one, over it.
    /// Throws for a file that is malformed or whose cipher values have the wrong length.
    static BuildSettings Load(const std::filesystem::path& shippedFile, const std::filesystem::path& dataFolder);

    /// An address of the `links` table; empty for an unknown name.
    std::string Link(std::string_view name) const;

    /// Such as "4.2.0".
    std::string applicationVersion;
    std::string applicationIdentifier;
    /// Switches the developer's tools on.
    bool developmentBuild = false;

    std::string applicationKey;
    std::string cipherKey;     ///< 32 characters.
    std::string cipherVector;  ///< 16 characters.
    std::string runtimeToken;
    /// The whole address, "/runtime" included; empty for the server inside the game.
    std::string runtimeAddress;
    std::map<std::string, std::string, std::less<>> links;

    /// Which sign-in and reminder services the game uses: "PlayGames" (with the phone's reminders), "GameCenter" or
    /// "Editor" (the development ones).
    std::string signInService = "PlayGames";

    /// Where the game server listens. An address on this machine that does not answer is started by the game.
    struct GameServer {
        /// TLS unless the settings ask for another; the desktop build's local server speaks plain HTTP.
        std::string scheme = "https";
        std::string host = "127.0.0.1";
        int port = 0;
        /// Authentication requests carry it.
        std::string key;
        int timeout = 60;  ///< Seconds that a request to the game server may take.
        /// Whether the game starts its own server when the address on this machine does not answer; never in a
        /// test, which starts one itself.
        bool startsLocal = false;
    } gameServer;
    /// Real seconds after which the local store settles a purchase that the player chose to pay later.
    int storeDeferredSeconds = 120;
};

const BuildSettings& Settings();

}  // namespace Platform
