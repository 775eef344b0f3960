#pragma once

// Include this in the source file that defines `Describe`, never in a header.

#include <functional>
#include <limits>
#include <span>
#include <utility>

#include "engine/data/field_codec.h"
#include "engine/data/type_registry.h"

namespace FieldDetail {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// The record class that a field stores by value, itself or in a list, array, map or optional; void for none.
template <class T>
struct StoredRecord {
    using type = void;
};
template <class T>
    requires(Record<T> && !HasReadValue<T> && std::is_default_constructible_v<T>)
struct StoredRecord<T> {
    using type = T;
};
template <class T>
struct StoredRecord<std::vector<T>> : StoredRecord<T> {};
template <class T, std::size_t N>
struct StoredRecord<std::array<T, N>> : StoredRecord<T> {};
template <class T>
struct StoredRecord<std::optional<T>> : StoredRecord<T> {};
template <Keyed Map>
    requires requires { typename Map::mapped_type; }
struct StoredRecord<Map> : StoredRecord<typename Map::mapped_type> {};

}  // namespace FieldDetail

/// The operations on one type of field.
struct FieldType {
    const std::type_info& type;
    bool (*read)(void* field, const DataNode& node, Reader& reader);
    DataNode (*write)(const void* field);
    void (*copy)(void* to, const void* from, const Cloner& cloner);
    /// Gives a reference that the data does not mention its default; false when it stays unbound.
    bool (*bind)(void* field, std::string_view name, bool required, Reader& reader);
    /// A number field's value, and its setter; both null for a field that is no number.
    double (*number)(const void* field);
    void (*setNumber)(void* field, double value);
    /// The field as its type's default value would be written.
    DataNode (*writeDefault)();
    /// Hands a default-made record of the class that the field stores by value to `visit`; null when it stores none.
    void (*visitStoredRecord)(const std::function<void(RecordView record, const std::type_info& type)>& visit);
    /// Lays the field down as `write` writes it.
    void (*tape)(const void* field, DataTape& tape);
    /// Writes what `copy` copies, for a template's bytes, and reads it back.
    void (*save)(const void* field, TemplateWriter& out);
    void (*load)(void* field, TemplateReader& in);
};

template <class T>
inline constexpr FieldType FIELD_TYPE{
    typeid(T),
    [](void* field, const DataNode& node, Reader& reader) {
        return FieldCodec<T>::Read(*static_cast<T*>(field), node, reader);
    },
    [](const void* field) { return FieldCodec<T>::Write(*static_cast<const T*>(field)); },
    [](void* to, const void* from, const Cloner& cloner) {
        FieldCodec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
    },
    [](void* field, std::string_view name, bool required, Reader& reader) {
        if constexpr (requires { &FieldCodec<T>::Bind; }) {
            return FieldCodec<T>::Bind(*static_cast<T*>(field), name, required, reader);
        } else {
            return true;
        }
    },
    []() -> double (*)(const void*) {
        if constexpr (FieldDetail::Number<T>) {
            return [](const void* field) { return static_cast<double>(*static_cast<const T*>(field)); };
        } else {
            return nullptr;
        }
    }(),
    []() -> void (*)(void*, double) {
        if constexpr (FieldDetail::Number<T>) {
            return [](void* field, double value) { *static_cast<T*>(field) = static_cast<T>(value); };
        } else {
            return nullptr;
        }
    }(),
    [] {
        if constexpr (std::is_default_constructible_v<T>) {
            return FieldCodec<T>::Write(T{});
        } else {
            return DataNode();
        }
    },
    []() -> void (*)(const std::function<void(RecordView, const std::type_info&)>&) {
        using Stored = typename FieldDetail::StoredRecord<T>::type;
        if constexpr (std::is_void_v<Stored>) {
            return nullptr;
        } else {
            return [](const std::function<void(RecordView, const std::type_info&)>& visit) {
                const Stored record{};
                visit(record, typeid(Stored));
            };
        }
    }(),
    [](const void* field, DataTape& tape) {
        if constexpr (requires { FieldCodec<T>::Tape(*static_cast<const T*>(field), tape); }) {
            FieldCodec<T>::Tape(*static_cast<const T*>(field), tape);
        } else {
            tape.Node(FieldCodec<T>::Write(*static_cast<const T*>(field)));
        }
    },
    [](const void* field, TemplateWriter& out) { FieldCodec<T>::Save(*static_cast<const T*>(field), out); },
    [](void* field, TemplateReader& in) { FieldCodec<T>::Load(*static_cast<T*>(field), in); }};

