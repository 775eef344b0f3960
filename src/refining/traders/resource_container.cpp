/*
 * Binds a resource kind and its amount to short stored keys.
 */
#include "refining/traders/resource_container.h"

#include "engine/data/fields.h"

void ResourceContainer::Describe(Fields& fields) {
    fields("rt", resourceType);
    fields("tc", resourceValue);
}
