/*
 * Resolves a reference by the first segment of its path: "self" and "parent" start from the
 * reader's scope, a name that is unique in the indexed tree leads straight to its node, and a
 * repeated name is searched for outward from the scope, through one ancestor after another.
 */
#include "engine/scene/node_finder.h"

#include "engine/data/reader.h"
#include "engine/scene/scene_graph.h"

namespace {

SceneObject* ParentOf(const SceneObject& object) {
    const Ref<Transform> parent = object.GetTransform()->Parent();
    return parent ? parent->GetObject().Get() : nullptr;
}

SceneObject* Below(SceneObject* start, std::string_view rest) {
    return !start || rest.empty() ? start : start->Find(rest).Get();
}

}  // namespace

NodeFinder::NodeFinder(SceneObject& root) {
    for (SceneObject* object : SceneGraph::Subtree(root)) {
        // The keys are views of the objects' names, so the index must not be used after a rename.
        const auto [entry, added] = _nodes.emplace(object->Name(), object);
        if (!added) entry->second = nullptr;
    }
}

SceneObject* NodeFinder::Only(std::string_view name) const {
    const auto entry = _nodes.find(name);
    return entry != _nodes.end() ? entry->second : nullptr;
}

SceneObject* FindNode(const Reader& reader, std::string_view path) {
    SceneObject* scope = reader.scope.Get();
    if (!scope || path.empty()) return nullptr;
    const std::string_view first = path.substr(0, path.find('/'));
    // Clamped for a path without a slash: "a/b" leaves "b", while "a" leaves nothing, for which
    // `Below` returns its start.
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
    if (first == "self") return Below(scope, rest);
    if (first == "parent") return Below(ParentOf(*scope), rest);

    if (reader.finder) {
        if (!reader.finder->Has(first)) return nullptr;
        if (SceneObject* only = reader.finder->Only(first)) return Below(only, rest);
    }
    for (SceneObject* around = scope; around; around = ParentOf(*around)) {
        if (SceneObject* found = around->Find(path).Get()) return found;
        if (SceneObject* found = around->Name() == first ? Below(around, rest) : nullptr) return found;
    }
    return nullptr;
}
