/*
 * Builds a tree of data from parser events with a stack of open containers. A finished value or
 * container goes into the innermost one still open, or becomes the root when none is.
 */
#include "engine/data/tree_assembler.h"

#include <mutex>
#include <set>

#include "engine/core/immortal.h"

namespace {

struct FileNames {
    std::mutex mutex;
    std::set<std::string> names;
};

}  // namespace

const char* SourceLocation::Keep(std::string_view file) {
    if (file.empty()) return nullptr;
    FileNames& table = ProcessWide<FileNames>();
    const std::lock_guard lock(table.mutex);
    // A set never moves its elements, so the pointer stays good while other names are added, and
    // equal names share one pointer.
    return table.names.emplace(file).first->c_str();
}

TreeAssembler::TreeAssembler(std::string_view file) : _file(SourceLocation::Keep(file)) {}

bool TreeAssembler::Open(DataNode container, int line) {
    container.location = {_file, line};
    _open.push_back({std::move(container), std::nullopt});
    // The container is pushed even when the answer is false, as for the 129th level.
    return _open.size() <= DEEPEST;
}

const DataNode& TreeAssembler::Close() {
    // Taken off the stack before it is placed, so that `Place` sees its parent on top. Needs an
    // open container.
    DataNode container = std::move(_open.back().node);
    _open.pop_back();
    return Place(std::move(container));
}

const DataNode& TreeAssembler::Add(DataNode value, int line) {
    value.location = {_file, line};
    return Place(std::move(value));
}

const DataNode& TreeAssembler::Place(DataNode value) {
    if (_open.empty()) return _root = std::move(value);
    Container& parent = _open.back();
    if (parent.node.IsList()) return parent.node.Append(std::move(value));
    // Taking the key also clears it, which makes `ExpectsKey` true again for the next entry.
    return parent.node.Set(std::exchange(parent.key, std::nullopt).value_or(""), std::move(value));
}
