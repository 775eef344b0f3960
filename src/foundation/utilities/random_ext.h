#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"

class Transform;

/// Draws from the shared random source, and its seeding.
namespace RandomExt {

/// Both seed the shared source and answer the state it had, for `RestoreState`.
RandomGenerator InitState(int seed);
RandomGenerator InitStateToTime();
void RestoreState(const RandomGenerator& state);

bool Bool(float trueChance = 0.5f);
int MinusOrPlusOne();
/// A point of a box of this full size around the origin.
Vector3 RandomInsideBox(Vector3 size);
Vector3 RandomInsideBox(Vector3 size, Quaternion rotation);
/// A world point of the transform's unit box.
Vector3 RandomInsideTransform(const Transform& transform);

/// Distinct indexes of [min, max), always the same for a seed. None when the range is too small.
std::optional<std::vector<int>> GetRandomIndexes(int count, int max, int min = 0, int seed = 0);

}  // namespace RandomExt
