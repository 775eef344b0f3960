#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_event.h"
#include "foundation/utilities/optional.h"
#include "shell/config/resource_type.h"

class DataNode;
class Fields;
class Reader;

/// An amount of a resource. In content: `[Wood, 10]`, or a map of the fields.
struct ResourceInfo {
    ResourceInfo() = default;
    ResourceInfo(ResourceType resourceType, int amount) : resourceType(resourceType), amount(amount) {}

    void Describe(Fields& fields);

    /// The inline icon that construction labels show in place of the resource's own.
    Optional<std::string> overrideSprite;
    ResourceType resourceType = ResourceType::None;
    int amount = 0;
};

/// What one construction stage or upgrade step requires.
struct ResourceCollection {
    void Describe(Fields& fields);

    std::vector<ResourceInfo> resources;
    SceneEvent<> onComplete;
    SceneEvent<> onCompleted;
};

/// An amount of a product. In content: `[ProductDataResourceWood, 2]`, or a map of the fields.
struct ProductInfo {
    void Describe(Fields& fields);

    std::string productKey;
    int amount = 0;
};

struct Products {
    void Describe(Fields& fields);

    std::vector<ProductInfo> products;
};

bool ReadValue(ResourceInfo& info, const DataNode& node, Reader& reader);
bool ReadValue(ProductInfo& info, const DataNode& node, Reader& reader);
