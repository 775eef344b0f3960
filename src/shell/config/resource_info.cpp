/*
 * Turns content data into resource and product amounts and names the fields of these records for
 * the map form. Both ReadValue overloads pass their own kind member to one shared template, so the
 * two short forms follow the same rules.
 */
#include "shell/config/resource_info.h"

#include "engine/data/fields.h"

namespace {

/// Reads `[kind, amount]`, or else the record's fields.
template <class Record, class Kind>
bool ReadAmount(Record& record, Kind& kind, const DataNode& node, Reader& reader) {
    if (!node.IsList()) return ReadRecord(record, node, reader);
    // A list of one or three items ends here, so the indexing below stays in bounds.
    if (node.Items().size() != 2) return reader.Expected(node, "a kind and an amount");
    // When the kind can't be read, && stops there and amount keeps its earlier value.
    return ReadData(kind, node.Items()[0], reader) && ReadData(record.amount, node.Items()[1], reader);
}

}  // namespace

bool ReadValue(ResourceInfo& info, const DataNode& node, Reader& reader) {
    return ReadAmount(info, info.resourceType, node, reader);
}

bool ReadValue(ProductInfo& info, const DataNode& node, Reader& reader) {
    return ReadAmount(info, info.productKey, node, reader);
}

void ResourceInfo::Describe(Fields& fields) {
    fields("overrideSprite", overrideSprite);
    fields("resourceType", resourceType);
    fields("amount", amount);
}

void ResourceCollection::Describe(Fields& fields) {
    fields("resources", resources);
    fields("onComplete", onComplete);
    fields("onCompleted", onCompleted);
}

void ProductInfo::Describe(Fields& fields) {
    fields("productKey", productKey);
    fields("amount", amount);
}

void Products::Describe(Fields& fields) {
    fields("products", products);
}
