// The developer panel's process-wide switches.

#include <map>

#include "debug/debug_switches.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

/// `debug.NAME`: a switch by its field name, `debug.godModeEnabled`, `debug.ResourceDumpSpeed`; `debug.timeScale`.
std::string ReadSwitch(Session&, const std::string& name) {
    using S = DebugPanelSwitches;
    // Built at the first read and kept. It holds functions and not values, so that each read gives
    // the switch as it is now. A new switch needs its own line here, as names are not derived from
    // the fields. The time scale is the one entry that comes from the engine's clock.
    static const std::map<std::string, std::string (*)(), std::less<>> switches{
        {"isPanelOpened", [] { return ToText(S::isPanelOpened); }},
        {"godModeEnabled", [] { return ToText(S::godModeEnabled); }},
        {"worldUIDisabled", [] { return ToText(S::worldUIDisabled); }},
        {"instantConstruction", [] { return ToText(S::instantConstruction); }},
        {"autosaveEnabled", [] { return ToText(S::autosaveEnabled); }},
        {"fastForwardEnabled", [] { return ToText(S::fastForwardEnabled); }},
        {"fpsEnabled", [] { return ToText(S::fpsEnabled); }},
        {"timerLabelEnabled", [] { return ToText(S::timerLabelEnabled); }},
        {"progressInfoEnabled", [] { return ToText(S::progressInfoEnabled); }},
        {"debugLogEnabled", [] { return ToText(S::debugLogEnabled); }},
        {"totalException", [] { return ToText(S::totalException); }},
        {"PlayerSpeedMultiplier", [] { return ToText(S::PlayerSpeedMultiplier); }},
        {"ResourceDumpSpeed", [] { return ToText(S::ResourceDumpSpeed); }},
        {"timeScale", [] { return ToText(Time::Scale()); }},
    };
    // The name must match exactly, case included: "resourceDumpSpeed" is not found, and the probe
    // fails instead of giving a default.
    const auto found = switches.find(name);
    if (found == switches.end()) throw Failure("debug." + name + " is not a probe");
    return found->second();
}

// ReadSwitch gets what follows the dot, as in "godModeEnabled" for `debug.godModeEnabled`.
const RegisterProbe DEBUG("debug", ReadSwitch);

}  // namespace

}  // namespace Playtest
