#pragma once

#include <string_view>

#include "engine/data/data_node.h"
#include "engine/scene/scene_object.h"

class Reader;

/// A lower-case key that a module adds to the notation of nodes, such as `model:` or `text:`. Define one as a static
/// constant. Overrides have been merged into the key's value by the time either form sees it.
struct NodeShorthand {
    /// Rewrites the node's data into components and children. Write through `AddDefaults`.
    using Rewrite = void (*)(const DataNode& value, DataNode& node);
    /// Works on the new, not yet live object: after its components and children exist, before their fields are read.
    using Build = void (*)(const DataNode& value, SceneObject& object, Reader& reader);

    NodeShorthand(std::string_view key, Rewrite rewrite);
    NodeShorthand(std::string_view key, Build build);

    /// Gives a node a component with these fields; fields that the node itself gives to that component win.
    static void AddDefaults(DataNode& node, std::string_view component, DataNode fields);
};

/// Builds the objects of a document as a template: whole, readable and not live. `onCreated` gets the root before any
/// field is read, so that templates can refer to each other in cycles. Errors are logged with their place.
Ref<SceneObject> BuildTemplate(const DataNode& document, std::string_view defaultName,
                               const std::function<void(Ref<SceneObject>)>& onCreated = {});
