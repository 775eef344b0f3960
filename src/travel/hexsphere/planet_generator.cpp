/*
 * Builds the planet's tiles from a biome's material, then gives each a height and a colour from
 * seeded noise. `GeneratePlanet` clears the old tiles and loads the biome; its callback runs
 * `Build` before `UpdatePlanet`, which needs the tiles to exist. `UpdatePlanet` can also run alone
 * to apply new settings to the same tiles.
 */
#include "travel/hexsphere/planet_generator.h"

#include "engine/data/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/simplex_noise.h"
#include "shell/assets/asset_manager.h"
#include "travel/environment/biome_data.h"
#include "travel/environment/shader_hash.h"
#include "travel/hexsphere/hexsphere.h"
#include "travel/hexsphere/tile.h"

REGISTER_COMPONENT(PlanetGenerator);

void PlanetGenerator::Describe(Fields& fields) {
    fields("hexsphere", hexsphere);
    fields("debugSeed", debugSeed);
    fields("tileHolder", tileHolder);
    fields("tileScale", tileScale);
    fields("tileDetailLevel", tileDetailLevel);
    fields("noiseScale", noiseScale);
    fields("noiseOffset", noiseOffset);
    fields("extrusion", extrusion);
    fields("extrusionCurve", extrusionCurve);
    fields("extrusionStep", extrusionStep);
    fields("waterLevel", waterLevel);
    fields("waterFill", waterFill);
    fields.Method("GeneratePlanet", static_cast<void (PlanetGenerator::*)()>(&PlanetGenerator::GeneratePlanet));
    fields.Method("ForceUpdatePlanet", &PlanetGenerator::ForceUpdatePlanet);
}

void PlanetGenerator::GeneratePlanet(int seed) {
    while (tileHolder->ChildCount() > 0) DestroyNow(tileHolder->Child(tileHolder->ChildCount() - 1));
    // The seed is captured by value, so it stays valid even if the callback runs after this method
    // has returned.
    const Action<Asset<BiomeData>> generate{this, [this, seed](Asset<BiomeData> biome) {
                                                Build(*biome);
                                                UpdatePlanet(seed);
                                            }};
    AssetManager::LoadAsset<BiomeData>("Biomes/BiomeDataDefault.asset", generate, false);
}

void PlanetGenerator::Build(const BiomeData& biome) {
    hexsphere->detailLevel = tileDetailLevel;
    hexsphere->tileScale = tileScale;
    // The flat and extruded lists hold the same single material, so a tile keeps its look when it
    // is first raised, and group 0 is the only one with a material.
    hexsphere->GroupMaterials_Hex = hexsphere->GroupMaterials_HexExtruded = {biome.surfacePrimaryMaterial};
    hexsphere->GroupMaterials_Pent = hexsphere->GroupMaterials_PentExtruded = {biome.surfacePrimaryMaterial};
    hexsphere->BuildPlanet(tileHolder);
}

void PlanetGenerator::UpdatePlanet(int seed) {
    const SimplexNoise noise(seed);
    for (auto entry = hexsphere->tiles.rbegin(); entry != hexsphere->tiles.rend(); ++entry) {
        Tile& tile = **entry;
        // Brings noise from -1..1 to 0..1. Extrusion moves vertices and not the transform, so a
        // repeated update samples the same points.
        const float value = (noise.Evaluate(tile.GetTransform()->Position() * noiseScale + noiseOffset) + 1) / 2;
        const bool water = value > 1 - waterLevel;
        // Runs from max to min, so a high value means low ground. With extrusion 3 to 8, a curve
        // result of 0 gives 8, 0.5 gives 5.5 and 1 gives 3. Rounding applies to the curve result
        // here, not to the height.
        const float land = Math::Lerp(extrusion.max, extrusion.min, Quantised(extrusionCurve.Evaluate(value)));
        tile.tileRenderer->Properties().SetColor(ShaderHash::COLOR,
                                                 water ? Color::CYAN : Color{value, value, value, 1});
        tile.SetExtrusionHeight(water ? WaterHeight() : land);
    }
}

float PlanetGenerator::Quantised(float value) const {
    // With a step of 0.25, 0.6 becomes 2.4 steps, rounds to 2 and gives 0.5. The test also
    // prevents a division by zero.
    return extrusionStep > 0 ? static_cast<float>(Math::RoundToInt(value / extrusionStep)) * extrusionStep : value;
}

float PlanetGenerator::WaterHeight() const {
    // The height of land right at the water threshold. With extrusion 3 to 8 and a curve result of
    // 0.9 it is 3.5, so `waterFill` moves the surface from 3 when 0 up to 3.5 when 1.
    const float shore = Math::Lerp(extrusion.max, extrusion.min, extrusionCurve.Evaluate(1 - waterLevel));
    return Quantised(Math::Lerp(extrusion.min, shore, waterFill));
}
