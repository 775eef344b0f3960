// The save records: what they hold, and gifts into them.

#include "engine/data/data_node.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

// Having the hub is not enough: until its game record exists too, this throws, so callers can use
// the result without checks of their own.
SaveManager& Saves() {
    if (!SaveManager::I || !SaveManager::I->Game()) throw Failure("the saves are not loaded yet");
    return *SaveManager::I;
}

ResourceType ResourceNamed(std::string_view name) {
    const std::optional<ResourceType> type = ParseEnum<ResourceType>(name, true);
    if (!type) throw Failure(Format("'{0}' is no resource", name));
    return *type;
}

void Give(Session& session, const Line& line) {
    // Tickets are held by the game record and not among the resources, so the word is caught here,
    // in any letter case, before ResourceNamed could reject it.
    if (EqualsIgnoreCase(line.Text(0), "tickets")) {
        Saves().Game()->AddTickets(line.Integer(1), true);
    } else {
        Saves().Resources()->AddResource(ResourceNamed(line.Text(0)), line.Integer(1), true, true, true);
    }
    session.Step();
}

// Parses the record's snapshot, so a probe sees the keys as they are stored. Either the class name
// or the file name selects a record, and the first match wins.
DataNode StoredForm(std::string_view name) {
    for (SaveBase* record : Saves().Records()) {
        const SaveFormat& format = record->GetFormat();
        if (format.className == name || format.fileName == name) return *ParseJson(record->Snapshot());
    }
    throw Failure(Format("no record '{0}' is loaded", name));
}

/// "GameSave.tm.0.id": a record, then stored keys and list positions; "length" counts a list.
std::string ReadSave(Session&, const std::string& path) {
    const std::vector<std::string> steps = Split(path, '.');
    const DataNode record = StoredForm(steps.front());
    // Points into `record`, which therefore has to outlive the walk.
    const DataNode* value = &record;
    for (const std::string& step : std::span(steps).subspan(1)) {
        if (value->IsList() && step == "length") return ToText(value->Items().size());
        // A step that is no number becomes -1, which wraps to the largest size_t and fails the
        // range test, so it is looked up as a key. In "GameSave.tm.0.id", `0` picks the first item
        // of `tm`, while `tm` and `id` are keys.
        const auto index = static_cast<std::size_t>(ParseInt(step).value_or(-1));
        value = index < value->Items().size() ? &value->Items()[index] : value->Find(step);
        if (!value) throw Failure(Format("nothing is stored under '{0}'", step));
    }
    return ProbeText(*value);
}

std::string ReadHash(Session&, const std::string&) {
    std::string state;
    // Saves() would throw here before loading is done; the test lets the hash cover the scene
    // alone until then.
    if (SaveManager::I && SaveManager::I->Game()) {
        for (SaveBase* record : Saves().Records()) state += record->Snapshot();
    }
    // The order of the nodes counts as well as their values, since everything is joined into one
    // string before hashing.
    for (const Ref<SceneObject>& node : AllNodes()) {
        const Vector3 position = node->GetTransform()->Position();
        const Quaternion rotation = node->GetTransform()->Rotation();
        state += fmt::format("{} {} {} {} {} {} {} {};", node->IsActive(), position.x, position.y, position.z,
                             rotation.x, rotation.y, rotation.z, rotation.w);
    }
    // std::hash promises equal results only within one run of a program, so compare hashes taken
    // in the same run.
    return fmt::format("{:016x}", std::hash<std::string>{}(state));
}

const RegisterCommand GIVE("give KIND N", Give);

const RegisterProbe SAVE("save", ReadSave);
const RegisterProbe HASH("hash", ReadHash);
const RegisterProbe RESOURCE("resource", [](Session&, const std::string& kind) {
    return ToText(Saves().Resources()->GetResourceAmount(ResourceNamed(kind)));
});
const RegisterProbe TICKETS("tickets",
                            [](Session&, const std::string&) { return ToText(Saves().Game()->RewardTickets()); });

}  // namespace

}  // namespace Playtest
