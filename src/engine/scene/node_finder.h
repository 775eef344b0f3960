#pragma once

#include <string_view>
#include <unordered_map>

class Reader;
class SceneObject;

/// An index of the names in a tree that is being read, so that far references do not search it all.
class NodeFinder {
public:
    explicit NodeFinder(SceneObject& root);

    bool Has(std::string_view name) const { return _nodes.contains(name); }
    /// The node with that name when there is exactly one.
    SceneObject* Only(std::string_view name) const;

private:
    std::unordered_map<std::string_view, SceneObject*> _nodes;  ///< Null for a name that several nodes have.
};

/// The node nearest to the reader's scope that a name, a path, "self" or "parent" stands for; null when none.
SceneObject* FindNode(const Reader& reader, std::string_view path);
