#pragma once

#include "world/planet/planet.h"

class DecoratableLevelElement;

/// The planet of the hub. A change of prestige redraws its decorations in a wave that starts at the player.
class HubPlanet : public Planet {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void OnPrestigeLevelChanged() { StartRoutine(Redecorate()); }
    Routine Redecorate();

    std::vector<Ref<DecoratableLevelElement>> decoratableLevelElements;
};
