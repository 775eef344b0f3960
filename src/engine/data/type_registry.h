#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/described.h"

/// A component or asset class that content can name.
struct RegisteredType {
    enum class Kind { Component, Asset };
    /// How content comes to use a class that it never names itself: through the classes derived from it, or through
    /// the class whose code adds it. The content check counts it as used while one of those is.
    struct Reach {
        bool asBase = false;
        const std::type_info* maker = nullptr;
    };

    Kind kind;
    const std::type_info* type;
    std::unique_ptr<Described> (*create)();
    bool (*isInstance)(const Described& object);
    Reach reach;
    std::string qualifiedName;
    std::string name;
    mutable bool usedByContent = false;
};

namespace TypeRegistry {

bool Register(RegisteredType::Kind kind, const std::type_info& type, std::unique_ptr<Described> (*create)(),
              bool (*isInstance)(const Described& object), RegisteredType::Reach reach);
/// By qualified name, or by the bare class name where only one class has it.
const RegisteredType* Find(std::string_view name);
const RegisteredType* Find(const std::type_info& type);
std::vector<const RegisteredType*> All();

template <class T, class... Base>
bool Register(RegisteredType::Kind kind, RegisteredType::Reach reach = {}) {
    static_assert((std::is_base_of_v<Base, T> && ...));
    return Register(
        kind, typeid(T), [] { return std::unique_ptr<Described>(new T()); },
        [](const Described& object) { return dynamic_cast<const T*>(&object) != nullptr; }, reach);
}

}  // namespace TypeRegistry

#define REGISTRATION_JOIN(a, b) a##b
#define REGISTRATION_NAME(line) REGISTRATION_JOIN(registration, line)

/// Lets content name a component class, and lets it be cloned: `REGISTER_COMPONENT(Lantern);` in its source file.
#define REGISTER_COMPONENT(...)                                      \
    [[maybe_unused]] static const bool REGISTRATION_NAME(__LINE__) = \
        TypeRegistry::Register<__VA_ARGS__>(RegisteredType::Kind::Component)

/// Lets content name an asset class.
#define REGISTER_ASSET(...)                                          \
    [[maybe_unused]] static const bool REGISTRATION_NAME(__LINE__) = \
        TypeRegistry::Register<__VA_ARGS__>(RegisteredType::Kind::Asset)

/// The same for a base class that content names through the classes derived from it: `REGISTER_BASE_COMPONENT(PopUp);`
#define REGISTER_BASE_COMPONENT(...)                                 \
    [[maybe_unused]] static const bool REGISTRATION_NAME(__LINE__) = \
        TypeRegistry::Register<__VA_ARGS__>(RegisteredType::Kind::Component, {.asBase = true})
#define REGISTER_BASE_ASSET(...)                                     \
    [[maybe_unused]] static const bool REGISTRATION_NAME(__LINE__) = \
        TypeRegistry::Register<__VA_ARGS__>(RegisteredType::Kind::Asset, {.asBase = true})

/// The same for a component that only the code of another class adds: `REGISTER_COMPONENT_MADE_BY(Tile, Hexsphere);`
#define REGISTER_COMPONENT_MADE_BY(Type, Maker)                      \
    [[maybe_unused]] static const bool REGISTRATION_NAME(__LINE__) = \
        TypeRegistry::Register<Type>(RegisteredType::Kind::Component, {.maker = &typeid(Maker)})
