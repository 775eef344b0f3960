#pragma once

// Include this in the source file that defines `Describe`, never in a header.

#include <span>
#include <utility>

#include "engine/data/field_codec.h"
#include "engine/data/type_registry.h"

/// The operations on one type of field.
struct FieldType {
    const std::type_info& type;
    bool (*read)(void* field, const DataNode& node, Reader& reader);
    DataNode (*write)(const void* field);
    void (*copy)(void* to, const void* from, const Cloner& cloner);
    /// Gives a reference that the data does not mention its default; false when it stays unbound.
    bool (*bind)(void* field, std::string_view name, bool required, Reader& reader);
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
    }};

/// One field of one object.
struct Field {
    enum class Use { Required, Optional, InspectOnly };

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
    void operator()(std::string_view name, T& member) {
        Visit({name, &member, &FIELD_TYPE<T>, Field::Use::Required});
    }
    /// A reference, template or asset that may stay absent. A reference defaults to a descendant of the field's name.
    template <class T>
    void Optional(std::string_view name, T& member) {
        Visit({name, &member, &FIELD_TYPE<T>, Field::Use::Optional});
    }
    /// Run-time state that play scripts may read; it is not loaded, cloned or saved.
    template <class T>
    void Inspect(std::string_view name, T& member) {
        Visit({name, &member, &FIELD_TYPE<T>, Field::Use::InspectOnly});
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
    virtual void Visit(const Field& field) {}
    virtual bool WantsMethod(std::string_view name) const { return false; }
    virtual void TakeMethod(DescribedMethod method) {}

    template <class Class, class... Parameters, class Pointer, std::size_t... I>
    void Offer(Pointer method, std::index_sequence<I...>) {
        TakeMethod({sizeof...(I), [method](Described& target, [[maybe_unused]] std::span<const MethodArgument> given) {
                        (dynamic_cast<Class&>(target).*method)(given[I].template As<std::decay_t<Parameters>>()...);
                    }});
    }
};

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
