#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

/// Leaves a random few of a list of objects active.
class ObjectRandomizer : public Component {
public:
    NESTED_ENUM(RandomizeOn, Manually, OnCreated, OnFirstFrame);

    /// Picks if this is the moment that it is set to pick at.
    void Randomize(RandomizeOn moment);
    /// Only a forced pick follows an earlier one. `dontRepeat` avoids the last pick, if that leaves any objects.
    void Randomize(bool forced, bool dontRepeat);
    void EnableObjectByIndex(int index) { ActivateOnly({index}); }
    const std::vector<Ref<SceneObject>>& Objects() const { return objects; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { Randomize(RandomizeOn::OnCreated); }
    void OnStarted() override { Randomize(RandomizeOn::OnFirstFrame); }

    std::vector<int> Pick(bool dontRepeat) const;
    void ActivateOnly(const std::vector<int>& indexes);

    bool useSystemRandom = false;  ///< Seeds by the game time, so that like randomizers pick alike at one moment.
    int activeObjectCount = 1;
    RandomizeOn randomizationType = RandomizeOn::Manually;
    std::vector<Ref<SceneObject>> objects;

    bool _randomized = false;
    std::vector<int> _previousIndexes;
};
