#include "foundation/utilities/random_choice.h"

int CollectionExt::GetRandomWeightedIndex(std::span<const float> weights) {
    if (weights.empty()) return -1;
    if (const int certain = IndexOf(weights, Math::INFINITE); certain >= 0) return certain;

    const float total = Sum(weights, [](float weight) { return weight > 0 ? weight : 0; });
    const float drawn = Random::Value();
    float share = 0;
    // Float error can leave the last share just short of the draw; the last positive weight then stands.
    int chosen = -1;
    for (int index = 0; index < Count(weights); ++index) {
        if (!(weights[index] > 0)) continue;
        chosen = index;
        share += weights[index] / total;
        if (drawn <= share) break;
    }
    return chosen;
}
