/*
 * Backs two min/max pairs, one of floats and one of ints, with checked construction, random draws,
 * bounding, hashing and reading from data. The shared work sits in templates, and the `ReadValue`
 * overloads hand over to one of them. The two types differ in how they treat reversed ends and
 * bounds, so a change to one does not carry over to the other.
 */
#include "foundation/utilities/range.h"

#include <bit>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"

namespace {

template <class Range, class Number>
Range FromArray(std::span<const Number> array) {
    // The size is tested before either element is read, because indexing a span past its end is
    // undefined.
    if (array.size() != 2) throw std::out_of_range("Length of array is not 2");
    return {array[0], array[1]};
}

template <class Number>
std::int32_t HashEnds(Number min, Number max) {
    // Adding zero makes the two float zeros, which are equal, hash alike.
    const auto bits = [](Number value) { return std::bit_cast<std::uint32_t>(value + 0); };
    // The sum is done in unsigned arithmetic, where overflow wraps instead of being undefined.
    // Only `min` is multiplied, so (1, 2) and (2, 1) are mixed differently.
    return static_cast<std::int32_t>(bits(min) * static_cast<std::uint32_t>(-1521134295) + bits(max) + 692483016);
}

template <class Range>
bool ReadRange(Range& range, const DataNode& node, Reader& reader) {
    // One number is read twice, so 5 gives (5, 5). A node that is neither number nor list is read
    // as a record.
    if (node.IsNumber()) return ReadValue(range.min, node, reader) && ReadValue(range.max, node, reader);
    if (!node.IsList()) return ReadRecord(range, node, reader);
    if (node.Items().size() != 2) return reader.Expected(node, "a list of 2");
    return ReadValue(range.min, node.Items()[0], reader) && ReadValue(range.max, node.Items()[1], reader);
}

}  // namespace

RangeF::RangeF(std::span<const float> array) : RangeF(FromArray<RangeF>(array)) {}

void RangeF::Describe(Fields& fields) {
    fields("min", min);
    fields("max", max);
}

float RangeF::GetDistance() const {
    return std::abs(GetDelta());
}
float RangeF::GetRandom() const {
    return min == max ? min : Random::Range(min, max);
}
RangeF RangeF::ValidateNormal() const {
    return {Math::Min(min, max), Math::Max(min, max)};
}
RangeF RangeF::Clamp(float low, float high) const {
    return {Math::Clamp(min, low, high), Math::Clamp(max, low, high)};
}
std::string RangeF::ToString() const {
    return Format("({0}, {1})", min, max);
}
std::int32_t RangeF::GetHashCode() const {
    return HashEnds(min, max);
}

RangeI::RangeI(std::span<const int> array) : RangeI(FromArray<RangeI>(array)) {}

void RangeI::Describe(Fields& fields) {
    fields("min", min);
    fields("max", max);
}

int RangeI::GetDistance() const {
    return std::abs(GetDelta());
}
int RangeI::GetRandom() const {
    // The upper bound goes in one higher so that `max` itself can be drawn: (1, 3) asks for 1 to
    // 4. Adding 1.0 does the sum in double, where the largest int does not overflow.
    return min == max ? min : Random::Range(min, Math::ToInt(max + 1.0));
}
RangeI RangeI::ValidateNormal() const {
    // (5, 2) becomes (5, 5) here, whereas the float version swaps the ends to (2, 5).
    return {min, Math::Max(min, max)};
}
RangeI RangeI::Clamp(int low, int high) const {
    // (1, 3) bounded to 5 and 8 gives (5, 3); the float version gives (5, 5).
    return {Math::Max(min, low), Math::Min(max, high)};
}
std::string RangeI::ToString() const {
    return Format("({0}, {1})", min, max);
}
std::int32_t RangeI::GetHashCode() const {
    return HashEnds(min, max);
}

bool ReadValue(RangeF& range, const DataNode& node, Reader& reader) {
    return ReadRange(range, node, reader);
}
bool ReadValue(RangeI& range, const DataNode& node, Reader& reader) {
    return ReadRange(range, node, reader);
}
