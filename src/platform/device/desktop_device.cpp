/*
 * Plays the phone for the game on a desktop, with SDL, the environment and `/proc` as its sources.
 * The static functions supply default folders and facts, which a caller may hand to the
 * constructor; the methods then answer from those members or ask the system at each call.
 * Clipboard and links reach the real desktop only while SDL runs a visible video driver, and
 * otherwise stay in members.
 */
#include "platform/device/desktop_device.h"

#include <unistd.h>

#include <fstream>

#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

/// A desktop can do all that the game asks of a recent phone.
constexpr int API_LEVEL = 33;
constexpr float BYTES_PER_MEGABYTE = 1024 * 1024;

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first variable that is set decides, even when its locale is unknown: an unrecognised
// `LC_ALL` gives English though `LANG` may name a known language.
TrelkitLanguage LanguageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (Environment(variable).empty()) continue;
        const TrelkitLanguage language = LanguageOfLocale(Environment(variable));
        return language == TrelkitLanguage::Unknown ? TrelkitLanguage::English : language;
    }
    return TrelkitLanguage::English;
}

/// Drawing for a screenshot starts the video system too, but on a driver that nobody sees.
bool HasDesktop() {
    // Null until SDL's video system has started, which counts as no desktop.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

bool IsSafeLink(std::string_view address) {
    const bool known =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    // The character is taken as unsigned so that UTF-8 bytes above 127 do not compare as negative
    // and get refused as control characters.
    return known && std::ranges::none_of(address, [](unsigned char character) { return character < ' '; });
}

/// The user's data directory.
fs::path UserDataDirectory() {
    const fs::path chosen = Environment("XDG_DATA_HOME");
    // An unset, empty or relative `XDG_DATA_HOME` is ignored in favour of the home directory.
    return chosen.is_absolute() ? chosen : fs::path(Environment("HOME")) / ".local/share";
}

}  // namespace

fs::path DesktopDevice::DefaultDataFolder() {
    return UserDataDirectory() / "oravine";
}

fs::path DesktopDevice::DefaultUserFolder() {
    return UserDataDirectory() / "oravine-user";
}

DeviceFacts DesktopDevice::MachineFacts() {
    DeviceFacts facts = SimulatedFacts();
    // SDL answers in megabytes, so 16384 here gives 4096 for graphics below.
    facts.systemMemoryMegabytes = SDL_GetSystemRAM();
    // OpenGL ES does not tell; this is what graphics that share the main memory commonly get.
    facts.graphicsMemoryMegabytes = facts.systemMemoryMegabytes / 4;
    facts.systemLanguage = LanguageOfEnvironment();
    return facts;
}

DeviceFacts DesktopDevice::SimulatedFacts() {
    return {.model = "Desktop",
            .operatingSystem = fmt::format("{} / API-{} (desktop)", SDL_GetPlatform(), API_LEVEL),
            .apiLevel = API_LEVEL,
            .systemMemoryMegabytes = 8192,
            .graphicsMemoryMegabytes = 2048};
}

// Both paths are made absolute, so a later change of working directory does not move them.
// `create_directories` is true only when it made the folder, so an existing data folder keeps its
// permissions.
DesktopDevice::DesktopDevice(const fs::path& dataFolder, const fs::path& userFolder, DeviceFacts facts)
    : _dataFolder(fs::absolute(dataFolder)), _userFolder(fs::absolute(userFolder)), _facts(std::move(facts)) {
    // The data folder holds the saves and the cloud sign-in's secret: a new one is its owner's alone.
    if (fs::create_directories(_dataFolder))
        fs::permissions(_dataFolder, fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(_userFolder);
}

std::string DesktopDevice::GraphicsDeviceName() const {
    // The exchange empties the function before calling it, so it is asked once and later calls
    // return the stored name.
    if (_askGraphicsDeviceName) _facts.graphicsDeviceName = std::exchange(_askGraphicsDeviceName, nullptr)();
    return _facts.graphicsDeviceName;
}

float DesktopDevice::FreeStorageMegabytes() const {
    if (_simulatedFreeStorage) return *_simulatedFreeStorage;
    std::error_code error;
    const fs::space_info space = fs::space(_dataFolder, error);
    // A disk that cannot be queried counts as full.
    return error ? 0 : static_cast<float>(space.available) / BYTES_PER_MEGABYTE;
}

float DesktopDevice::UsedMemoryMegabytes() const {
    long totalPages = 0;
    long residentPages = 0;
    // The second number is the resident set in pages: 25600 pages of 4096 bytes are 100 megabytes.
    // If the read fails, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<float>(residentPages) * static_cast<float>(sysconf(_SC_PAGESIZE)) / BYTES_PER_MEGABYTE;
}

std::string DesktopDevice::Clipboard() const {
    if (!HasDesktop()) return _clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text) {
    // Kept even with a desktop, since SDL needs a null-terminated text and a view need not be one.
    _clipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(_clipboard.c_str());
}

void DesktopDevice::OpenLink(std::string_view address) {
    if (!IsSafeLink(address)) {
        Log::Warning("Refused to open '{}': it is no web or mail address", address);
        return;
    }
    // Recorded before opening, so the list also holds links that had no desktop or failed to open.
    const std::string& link = _openedLinks.emplace_back(address);
    if (HasDesktop() && SDL_OpenURL(link.c_str()) != 0) Log::Warning("Could not open {}: {}", link, SDL_GetError());
}

}  // namespace Platform
