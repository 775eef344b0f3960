/*
 * Turns a document of nodes into a detached tree of objects, in two passes over one expanded copy
 * of the data. `CreateObjects` goes down the tree: for each node it applies the rewrites, makes
 * the object and its components, links it and descends, while `_nodes` records which data belongs
 * to which component. `ReadFields` then runs over that list with a finder for the whole tree, so a
 * field may name a node that comes later. The list points into the data, so the expanded copy must
 * outlive both passes. The shorthands come from process-wide tables that the `NodeShorthand`
 * constructors fill.
 */
#include "engine/scene/node_builder.h"

#include <cctype>
#include <map>

#include "engine/assets/content.h"
#include "engine/core/immortal.h"
#include "engine/data/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/node_finder.h"
#include "engine/scene/scene_graph.h"

namespace {

struct Shorthands {
    std::map<std::string, NodeShorthand::Rewrite, std::less<>> rewrites;
    std::map<std::string, NodeShorthand::Build, std::less<>> builds;
};

// The cast matters: `std::isupper` is undefined for a negative `char`, which a byte beyond ASCII
// can be.
bool NamesComponent(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

// Keys of rewrites are not accepted here, since `ApplyRewrites` has already taken them out of the
// node when `ApplyBuilds` asks.
bool IsNodeKey(std::string_view key) {
    for (std::string_view own : {"name", "active", "tag", "layer", "position", "rotation", "scale", "children"}) {
        if (key == own) return true;
    }
    return NamesComponent(key) || ProcessWide<Shorthands>().builds.contains(key);
}

/// Makes a tree in two passes, so that any field can name any node: first all objects, then all fields.
class TreeBuilder {
public:
    SceneObject& CreateObjects(DataNode& node, std::string_view defaultName, Transform* parent) {
        if (!node.IsMap()) _reader.Expected(node, "a node");
        ApplyRewrites(node);
        SceneObject& object = SceneGraph::CreateDetached(std::string(defaultName));
        ReadIdentity(object, node, parent);
        // From here on the node's entries must stay in place, because the components are kept with
        // pointers to their data. This is why the rewrites, which add entries, run first.
        _nodes.push_back({&object, &node, CreateComponents(object, node)});
        SceneGraph::Link(object, parent, nullptr);

        if (DataNode* children = node.Find("children")) {
            for (DataNode& child : children->Items()) CreateObjects(child, "node", object.GetTransform().Get());
        }
        // Runs after the recursion, so the builds of children come before those of their parent.
        ApplyBuilds(object, node);
        return object;
    }

    void ReadFields(SceneObject& root) {
        NodeFinder finder(root);
        _reader.finder = &finder;
        for (const Node& node : _nodes) {
            _reader.scope = node.object;
            for (const auto& [component, data] : node.components) {
                // The handle is absent if a build or the hook of a component read earlier has
                // destroyed this one.
                if (component) ReadComponent(*component, *data);
            }
            // Comes after the components, so that a `position` on the node itself wins over one in
            // the data of its transform.
            ReadPose(*node.object->GetTransform(), *node.data);
        }
        // The finder is local to this method, so the reader must not keep its address.
        _reader.finder = nullptr;
    }

private:
    using Components = std::vector<std::pair<Ref<Component>, DataNode*>>;

    struct Node {
        SceneObject* object;
        const DataNode* data;
        Components components;
    };

    /// A rewrite may add further shorthands.
    void ApplyRewrites(DataNode& node) {
        const auto& rewrites = ProcessWide<Shorthands>().rewrites;
        for (std::size_t i = 0; i < node.Entries().size();) {
            const auto rewrite = rewrites.find(node.Entries()[i].key);
            if (rewrite == rewrites.end()) {
                ++i;
                continue;
            }
            // The value is taken out before the call, so the scan does not meet it again. A
            // rewrite that puts its own key back would make this loop endless.
            rewrite->second(*node.Take(rewrite->first), node);
            // The rewrite may have put new keys before this place, so the scan starts over.
            i = 0;
        }
    }

    void ApplyBuilds(SceneObject& object, const DataNode& node) {
        const auto& builds = ProcessWide<Shorthands>().builds;
        // `ReadFields` has not set its finder yet, so a reference read by a build is searched
        // outward from this object, among the nodes linked so far.
        _reader.scope = &object;
        for (const auto& [key, value] : node.Entries()) {
            if (!IsNodeKey(key)) _reader.Fail(value, "unknown key '" + key + "' on the node '" + object.Name() + "'");
            if (const auto build = builds.find(key); build != builds.end()) build->second(value, object, _reader);
        }
    }

    void ReadIdentity(SceneObject& object, const DataNode& node, Transform* parent) {
        object.SetName(Read(node["name"], object.Name()));
        object.SetTag(Read(node["tag"], object.Tag()));
        object.SetActive(Read(node["active"], true));
        // The layer is inherited from the parent, which is passed in because the object is not
        // linked yet. A root starts at 0.
        int layer = parent ? parent->GetObject()->Layer() : 0;
        if (!node["layer"].IsNull()) Layers::Read(layer, node["layer"], _reader);
        object.SetLayer(layer);
    }

    Components CreateComponents(SceneObject& object, DataNode& node) {
        Components components;
        for (auto& [key, data] : node.Entries()) {
            if (!NamesComponent(key)) continue;
            // What follows a '#' only keeps keys apart: "Sound#2" looks up "Sound". Without one,
            // `find` gives `npos` and the whole key is the name.
            const RegisteredType* type = TypeRegistry::Find(std::string_view(key).substr(0, key.find('#')));
            if (!type || type->kind != RegisteredType::Kind::Component) {
                _reader.Fail(data, "unknown or ambiguous component '" + key + "'");
                continue;
            }
            type->usedByContent = true;
            Component* component =
                object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(type->create().release())));
            // The transform is read first, as other components may measure it.
            components.emplace(object.GetTransform() == component ? components.begin() : components.end(), component,
                               &data);
        }
        return components;
    }

