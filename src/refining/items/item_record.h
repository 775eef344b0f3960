#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "shell/config/resource_type.h"
#include "shell/repositories/entity_id.h"

namespace Qivra::Economy::Items {

/// A unit of the recipe economy, named by its asset.
class ItemRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }

    void Describe(Fields& fields) override;

    std::string title = "Item";
};

struct ItemId : Core::EntityId<ItemId> {
    using EntityId::EntityId;
};

/// An amount of an item by id, as workspaces store it.
struct ItemContainerDto {
    ItemContainerDto() = default;
    ItemContainerDto(ItemId itemId, int amount) : itemId(std::move(itemId)), amount(amount) {}

    ItemId itemId;
    int amount = 0;
};

/// An amount of an item, as recipes give it.
struct ItemContainer {
    ItemContainer() = default;
    ItemContainer(Asset<ItemRecord> item, int amount) : item(std::move(item)), amount(amount) {}

    /// One per container, in order, with the amount times `multiplier`.
    static std::vector<ItemContainerDto> Create(const std::vector<ItemContainer>& containers, int multiplier);

    explicit operator ItemContainerDto() const;
    /// "Name: amount".
    std::string ToString() const;

    void Describe(Fields& fields);

    Asset<ItemRecord> item;  ///< May be empty.
    int amount = 0;
};

namespace Gatherables {

/// An item that stands for a kind of resource in the resource save.
class ResourceItemRecord : public ItemRecord {
public:
    void Describe(Fields& fields) override;

    ResourceType resourceType = ResourceType::None;
    std::string productKey;  ///< Of the product shown for it in labels.
};

}  // namespace Gatherables

/// The resource kind of an item, `None` for an empty or non-resource item.
ResourceType ResourceTypeOf(const Asset<ItemRecord>& item);

}  // namespace Qivra::Economy::Items
