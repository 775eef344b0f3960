/*
 * Keeps the commands and probes that scripts call by name. RegisterCommand and RegisterProbe
 * constants at namespace scope fill the two maps while the program starts; Command::Find and
 * ReadProbe look names up afterwards. A command's usage text also yields its name and the word
 * counts it allows.
 */
#include "playtest/registry.h"

#include <ranges>

#include "engine/core/text.h"
#include "engine/data/data_node.h"

namespace Playtest {

namespace {

std::map<std::string, Command, std::less<>>& Commands() {
    // Built on the first call, so that a registering constant of another source file finds the map
    // ready, whatever the order of start-up.
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

std::map<std::string, Probe, std::less<>>& Probes() {
    static std::map<std::string, Probe, std::less<>> probes;
    return probes;
}

}  // namespace

const Command* Command::Find(std::string_view name) {
    const auto found = Commands().find(name);
    return found == Commands().end() ? nullptr : &found->second;
}

const std::map<std::string, Command, std::less<>>& Command::All() {
    return Commands();
}

bool Command::Accepts(const Line& line) const {
    // "walk-to NODE [REACH]" allows 2 to 3 words, the command's name included; without a bracket
    // both counts are equal.
    const std::size_t fewest = SplitWords(usage.substr(0, usage.find('['))).size();
    const std::size_t most = SplitWords(usage).size();
    return line.words.size() >= fewest && (line.words.size() <= most || ContainsText(usage, "..."));
}

std::string ReadProbe(Session& session, std::string_view expression) {
    const std::size_t dot = expression.find('.');
    const auto found = Probes().find(expression.substr(0, dot));
    if (found == Probes().end()) {
        throw Failure(Format("there is no probe '{0}', only {1}", expression, Join(", ", std::views::keys(Probes()))));
    }
    return found->second(session, std::string(dot == expression.npos ? "" : expression.substr(dot + 1)));
}

std::string ProbeText(const DataNode& value) {
    return value.IsString() ? value.Text() : WriteJson(value);
}

// A key of the node comes first; then, for lists, "count", an index, and KEY:VALUE for the first
// item that matches. An index past the end falls through to that test and, having no colon, ends
// as absent.
std::optional<DataNode> ProbeStep(const DataNode& node, const std::string& step) {
    if (const DataNode* value = node.Find(step)) return *value;
    if (!node.IsList()) return std::nullopt;
    const std::vector<DataNode>& items = node.Items();
    if (step == "count") return DataNode(static_cast<int>(items.size()));
    if (const auto index = ParseInt(step); index && *index >= 0 && *index < std::ssize(items)) return items[*index];
    const std::vector<std::string> test = Split(step, ':');
    for (const DataNode& item : items) {
        if (test.size() == 2 && item[test[0]] == DataNode::Scalar(test[1])) return item;
    }
    return std::nullopt;
}

RegisterCommand::RegisterCommand(std::string usage, std::function<void(Session&, const Line&)> run) {
    // The name is copied out before usage is moved from. On a duplicate name, emplace leaves the
    // earlier command in place.
    std::string name = usage.substr(0, usage.find(' '));
    Commands().emplace(std::move(name), Command{std::move(usage), std::move(run)});
}

RegisterProbe::RegisterProbe(std::string name, Probe probe) {
    Probes().emplace(std::move(name), std::move(probe));
}

}  // namespace Playtest
