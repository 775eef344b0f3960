/*
 * Publishes the fade range to the global shader values, then applies the environment of the
 * current level, or the serialized default when the level has none. Initialize dereferences
 * LevelManager::CurrentLevel, so it can run only once a level is in place.
 */
#include "travel/environment/environment_manager.h"

#include "engine/data/fields.h"
#include "engine/render/light.h"
#include "shell/levels/level_manager.h"
#include "travel/environment/environment_data.h"
#include "travel/environment/shader_hash.h"
#include "world/level/level.h"

REGISTER_COMPONENT(EnvironmentManager);

void EnvironmentManager::Describe(Fields& fields) {
    fields("skylight", skylight);
    fields("defaultEnvironmentData", defaultEnvironmentData);
    fields("fadeDistance", fadeDistance);
}

void EnvironmentManager::Initialize() {
    ShaderGlobals().SetFloat(ShaderHash::FADE_MIN_DISTANCE, fadeDistance.min);
    ShaderGlobals().SetFloat(ShaderHash::FADE_MAX_DISTANCE, fadeDistance.max);
    const Asset<EnvironmentData>& own = LevelManager::CurrentLevel->GetEnvironmentData();
    (own ? own : defaultEnvironmentData)->Apply();
}

// The range is written to both the shader globals and the Atmosphere, so readers of either one see
// the same fog.
void EnvironmentManager::ApplyFog(float startDistance, float endDistance) {
    ShaderGlobals().SetFloat(ShaderHash::FOG_START_DISTANCE, startDistance);
    ShaderGlobals().SetFloat(ShaderHash::FOG_END_DISTANCE, endDistance);
    Atmosphere::Current().fogStartDistance = startDistance;
    Atmosphere::Current().fogEndDistance = endDistance;
}
