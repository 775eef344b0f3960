#include "engine/core/class_cast.h"

#include <array>
#include <cstdint>

namespace ClassCastAnswers {

Answer& Slot(const std::type_info& to, const void* table) {
    // A question that meets another in its slot is answered again.
    constexpr int SLOT_BITS = 11;
    thread_local std::array<Answer, std::size_t{1} << SLOT_BITS> answers;
    const std::uint64_t mixed =
        (reinterpret_cast<std::uintptr_t>(&to) * 31 + reinterpret_cast<std::uintptr_t>(table)) * 0x9E3779B97F4A7C15ull;
    return answers[mixed >> (64 - SLOT_BITS)];
}

}  // namespace ClassCastAnswers
