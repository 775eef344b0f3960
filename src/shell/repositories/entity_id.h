#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/type_name.h"

namespace Qivra::Core {

/// A configuration record with an id.
class IRecord {
public:
    virtual ~IRecord() = default;

    virtual const std::string& Id() const = 0;
};

/// A record id, perhaps with "#" and the id of one instance of that record. Each kind of entity derives its own, so
/// that ids of different kinds cannot be mixed: `struct ItemId : EntityId<ItemId> { using EntityId::EntityId; };`
template <class Kind>
class EntityId {
public:
    static constexpr char SEPARATOR = '#';

    EntityId() = default;
    /// From the text form; whatever follows a second separator is dropped.
    explicit EntityId(std::string_view id) : EntityId(FirstPiece(id), FirstPiece(Rest(id))) {}
    EntityId(std::string_view recordId, std::string_view instanceId)
        : _recordId(recordId),
          _instanceId(instanceId),
          _value(instanceId.empty() ? _recordId : _recordId + SEPARATOR + _instanceId) {}

    const std::string& Value() const { return _value; }
    const std::string& RecordId() const { return _recordId; }
    const std::string& InstanceId() const { return _instanceId; }
    operator const std::string&() const { return _value; }
    std::string ToString() const {
        return TypeName(typeid(Kind)) + " { Value = " + _value + ", RecordId = " + _recordId +
               ", InstanceId = " + _instanceId + " }";
    }

    auto operator<=>(const EntityId&) const = default;

private:
    static std::string_view FirstPiece(std::string_view id) { return id.substr(0, id.find(SEPARATOR)); }
    static std::string_view Rest(std::string_view id) {
        const std::size_t separator = id.find(SEPARATOR);
        return separator == std::string_view::npos ? std::string_view() : id.substr(separator + 1);
    }

    std::string _recordId;
    std::string _instanceId;
    std::string _value;
};

}  // namespace Qivra::Core

template <class Kind>
    requires std::is_base_of_v<Qivra::Core::EntityId<Kind>, Kind>
struct std::hash<Kind> {
    std::size_t operator()(const Kind& id) const { return std::hash<std::string>()(id.Value()); }
};
