#include <fmt/format.h>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/assets/content_folders.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/huge_page_heap.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"

namespace {

/// The game asks for an interstitial after almost everything, and leaves their pacing to the service.
constexpr double SECONDS_BETWEEN_INTERSTITIALS = 300;

void ShowServicesAsCards(Platform::LocalServices& services) {
    services.advertisements.SetEnding(Platform::AdEnding::Card);
    services.advertisements.SetInterstitialInterval(SECONDS_BETWEEN_INTERSTITIALS);
    services.publisher.SetShowsCards(true);
}

void Play(const CommandLine& commandLine) {
    if (!commandLine.Operands().empty()) throw UsageError("unknown option '" + commandLine.Operands().front() + "'");
    LaunchOptions options = LaunchOptions::From(commandLine);
    if (options.dataFolder.empty()) options.dataFolder = Platform::DesktopDevice::DefaultDataFolder();
    if (options.userFolder.empty()) options.userFolder = Platform::DesktopDevice::DefaultUserFolder();

    // It opens at the size asked for, before the application is made, so that the device's libraries load while the
    // application mounts its content and loads its first scene; it outlives the objects that it draws. The size is
    // the window's to fit to the display from here on.
    if (options.screenSize) Screen::SetSize(options.screenSize->x, options.screenSize->y);
    options.screenSize.reset();
    Window window({.title = "Oravine"});
    Application application(options, Platform::DesktopDevice::MachineFacts());
    ShowServicesAsCards(application.Services());
    application.Services().settings.gameServer.startsLocal = true;
    // The speakers open and the game starts while the window and its device are made. The device's name waits for
    // them, and is asked for only where the quality tier is chosen, on a start whose settings have none.
    if (!commandLine.Has("--mute")) Audio::OpenSpeakers();
    application.Services().device.AskGraphicsDeviceNameOf([&window] { return window.DeviceName(); });

    while (!Engine::QuitRequested()) {
        const double seconds = window.WaitForNextFrame();
        window.PumpEvents();
        Engine::Step(seconds);
    }
}

}  // namespace

int main(int count, char** arguments) {
    RestartWithHugePageHeap(arguments);
    try {
        const std::string usage = Files::Read(ContentFolders::Project() / "src/app/usage.txt").value_or("");
        const CommandLine commandLine({arguments + 1, arguments + count}, usage);
        if (commandLine.Has("--help")) {
            fmt::print("{}", usage);
        } else {
            Play(commandLine);
        }
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "oravine: {}; see ./play --help\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "oravine: {}\n", error.what());
        return 1;
    }
}
