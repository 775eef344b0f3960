// The device and the outside services.

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

// The name may contain folders: "shop/open" is written as open.png in a folder shop, which is
// created when it is missing.
void TakeScreenshot(Session& session, const Line& line) {
    const std::filesystem::path file = session.ShotsFolder() / (line.Text(0) + ".png");
    std::filesystem::create_directories(file.parent_path());
    if (!session.GetWindow().SaveScreenshot(file)) throw Failure("cannot write " + file.string());
}

void Turn(Session& session, const Line& line) {
    // Choice gives the position of the word in the list, so 0 is portrait.
    const bool portrait = line.Choice(0, {"portrait", "landscape"}) == 0;
    if (SaveManager::I) {
        // As the player does it, which also changes the camera's field of view.
        SaveManager::I->Settings()->SetLandscapeOrientation(!portrait);
        SaveManager::I->Settings()->SetupScreenOrientation();
    } else {
        // Without a save manager there are no settings to go through, so the screen is turned
        // directly.
        Screen::SetOrientation(portrait ? Screen::Orientation::Portrait : Screen::Orientation::LandscapeLeft);
    }
    session.Step(2);
}

// Moves the device's clock without running a frame; the game sees the new time when the script
// next steps it.
void MoveClock(Session&, const Line& line) {
    DeviceClock::Advance(TimeSpan::FromSeconds(line.Integer(0)));
}

void SwitchNetwork(Session& session, const Line& line) {
    // The result is not needed, as the word itself is compared below; the call is there to check
    // it.
    line.Choice(0, {"on", "off", "failing"});
    // Both switches are set for each word, so nothing of the former state remains. "failing"
    // leaves the network reachable but lets requests fail, while "off" makes it unreachable.
    session.Services().runtime.SetReachable(line.Text(0) != "off");
    session.Services().runtime.SetRequestsFail(line.Text(0) == "failing");
}

void ChooseAdEnding(Session& session, const Line& line) {
    using enum Platform::AdEnding;
    // The order must match the words given to Choice below, because the position of the word is
    // the index here: "none" is 2 and gives None.
    constexpr std::array ENDINGS{Finish, Close, None, Card};
    const Platform::AdEnding ending = ENDINGS[line.Choice(0, {"finish", "close", "none", "card"})];
    session.Services().advertisements.SetEnding(ending);
    // Set each time, so that choosing another ending after "card" turns the cards off again.
    session.Services().publisher.SetShowsCards(ending == Card);
}

/// No frame runs meanwhile, as on a phone.
void GoToBackground(Session& session, const Line& line) {
    // Focus goes before the pause and returns after it. The clock moves in between, so the time
    // away has already passed when the game resumes, and the single step at the end is the first
    // frame to see it.
    Engine::SetFocused(false);
    Engine::SetPaused(true);
    DeviceClock::Advance(TimeSpan::FromSeconds(line.Number(0)));
    Engine::SetPaused(false);
    Engine::SetFocused(true);
    session.Step();
}

/// Loads of content wait until released, as on a slow phone.
void HoldAssetLoads(Session& session, const Line& line) {
    // "hold" is position 0 and starts the holding; "release" ends it. The step gives the game a
    // frame in the new state.
    Assets::HoldLoads(line.Choice(0, {"hold", "release"}) == 0);
    session.Step();
}

/// "T", "LeftShift", "Equals"; a lone digit is that digit's key.
Key KeyNamed(const std::string& name) {
    // Adds the digit to the code of Digit0, which relies on the digit keys following each other in
    // the enumeration: "7" is Digit0 + 7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + name[0] - '0');
    if (const std::optional<Key> key = ParseEnum<Key>(name, true)) return *key;
    throw Failure("no key " + name);
}

/// The modifiers go down first and come up last, each a frame apart from the key, as fingers do it.
void PressKey(Session& session, const Line& line) {
    // The key itself is first and its modifiers follow, in the order of the command. At least one
    // key is needed, as the code below takes the front.
    std::vector<Key> keys;
    for (std::size_t argument = 0; argument < line.ArgumentCount(); ++argument)
        keys.push_back(KeyNamed(line.Text(argument)));
    // Runs backwards and stops short of the key: "T LeftShift LeftAlt" presses LeftAlt, then
    // LeftShift. The release below runs forwards, so the modifier pressed last comes up first.
    for (auto modifier = keys.rbegin(); modifier + 1 != keys.rend(); ++modifier) InputFeed::KeyDown(*modifier);
    // Without modifiers there is nothing to wait for, and the press takes two frames instead of
    // three.
    if (keys.size() > 1) session.Step();
    InputFeed::KeyDown(keys.front());
    session.Step();
    InputFeed::KeyUp(keys.front());
    for (auto modifier = keys.begin() + 1; modifier != keys.end(); ++modifier) InputFeed::KeyUp(*modifier);
    session.Step();
}

std::string CountAdvertisements(Session& session, const std::string& placement) {
    const std::vector<std::string>& shown = session.Services().advertisements.Shown();
    // Without a placement all advertisements shown are counted, else those of that placement.
    return ToText(placement.empty() ? std::ssize(shown) : std::ranges::count(shown, placement));
}

const RegisterCommand SCREENSHOT("screenshot NAME", TakeScreenshot);
const RegisterCommand ORIENTATION("orientation portrait|landscape", Turn);
const RegisterCommand CLOCK("clock +S", MoveClock);
const RegisterCommand NETWORK("network on|off|failing", SwitchNetwork);
const RegisterCommand ADS("ads finish|close|none|card", ChooseAdEnding);
const RegisterCommand BACKGROUND("background S", GoToBackground);
const RegisterCommand ASSETS("assets hold|release", HoldAssetLoads);
const RegisterCommand KEY("key KEY [MODIFIER...]", PressKey);

const RegisterProbe ADS_SHOWN("ads", CountAdvertisements);
// How often an event was sent; `report` below gives the last one instead of a number.
const RegisterProbe ANALYTICS("analytics", [](Session& session, const std::string& event) {
    return ToText(session.Services().analytics.Count(event));
});
const RegisterProbe REPORT("report", [](Session& session, const std::string& event) {
    return session.Services().analytics.Last(event);
});
const RegisterProbe PREFERENCE("preference", [](Session& session, const std::string& key) {
    return session.Services().preferences.GetString(key);
});
const RegisterProbe SOUND("sound", [](Session&, const std::string& name) { return ToText(Audio::PlayCount(name)); });
const RegisterProbe VIBRATIONS("vibrations", [](Session& session, const std::string&) {
    return ToText(session.Services().vibrator.Count());
});
const RegisterProbe TIME("time", [](Session&, const std::string&) {
    return DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss");
});

}  // namespace

}  // namespace Playtest