    void ReadComponent(Component& component, DataNode& data) {
        // The key sets the component's own flag unless the class has a field of that name. It is
        // taken out so that `ReadRecord` does not meet a key without a field.
        if (data.Has("enabled") && !FindField(component, "enabled")) {
            component.SetEnabled(Read(*data.Take("enabled"), true));
        }
        ReadRecord(component, data, _reader);
        Guarded(data.location.ToString(), [&] { component.OnFieldsChanged(); });
    }

    void ReadPose(Transform& transform, const DataNode& node) {
        if (node.Has("position")) transform.SetLocalPosition(Read(node["position"], transform.LocalPosition()));
        if (node.Has("rotation")) transform.SetLocalRotation(Read(node["rotation"], transform.LocalRotation()));
        if (node.Has("scale")) transform.SetLocalScale(Read(node["scale"], transform.LocalScale()));
    }

    template <class T>
    T Read(const DataNode& data, T value) {
        // Null, as for an absent key, leaves the value that was passed in.
        if (!data.IsNull()) ReadData(value, data, _reader);
        return value;
    }

    Reader _reader;
    std::vector<Node> _nodes;
};

}  // namespace

NodeShorthand::NodeShorthand(std::string_view key, Rewrite rewrite) {
    // `emplace` keeps the first function given for a key and ignores later ones.
    ProcessWide<Shorthands>().rewrites.emplace(key, rewrite);
}

NodeShorthand::NodeShorthand(std::string_view key, Build build) {
    ProcessWide<Shorthands>().builds.emplace(key, build);
}

void NodeShorthand::AddDefaults(DataNode& node, std::string_view component, DataNode fields) {
    DataNode& own = node.At(component);
    if (!fields.location.file) fields.location = node.location;
    // Merges the node's fields over the defaults: defaults {a: 1, b: 2} with own {a: 5} give {a:
    // 5, b: 2}.
    if (!own.IsNull()) fields.Merge(own);
    own = std::move(fields);
}

Ref<SceneObject> BuildTemplate(const DataNode& document, std::string_view defaultName,
                               const std::function<void(Ref<SceneObject>)>& onCreated) {
    DataNode expanded = Content::Expand(document);
    TreeBuilder builder;
    // The default name is the part after the last slash: "props/crate" gives "crate". Without a
    // slash, `npos + 1` wraps to 0 and the name stays whole.
    SceneObject& root = builder.CreateObjects(expanded, defaultName.substr(defaultName.rfind('/') + 1), nullptr);
    if (onCreated) onCreated(&root);
    builder.ReadFields(root);
    return &root;
}
