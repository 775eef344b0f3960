#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/utilities/range.h"

class BiomeData;
class Hexsphere;

/// An authoring tool that raises a whole `Hexsphere` from a seed: land by a curve over noise, and water above a
/// threshold.
class PlanetGenerator : public Component {
public:
    void GeneratePlanet(int seed);
    void GeneratePlanet() { GeneratePlanet(debugSeed); }
    void UpdatePlanet(int seed);
    void ForceUpdatePlanet() { UpdatePlanet(debugSeed); }

    void Describe(Fields& fields) override;

private:
    void Build(const BiomeData& biome);
    float Quantised(float value) const;
    float WaterHeight() const;

    Ref<Hexsphere> hexsphere;
    int debugSeed = 95;
    Ref<Transform> tileHolder;
    int tileScale = 24;
    int tileDetailLevel = 3;
    float noiseScale = 0.04f;
    Vector3 noiseOffset;
    RangeF extrusion{3, 8};
    Curve extrusionCurve = Curve::Linear();
    float extrusionStep = 0;  ///< 0 leaves the heights unrounded.
    float waterLevel = 0.1f;
    float waterFill = 0;
};
