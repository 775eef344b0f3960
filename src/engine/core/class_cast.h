#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace ClassCastAnswers {

/// The answer for objects seen through one virtual table: the offset from the pointer to the part asked for, or
/// `found` false when they are not of that class.
struct Answer {
    const std::type_info* to = nullptr;
    const void* table = nullptr;
    std::ptrdiff_t offset = 0;
    bool found = false;
};

/// The slot of this question, which holds its answer when `to` and `table` match it.
Answer& Slot(const std::type_info& to, const void* table);

}  // namespace ClassCastAnswers

/// `dynamic_cast<U*>(object)`, answered once for each layout and kept: a cast that is not a plain upcast compares
/// class names along the hierarchy, and the scene's searches and handles cast many times a frame. Where `U` is a base
/// of `T` it is the plain conversion.
///
/// The answer follows from the virtual table that the pointer's part starts with (the Itanium layout that the build's
/// compiler uses): the table tells the class of the whole object, where the part lies in it and where its virtual
/// bases lie, also while the object is built or torn down, when those differ. So a kept answer is the cast's own.
template <class U, class T>
U* ClassCast(T* object) {
    if constexpr (std::is_convertible_v<T*, U*>) {
        return object;
    } else {
        static_assert(std::is_polymorphic_v<T>);
        if (!object) return nullptr;
        const void* table = nullptr;
        std::memcpy(&table, static_cast<const void*>(object), sizeof table);
        ClassCastAnswers::Answer& answer = ClassCastAnswers::Slot(typeid(U), table);
        const auto* from = reinterpret_cast<const char*>(object);
        if (answer.to != &typeid(U) || answer.table != table) {
            U* cast = dynamic_cast<U*>(object);
            answer = {&typeid(U), table, cast ? reinterpret_cast<const char*>(cast) - from : 0, cast != nullptr};
            return cast;
        }
        if (!answer.found) return nullptr;
        return reinterpret_cast<U*>(const_cast<char*>(from) + answer.offset);
    }
}
