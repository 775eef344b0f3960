#pragma once

#include "world/planet/planet.h"

/// The planet of the first level, where a portal stands in for the rocket unless that leaves from here.
class FirstPlanet : public Planet, public ISetup {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Setup() override;

    void Describe(Fields& fields) override;

private:
    bool RocketStays() const;

    Ref<SceneObject> portal;
    Ref<Construction> portalConstruction;
};
