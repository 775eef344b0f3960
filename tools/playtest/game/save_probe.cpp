#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/save_base.h"
#include "persistence/save_manager.h"
#include "playtest/registry.h"

namespace Playtest {
namespace {

/// The first record of a class, which for `LevelSave` is the current level's.
SaveBase& FindRecord(std::string_view className) {
    if (!SaveManager::I) throw Failure("there is no save hub");
    for (SaveBase* record : SaveManager::I->Records()) {
        if (record->GetFormat().className == className) return *record;
    }
    throw Failure(Format("no record {0} is loaded", className));
}

/// A map's key; in a list a position, "count", or "key:value" for the first entry that has that value.
DataNode Step(const DataNode& node, const std::string& step) {
    if (const DataNode* value = node.Find(step)) return *value;
    if (node.IsList()) {
        const std::vector<DataNode>& items = node.Items();
        if (step == "count") return static_cast<int>(items.size());
        if (const auto index = ParseInt(step); index && *index >= 0 && *index < std::ssize(items)) return items[*index];
        const std::vector<std::string> test = Split(step, ':');
        for (const DataNode& item : items) {
            if (test.size() == 2 && item[test[0]] == DataNode::Scalar(test[1])) return item;
        }
    }
    throw Failure(Format("there is no \"{0}\" in {1}", step, WriteJson(node)));
}

std::string ReadSave(Session&, const std::string& path) {
    const std::vector<std::string> steps = Split(path, '.');
    DataNode node = WriteRecord(FindRecord(steps.front()));
    for (std::size_t i = 1; i < steps.size(); ++i) node = Step(node, steps[i]);
    return ProbeText(node);
}

const RegisterProbe SAVE("save", ReadSave);

}  // namespace
}  // namespace Playtest
