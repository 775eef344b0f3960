/*
 * Builds the final tree of a content document: what it inherits through `use` is expanded first,
 * then the node's own keys are laid over that. `ExpandNode` drives this: `Inherit` fills in the
 * used document and expands it one level deeper, and `Overlay` applies `without`, the plain keys
 * and `set` in that order, coming back to `ExpandNode` for children that are new. The templates
 * take a node either as a const reference, whose parts are copied, or as a temporary, whose parts
 * are moved out. A fault is reported and the expansion goes on with what it has.
 */
#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/assets/content.h"
#include "engine/assets/parameters.h"

namespace Content {
namespace {

// Depth counts the `use` links followed, not the nesting of children. The outermost node is at 0,
// so links at depths 0 to 48 are followed and one at 49 is reported, which ends a document that
// uses itself.
constexpr int DEEPEST_USE = 48;

/// A part of the node `Node` being expanded: moved out of a node that is expanded as a temporary (a used document
/// with its parameters filled in, made for this expansion alone), read from one that stays (a document as written).
template <class Node, class Part>
decltype(auto) PartOf(Part& part) {
    if constexpr (std::is_lvalue_reference_v<Node>) {
        return std::as_const(part);
    } else {
        return std::move(part);
    }
}

template <class Node>
DataNode ExpandNode(Node&& node, int depth);

/// `DataNode::Merge`, moving the values of `over` in place of copying them.
void Merge(DataNode& base, DataNode&& over) {
    if (!base.IsMap() || !over.IsMap()) {
        base = std::move(over);
        return;
    }
    if (over.location.file) base.location = over.location;
    for (auto& [key, value] : over.Entries()) Merge(base.At(key), std::move(value));
}

void Merge(DataNode& base, const DataNode& over) {
    base.Merge(over);
}

bool IsDirective(std::string_view key) {
    return key == "use" || key == "with" || key == "set" || key == "without" || key == "address" || key == "abstract";
}

/// A document with its parameters filled in: the given ones over its own defaults.
DataNode WithParameters(const DataNode& document, const DataNode& given) {
    DataNode filled = document;
    // Taken out before the substitution, so that the defaults are not rewritten themselves and no
    // `params` key reaches the expanded node.
    DataNode parameters = filled.Take("params").value_or(DataNode());
    for (const auto& [name, value] : given.Entries()) {
        if (!parameters.Has(name)) ReportError(value.location, "the used document has no parameter '" + name + "'");
        parameters.Set(name, value);
    }
    if (parameters.IsMap()) SubstituteParameters(filled, parameters);
    return filled;
}

DataNode Inherit(const DataNode& node, int depth) {
    const DataNode& address = node["use"];
    const DataNode* used = Find(address.Text());
    if (!used || depth > DEEPEST_USE) {
        ReportError(address.location, (used ? "endless use of '" : "unknown address '") + address.Text() + "'");
        return DataNode::Map();
    }
    // With nothing to fill in, the used document is read where it lies. Otherwise the filled copy
    // goes on as a temporary, so its values can be moved.
    if (!used->Has("params") && !node.Has("with")) return ExpandNode(*used, depth + 1);
    return ExpandNode(WithParameters(*used, node["with"]), depth + 1);
}

struct Descendant {
    DataNode* parent = nullptr;
    DataNode* node = nullptr;
};

/// Finds nodes in data as `SceneObject::Find` finds objects.
Descendant FindDescendant(DataNode& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<DataNode*> open{&root};
    // Breadth first, so the nearest match wins. The loop goes by index because `open` grows while
    // it runs. For `a/b`, `b` may lie at any depth below an `a`, and an `a` without one does not
    // end the search.
    for (std::size_t i = 0; i < open.size(); ++i) {
        DataNode* children = open[i]->Find("children");
        if (!children) continue;
        for (DataNode& child : children->Items()) {
            open.push_back(&child);
            if (child["name"].Text() != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return {open[i], &child};
            if (const Descendant found = FindDescendant(child, path.substr(slash + 1)); found.node) return found;
        }
    }
    return {};
}

void Drop(DataNode& base, const DataNode& name) {
    // A key of the node itself goes before a descendant of the same name.
    if (base.Take(name.Text())) return;
    const auto [parent, node] = FindDescendant(base, name.Text());
    if (!node) return ReportError(name.location, "there is no '" + name.Text() + "' to go without");
    auto& siblings = parent->At("children").Items();
    siblings.erase(siblings.begin() + (node - siblings.data()));
}

template <class Node>
void Overlay(DataNode& base, Node&& over, int depth);

/// Overrides an inherited node; one that uses a document of its own replaces it.
template <class Node>
void Override(DataNode& inherited, Node&& over, int depth) {
    if (!over.Has("use")) {
        if (over.Has("with")) ReportError(over.location, "'with' needs its 'use'");
        return Overlay(inherited, std::forward<Node>(over), depth);
    }
    // Copied before the assignment overwrites it, and set again afterwards, so the replacement
    // keeps the name by which it was matched.
    const DataNode name = inherited["name"];
    inherited = ExpandNode(std::forward<Node>(over), depth);
    inherited.Set("name", name);
}

template <class Node>
void OverlayChildren(DataNode& children, Node&& over, int depth) {
    // Counted before anything is appended, so only inherited children can be matched: two new
    // children of one name both stay. `first` is fetched anew each time round because an append
    // may move the items.
    const std::size_t inherited = children.Items().size();
    for (auto& child : over.Items()) {
        const auto first = children.Items().begin();
        const auto same = std::find_if(first, first + inherited, [&](const DataNode& other) {
            return child.Has("name") && other["name"] == child["name"];
        });
        if (same != first + inherited) {
            Override(*same, PartOf<Node>(child), depth);
        } else {
            children.Append(ExpandNode(PartOf<Node>(child), depth));
        }
    }
}

template <class Node>
void Overlay(DataNode& base, Node&& over, int depth) {
    if (over.location.file) base.location = over.location;
    // Runs before the node's own children are added, so it drops inherited ones only; `set` runs
    // last and so reaches the added ones too.
    if (over["without"].IsScalar()) Drop(base, over["without"]);
    for (const DataNode& name : over["without"].Items()) Drop(base, name);

    // The directives, `set` among them, are read and never moved.
    for (auto& [key, value] : over.Entries()) {
        if (IsDirective(key)) continue;
        if (key == "children" && value.IsList()) {
            OverlayChildren(base.At(key), PartOf<Node>(value), depth);
        } else if (!value.IsNull() || !base[key].IsMap()) {
            Merge(base.At(key), PartOf<Node>(value));
        }
    }

    for (const auto& [path, overrides] : over["set"].Entries()) {
        if (DataNode* node = FindDescendant(base, path).node) {
            Override(*node, overrides, depth);
        } else {
            ReportError(overrides.location, "there is no node '" + path + "' to set");
        }
    }
}

template <class Node>
DataNode ExpandNode(Node&& node, int depth) {
    if (!node.IsMap()) return DataNode(std::forward<Node>(node));
    DataNode expanded = node.Has("use") ? Inherit(node, depth) : DataNode::Map();
    Overlay(expanded, std::forward<Node>(node), depth);
    return expanded;
}

}  // namespace

DataNode Expand(const DataNode& node) {
    return node.Has("params") ? ExpandNode(WithParameters(node, {}), 0) : ExpandNode(node, 0);
}

}  // namespace Content