/// The values that a number field may hold, both ends included.
struct FieldRange {
    bool Holds(double value) const { return value >= least && value <= most; }

    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    /// A stored or remote value outside takes the field's value from before the read instead of the nearest end.
    bool orDefault = false;
};

/// One field of one object.
struct Field {
    enum class Use { Required, Optional, InspectOnly };
    /// How long a stored field lives: read and written (`Live`), kept in the file but read by no code (`Carried`),
    /// or read only by a migration and written as its type's default (`Retired`).
    enum class Life { Live, Carried, Retired };

    /// The field's storage when it is exactly a `T`, else null.
    template <class T>
    T* As() const {
        return type->type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
    DataNode Write() const { return type->write(address); }

    std::string_view name;
    void* address;
    const FieldType* type;
    Use use;
    std::optional<FieldRange> range{};
    Life life = Life::Live;
    std::string_view retiredIn{};  ///< The format version from which a retired field is no longer used.
};

class Fields;

/// One field as it is being listed: it reaches the visitor at the end of the statement, so that a range can be added
/// to it: `fields("burnTime", burnTime).AtLeast(0);`, `fields("u", _musicVolume).Within(0, 1);`.
template <class T>
class FieldDeclaration {
public:
    FieldDeclaration(Fields& fields, Field field) : _fields(fields), _field(field) {}
    FieldDeclaration(const FieldDeclaration&) = delete;
    FieldDeclaration& operator=(const FieldDeclaration&) = delete;
    ~FieldDeclaration() noexcept(false);

    /// Content below `least` is a content fault; a stored or remote value below it is raised to it, with a log line.
    FieldDeclaration& AtLeast(double least)
        requires FieldDetail::Number<T>
    {
        return Within(least, std::numeric_limits<double>::infinity());
    }
    FieldDeclaration& AtMost(double most)
        requires FieldDetail::Number<T>
    {
        return Within(-std::numeric_limits<double>::infinity(), most);
    }
    FieldDeclaration& Within(double least, double most)
        requires FieldDetail::Number<T>
    {
        _field.range = FieldRange{least, most};
        return *this;
    }
    /// A stored or remote value outside the range is replaced by the field's value before the read.
    FieldDeclaration& OrDefault()
        requires FieldDetail::Number<T>
    {
        if (_field.range) _field.range->orDefault = true;
        return *this;
    }

private:
    Fields& _fields;
    Field _field;
};

/// One argument of a call made by content: a constant, a node, or a value that the event carries.
struct MethodArgument {
    template <class T>
    T As() const {
        if (payload.type && *payload.type == typeid(T)) return *static_cast<const T*>(payload.value);
        T value{};
        Reader reader;
        reader.scope = scope;
        if (payload.type || !FieldCodec<T>::Read(value, constant, reader)) ThrowMismatch(typeid(T));
        return value;
    }
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    DataNode constant;
    Ref<SceneObject> scope;  ///< From where a node name in `constant` is looked up.
    EventPayload payload{};
};

/// A method that content may call.
struct DescribedMethod {
    std::size_t parameterCount = 0;
    std::function<void(Described& target, std::span<const MethodArgument> arguments)> call;
};

/// The visitor through which a class lists its data. The one list loads content, clones, reads and writes JSON and
/// lets play scripts look inside. List members only, never temporaries, and the same ones on every call.
class Fields {
public:
    virtual ~Fields() = default;

