/*
 * Turns the command line into launch options, and brings one run of the game up and down. The
 * constructor mounts the content and applies the options to the services before it initializes the
 * publisher's app, and asks for the first scene last. The destructor works in the other direction,
 * while the services still exist.
 */
#include "app/application.h"

#include "app/command_line.h"
#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/core/random.h"
#include "engine/render/models/model_library.h"
#include "engine/render/picture_pack.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_pack.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/glyph_pack.h"
#include "shell/publisher/trelkit_app.h"

namespace {

// Keeps an absent option, which gives none, apart from an unreadable one, which throws.
std::optional<DateTime> DateOption(const CommandLine& commandLine) {
    const std::optional<std::string> text = commandLine.Text("--date");
    if (!text) return std::nullopt;
    const std::optional<DateTime> date = LaunchOptions::ParseDate(*text);
    if (!date) throw UsageError("--date needs a day such as 2026-07-15 or \"2026-07-15 08:30\", not '" + *text + "'");
    return date;
}

}  // namespace

LaunchOptions LaunchOptions::From(const CommandLine& commandLine) {
    // Folders that were not given stay empty for the caller to fill in. The game server fields and
    // the first scene are not read here and keep their defaults.
    return {.dataFolder = commandLine.Text("--data").value_or(""),
            .userFolder = commandLine.Text("--user").value_or(""),
            .screenSize = commandLine.Size("--size"),
            .language = commandLine.Language("--language"),
            .remote = commandLine.FileText("--remote").value_or("{}"),
            .offline = commandLine.Has("--offline"),
            .seed = commandLine.Integer("--seed"),
            .date = DateOption(commandLine)};
}

std::optional<DateTime> LaunchOptions::ParseDate(std::string_view text) {
    const std::optional<DateTime> moment = DateTime::Parse(text);
    // A colon marks a text with a time: "2026-07-15" becomes 12:00, but "2026-07-15 00:00" stays
    // at midnight.
    if (!moment || text.find(':') != std::string_view::npos) return moment;
    return moment->AddHours(12);
}

void Application::MountContent() {
    Content::Mount(ContentFolders::Authored());
    Content::Mount(ContentFolders::Generated());
    Content::UsePack(ContentFolders::Pack());
    Models::UsePack(ContentFolders::ModelPackFile());
    ScenePack::Use(ContentFolders::ScenePackFile());
    GlyphPack::Use(ContentFolders::GlyphPackFile());
    PicturePack::Use(ContentFolders::PicturePackFile());
}

Application::Application(const LaunchOptions& options, Platform::DeviceFacts device)
    : _services(options.dataFolder, options.userFolder, std::move(device)) {
    MountContent();
    if (options.seed) Random::Seed(*options.seed);
    if (options.screenSize) Screen::SetSize(options.screenSize->x, options.screenSize->y);
    if (options.language) _services.device.EditFacts().systemLanguage = *options.language;
    // Reads the language back from the device's facts, so it has to follow the override above.
    _services.texts.SetLanguage(_services.device.Facts().systemLanguage);
    _services.publisher.Override(options.remote);
    _services.runtime.SetReachable(!options.offline);
    // One offset moves the device's clock and the time stamps of the local runtime server alike.
    if (options.date) DeviceClock::Advance(*options.date - DateTime::UtcNow());
    if (options.gameServerPort > 0) _services.settings.gameServer.port = options.gameServerPort;

    TrelkitApp::Initialize();
    // Without a first scene the services are still initialized, but nothing is loaded.
    if (options.firstScene.empty()) return;
    if (!Assets::Exists(options.firstScene)) throw std::runtime_error("there is no scene " + options.firstScene);
    Scenes::Load(options.firstScene);
}

Application::~Application() {
    // `_services` is a member and is destroyed only after this body, so both calls can still use
    // it.
    _services.runtime.Abandon();
    Engine::Shutdown();
}
