/*
 * Seeds and restores the shared random source and draws chances, signs and points from it.
 * GetRandomIndexes uses a generator of its own, so it leaves the shared sequence untouched.
 */
#include "foundation/utilities/random_ext.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/collection_ext.h"

namespace RandomExt {

RandomGenerator InitState(int seed) {
    // The state must be saved before reseeding replaces it.
    const RandomGenerator saved = Random::State();
    Random::SetState(RandomGenerator(seed));
    return saved;
}

RandomGenerator InitStateToTime() {
    return InitState(Math::RoundToInt(Time::Now() * 100));
}
void RestoreState(const RandomGenerator& state) {
    Random::SetState(state);
}

bool Bool(float trueChance) {
    return Random::Value() < trueChance;
}
int MinusOrPlusOne() {
    return Random::Value() > 0.5f ? -1 : 1;
}

Vector3 RandomInsideBox(Vector3 size) {
    // Each axis is drawn from minus to plus the full size and then halved, so a size of 4 spans -2
    // to 2.
    return Vector3{Random::Range(-size.x, size.x), Random::Range(-size.y, size.y), Random::Range(-size.z, size.z)} / 2;
}

Vector3 RandomInsideBox(Vector3 size, Quaternion rotation) {
    return rotation * RandomInsideBox(size);
}
Vector3 RandomInsideTransform(const Transform& transform) {
    return transform.TransformPoint(RandomInsideBox(Vec3::ONE));
}

std::optional<std::vector<int>> GetRandomIndexes(int count, int max, int min, int seed) {
    // Widening first keeps the subtraction from overflowing, and too small a range would leave the
    // loop below without an end.
    if (std::int64_t{max} - min < count) return std::nullopt;
    RandomGenerator generator(seed);
    std::vector<int> indexes;
    while (std::ssize(indexes) < count) CollectionExt::AddIfNotContains(indexes, generator.Range(min, max));
    return indexes;
}

}  // namespace RandomExt
