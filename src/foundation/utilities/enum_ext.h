#pragma once

#include <concepts>

#include "engine/core/enum.h"

namespace EnumExt {

template <class E, std::same_as<E>... Others>
constexpr bool EqualsAny(E caller, Others... others) {
    return ((caller == others) || ...);
}

/// The member with this value, if the enumeration has one.
template <NamedEnum E>
E ConvertOrValue(int value, E defaultValue) {
    return EnumDefined(static_cast<E>(value)) ? static_cast<E>(value) : defaultValue;
}

}  // namespace EnumExt
