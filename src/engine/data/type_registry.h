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

    Kind kind;
    const std::type_info* type;
    std::unique_ptr<Described> (*create)();
    std::string qualifiedName;
    std::string name;
    mutable bool usedByContent = false;
};

namespace TypeRegistry {

bool Register(RegisteredType::Kind kind, const std::type_info& type, std::unique_ptr<Described> (*create)());
/// By qualified name, or by the bare class name where only one class has it.
const RegisteredType* Find(std::string_view name);
const RegisteredType* Find(const std::type_info& type);
std::vector<const RegisteredType*> All();

template <class T, class... Base>
bool Register(RegisteredType::Kind kind) {
    static_assert((std::is_base_of_v<Base, T> && ...));
    return Register(kind, typeid(T), [] { return std::unique_ptr<Described>(new T()); });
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