    /// A value keeps its C++ default when the data omits it. A reference, template or asset must end up bound: a
    /// reference defaults to the node of the field's name, or to the component of its type on the same node.
    template <class T>
    FieldDeclaration<T> operator()(std::string_view name, T& member) {
        return {*this, {name, &member, &FIELD_TYPE<T>, Field::Use::Required}};
    }
    /// A reference, template or asset that may stay absent. A reference defaults to a descendant of the field's name.
    template <class T>
    FieldDeclaration<T> Optional(std::string_view name, T& member) {
        return {*this, {name, &member, &FIELD_TYPE<T>, Field::Use::Optional}};
    }
    /// A stored field that no code reads any more but that the file keeps as it was read.
    template <class T>
    void Carried(std::string_view name, T& member) {
        Field field{name, &member, &FIELD_TYPE<T>, Field::Use::Required};
        field.life = Field::Life::Carried;
        Visit(field);
    }
    /// A stored field that only a migration reads; from format `since` on it is written as its type's default. With
    /// no version it is one that no code has ever read.
    template <class T>
    void Retired(std::string_view name, T& member, std::string_view since = {}) {
        Field field{name, &member, &FIELD_TYPE<T>, Field::Use::Required};
        field.life = Field::Life::Retired;
        field.retiredIn = since;
        Visit(field);
    }
    /// Run-time state that play scripts may read; it is not loaded, cloned or saved.
    template <class T>
    void Inspect(std::string_view name, T& member) {
        Visit({name, &member, &FIELD_TYPE<T>, Field::Use::InspectOnly});
    }

    /// Lists the fields of a record of plain values as this record's own, under their own names. A clone copies the
    /// record whole by assignment, so each of its members is listed by its `Describe` and copies as it stands: no
    /// reference, template or listener, which a clone would have to point into the copy.
    template <class ValueRecord>
    void Values(ValueRecord& values) {
        constexpr auto ASSIGN = [](void* to, const void* from) {
            *static_cast<ValueRecord*>(to) = *static_cast<const ValueRecord*>(from);
        };
        if (!TakeValues(&values, ASSIGN)) values.Describe(*this);
    }

    /// A method for wired listeners, clip events and play scripts.
    template <class Class, class Result, class... Parameters>
    void Method(std::string_view name, Result (Class::*method)(Parameters...)) {
        if (WantsMethod(name)) Offer<Class, Parameters...>(method, std::index_sequence_for<Parameters...>());
    }
    template <class Class, class Result, class... Parameters>
    void Method(std::string_view name, Result (Class::*method)(Parameters...) const) {
        if (WantsMethod(name)) Offer<Class, Parameters...>(method, std::index_sequence_for<Parameters...>());
    }

private:
    template <class T>
    friend class FieldDeclaration;

    virtual void Visit(const Field& field) {}
    /// Takes a record of values whole instead of its fields one by one; false lists them.
    virtual bool TakeValues(void* values, void (*assign)(void* to, const void* from)) { return false; }
    virtual bool WantsMethod(std::string_view name) const { return false; }
    virtual void TakeMethod(DescribedMethod method) {}

    template <class Class, class... Parameters, class Pointer, std::size_t... I>
    void Offer(Pointer method, std::index_sequence<I...>) {
        TakeMethod({sizeof...(I), [method](Described& target, [[maybe_unused]] std::span<const MethodArgument> given) {
                        (dynamic_cast<Class&>(target).*method)(given[I].template As<std::decay_t<Parameters>>()...);
                    }});
    }
};

template <class T>
FieldDeclaration<T>::~FieldDeclaration() noexcept(false) {
    _fields.Visit(_field);
}

std::vector<Field> ListFields(RecordView record);
std::optional<Field> FindField(RecordView record, std::string_view name);
std::optional<DescribedMethod> FindMethod(Described& target, std::string_view name);

/// Calls a described method on every component of the object that has it, or else on the object itself. Surplus
/// arguments are dropped. False when there is no such method.
bool CallMethod(SceneObject& object, std::string_view name, std::span<const DataNode> arguments = {});
/// The same on one component.
bool CallMethodOn(SceneEntity& target, std::string_view name, std::span<const DataNode> arguments = {});

/// Reads any kind of field from a node.
template <class T>
bool ReadData(T& value, const DataNode& node, Reader& reader) {
    return FieldCodec<T>::Read(value, node, reader);
}
/// Reads content; errors are logged with their place and leave `value` as given.
template <class T>
T ReadContent(const DataNode& node, T value = {}) {
    Reader reader;
    if (!node.IsNull()) FieldCodec<T>::Read(value, node, reader);
    return value;
}
template <class T>
DataNode WriteData(const T& value) {
    return FieldCodec<T>::Write(value);
}
