/*
 * Loads item records and item amounts, and turns the authored containers, which point at item
 * assets, into id-based DTOs. Create relies on the conversion operator for each container.
 * ResourceTypeOf reads the resource kind off an item through a checked cast.
 */
#include "refining/items/item_record.h"

#include "engine/data/fields.h"

namespace Qivra::Economy::Items {

REGISTER_BASE_ASSET(ItemRecord);
REGISTER_ASSET(Gatherables::ResourceItemRecord, ItemRecord);

void ItemRecord::Describe(Fields& fields) {
    fields("title", title);
}

void Gatherables::ResourceItemRecord::Describe(Fields& fields) {
    ItemRecord::Describe(fields);
    fields("resourceType", resourceType);
    fields("productKey", productKey);
}

void ItemContainer::Describe(Fields& fields) {
    fields.Optional("item", item);
    fields("amount", amount).AtLeast(0);
}

// Entries are neither merged nor dropped: amounts 2 and 5 with multiplier 3 give 6 and 15, even if
// both name one item.
std::vector<ItemContainerDto> ItemContainer::Create(const std::vector<ItemContainer>& containers, int multiplier) {
    std::vector<ItemContainerDto> result;
    result.reserve(containers.size());
    for (const ItemContainer& container : containers) {
        ItemContainerDto dto(container);
        dto.amount *= multiplier;
        result.push_back(std::move(dto));
    }
    return result;
}

// An empty item becomes an id built from an empty name.
ItemContainer::operator ItemContainerDto() const {
    return {ItemId(item ? item->Name() : std::string()), amount};
}

std::string ItemContainer::ToString() const {
    return (item ? item->Name() : std::string()) + ": " + std::to_string(amount);
}

ResourceType ResourceTypeOf(const Asset<ItemRecord>& item) {
    const auto resourceItem = item.As<Gatherables::ResourceItemRecord>();
    return resourceItem ? resourceItem->resourceType : ResourceType::None;
}

}  // namespace Qivra::Economy::Items
