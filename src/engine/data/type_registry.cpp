/*
 * Keeps the process-wide table of component and asset classes, found by type or by name.
 * Registration owns each entry in the type map and points to it from the name map, which holds the
 * qualified name and, where it differs, the bare one.
 */
#include "engine/data/type_registry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/immortal.h"
#include "engine/core/type_name.h"

namespace TypeRegistry {
namespace {

struct Registry {
    std::unordered_map<const std::type_info*, RegisteredType> byType;
    // These pointers stay valid because an unordered map does not move its elements when it grows.
    std::multimap<std::string, const RegisteredType*, std::less<>> byName;
};

}  // namespace

bool Register(RegisteredType::Kind kind, const std::type_info& type, std::unique_ptr<Described> (*create)(),
              bool (*isInstance)(const Described& object), RegisteredType::Reach reach) {
    Registry& registry = ProcessWide<Registry>();
    const auto [entry, added] = registry.byType.emplace(
        &type, RegisteredType{kind, &type, create, isInstance, reach, QualifiedTypeName(type), TypeName(type)});
    // A second registration of a type changes nothing; the first one's kind and functions stay.
    if (!added) return false;
    const RegisteredType& registered = entry->second;
    registry.byName.emplace(registered.qualifiedName, &registered);
    // A class whose two names are equal is entered once; twice would make its name look ambiguous.
    if (registered.name != registered.qualifiedName) registry.byName.emplace(registered.name, &registered);
    return true;
}

const RegisteredType* Find(std::string_view name) {
    const auto [first, last] = ProcessWide<Registry>().byName.equal_range(name);
    for (auto entry = first; entry != last; ++entry) {
        // An exact qualified name wins over bare ones. With `A::Tile` and `B::Tile`, 'Tile' gives
        // null, but a global `Tile` beside them would be found.
        if (entry->second->qualifiedName == name) return entry->second;
    }
    return std::distance(first, last) == 1 ? first->second : nullptr;
}

const RegisteredType* Find(const std::type_info& type) {
    const auto& byType = ProcessWide<Registry>().byType;
    const auto entry = byType.find(&type);
    return entry != byType.end() ? &entry->second : nullptr;
}

std::vector<const RegisteredType*> All() {
    std::vector<const RegisteredType*> all;
    for (const auto& [name, type] : ProcessWide<Registry>().byName) {
        // Skips the entries under bare names, so each class comes once, in order of qualified
        // name.
        if (name == type->qualifiedName) all.push_back(type);
    }
    return all;
}

}  // namespace TypeRegistry
