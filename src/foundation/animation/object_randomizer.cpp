/*
 * Activates a random choice of the listed objects and deactivates the rest. Randomize decides
 * whether to run at all, Pick draws the indexes, and ActivateOnly applies them. The last choice is
 * kept so that the next one can avoid it.
 */
#include "foundation/animation/object_randomizer.h"

#include <numeric>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "foundation/utilities/object_ext.h"
#include "foundation/utilities/random_choice.h"
#include "foundation/utilities/random_ext.h"

REGISTER_COMPONENT(ObjectRandomizer);

void ObjectRandomizer::Describe(Fields& fields) {
    fields("useSystemRandom", useSystemRandom);
    fields("activeObjectCount", activeObjectCount);
    fields("randomizationType", randomizationType);
    fields("objects", objects);
    fields.Method("Randomize", static_cast<void (ObjectRandomizer::*)(bool, bool)>(&ObjectRandomizer::Randomize));
    fields.Method("EnableObjectByIndex", &ObjectRandomizer::EnableObjectByIndex);
}

void ObjectRandomizer::Randomize(RandomizeOn moment) {
    if (moment == randomizationType) Randomize(false, false);
}

void ObjectRandomizer::Randomize(bool forced, bool dontRepeat) {
    // Any earlier run, forced or not, blocks later unforced ones.
    if (std::exchange(_randomized, true) && !forced) return;
    std::optional<RandomGenerator> savedState;
    // The seed changes every tenth of a second: 12.34 seconds gives 123. The generator's former
    // state is put back afterwards, so other random draws are not disturbed.
    if (useSystemRandom) savedState = RandomExt::InitState(Math::RoundToInt(Time::Now() * 10));
    _previousIndexes = Pick(dontRepeat);
    ActivateOnly(_previousIndexes);
    if (savedState) RandomExt::RestoreState(*savedState);
}

std::vector<int> ObjectRandomizer::Pick(bool dontRepeat) const {
    if (activeObjectCount <= 0) return {};
    std::vector<int> candidates(objects.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    // Skipped when the last choice covered every object, as no candidates would be left. With 5
    // objects and 1 and 3 used last, 0, 2 and 4 remain.
    if (dontRepeat && _previousIndexes.size() < candidates.size()) {
        for (const int index : _previousIndexes) CollectionExt::Remove(candidates, index);
    }
    while (CollectionExt::Count(candidates) > activeObjectCount) CollectionExt::PopRandom(candidates);
    return candidates;
}

void ObjectRandomizer::ActivateOnly(const std::vector<int>& indexes) {
    // Everything goes off first, so an object chosen again is switched off and on.
    CollectionExt::ForEachReversed(objects,
                                   [](Ref<SceneObject> object) { SceneObjectExt::TrySetActive(object, false); });
    CollectionExt::ForEachReversed(indexes, [this](int index) {
        SceneObjectExt::TrySetActive(CollectionExt::ElementAtOrDefault(objects, index), true);
    });
}
