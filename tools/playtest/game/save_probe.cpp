/*
 * Answers a `save` probe by picking the first loaded record with the given class name, turning it
 * into a data tree and following the remaining dot-separated steps down to the value returned as
 * text. A missing hub, record or step throws a Failure.
 */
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

DataNode Step(const DataNode& node, const std::string& step) {
    std::optional<DataNode> value = ProbeStep(node, step);
    if (!value) throw Failure(Format("there is no \"{0}\" in {1}", step, WriteJson(node)));
    return std::move(*value);
}

std::string ReadSave(Session&, const std::string& path) {
    const std::vector<std::string> steps = Split(path, '.');
    DataNode node = WriteRecord(FindRecord(steps.front()));
    // With a class name alone the loop never runs, so the whole record is what gets printed.
    for (std::size_t i = 1; i < steps.size(); ++i) node = Step(node, steps[i]);
    return ProbeText(node);
}

const RegisterProbe SAVE("save", ReadSave);

}  // namespace
}  // namespace Playtest
