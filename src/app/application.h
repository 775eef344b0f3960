#pragma once

#include "engine/core/date_time.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/vector.h"
#include "platform/local_services.h"

class CommandLine;

/// What a run of the game starts from, with or without a window.
struct LaunchOptions {
    /// Reads `--data`, `--user`, `--size`, `--language`, `--remote`, `--offline`, `--seed` and `--date`.
    static LaunchOptions From(const CommandLine& commandLine);
    /// "2026-07-15" or "2026-07-15 08:30", UTC; a day without a time starts at noon, far from the midnight resets.
    static std::optional<DateTime> ParseDate(std::string_view text);

    /// Empty for the usual one: the user's own in a window, a temporary one in a simulation.
    std::filesystem::path dataFolder;
    /// The machine user's folder that several devices share; empty as the data folder is.
    std::filesystem::path userFolder;
    std::optional<Vector2Int> screenSize;
    /// In place of the system's.
    std::optional<TrelkitLanguage> language;
    /// A JSON object to lay over the shipped remote configuration.
    std::string remote = "{}";
    bool offline = false;
    std::optional<int> seed;
    /// A game server that a test started, in place of the configured port; 0 for none.
    int gameServerPort = 0;
    /// Its folder, which the operator commands of the test reach.
    std::filesystem::path gameServerFolder;
    /// Empty for a world with nothing in it.
    std::string firstScene = "LoadingScene";
    /// Where the device's clock and the server's time stamps start, so that any day of the calendar can be played.
    std::optional<DateTime> date;
};

/// One run of the game: its content, its services and its scenes. Whoever owns it steps the `Engine`.
class Application {
public:
    static void MountContent();

    /// Starts the publisher's services and asks for the first scene, which loads with the next frames.
    Application(const LaunchOptions& options, Platform::DeviceFacts device);
    /// Quits as the player would, so that the game saves.
    ~Application();

    Platform::LocalServices& Services() { return _services; }

private:
    Platform::LocalServices _services;
};
