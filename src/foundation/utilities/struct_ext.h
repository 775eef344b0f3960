#pragma once

#include <type_traits>

/// Lookups that find nothing answer their type's default value; these test for it.
namespace StructExt {

template <typename T>
bool IsDefault(const T& value) {
    return value == T{};
}

}  // namespace StructExt

namespace Vornack::Utility::StructExt {

template <typename T>
bool Default(const T& value) {
    return ::StructExt::IsDefault(value);
}

template <typename T>
bool NotDefault(const T& value) {
    return !Default(value);
}

}  // namespace Vornack::Utility::StructExt
