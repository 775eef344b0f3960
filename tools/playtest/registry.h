#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/script.h"

class DataNode;

namespace Playtest {

class Session;

/// Something a script can do. It reports trouble by throwing a `Failure`.
struct Command {
    static const Command* Find(std::string_view name);
    static const std::map<std::string, Command, std::less<>>& All();

    /// Whether a line has as many arguments as the usage asks for.
    bool Accepts(const Line& line) const;

    /// The name, then a word for each argument; those in brackets may be left out, and "..." allows more.
    std::string usage;
    std::function<void(Session&, const Line&)> run;
};

/// Something a script can ask. For `resource.Wood` the probe `resource` is handed "Wood".
using Probe = std::function<std::string(Session&, const std::string& argument)>;

/// Fails for an unknown probe.
std::string ReadProbe(Session& session, std::string_view expression);

/// A value as a probe answers it: a text as it is, all else as JSON.
std::string ProbeText(const DataNode& value);

/// One step of a path into stored data: a map's key; in a list a position, "count", or "key:value" for the first entry
/// that has that value. None when there is no such member.
std::optional<DataNode> ProbeStep(const DataNode& node, const std::string& step);

/// A feature adds its commands and probes from a file of its own under `game/`:
///
///     const RegisterCommand GIVE("give KIND N", Give);
///     const RegisterProbe TICKETS("tickets", [](Session&, const std::string&) { return ToText(Tickets()); });
struct RegisterCommand {
    RegisterCommand(std::string usage, std::function<void(Session&, const Line&)> run);
};

struct RegisterProbe {
    RegisterProbe(std::string name, Probe probe);
};

}  // namespace Playtest
