/*
 * Holds a level's fog and lighting as data and writes them into the global atmosphere, the world
 * camera and the skylight. `Apply` overwrites the current values and keeps no copy of them.
 */
#include "travel/environment/environment_data.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/transform.h"
#include "travel/environment/environment_manager.h"

REGISTER_ASSET(EnvironmentData);

void FogData::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("mode", mode);
    fields("color", color);
    fields("startDistance", startDistance);
    fields("endDistance", endDistance);
}

void LightingData::Describe(Fields& fields) {
    fields("color", color);
    fields("rotation", rotation);
    fields("intensity", intensity);
    fields("shadowStrength", shadowStrength);
    fields("ambientColor", ambientColor);
}

void EnvironmentData::Describe(Fields& fields) {
    fields("key", key);
    fields("fog", fog);
    fields("lighting", lighting);
}

void EnvironmentData::Apply() const {
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.fog = fog.enabled;
    atmosphere.fogMode = fog.mode;
    atmosphere.fogColor = fog.color;
    EnvironmentManager::ApplyFog(fog.startDistance, fog.endDistance);
    // One colour for sky, equator and ground makes the ambient light the same from every
    // direction.
    atmosphere.ambientSkyColor = atmosphere.ambientEquatorColor = atmosphere.ambientGroundColor = lighting.ambientColor;

    // With the background in the fog colour, fully fogged objects blend into it instead of
    // standing out as silhouettes.
    if (CameraManager::I) CameraManager::I->WorldCamera()->GetCamera()->backgroundColor = fog.color;
    // Without a manager there is no skylight to set; fog and ambient light have already been
    // applied by then.
    if (!EnvironmentManager::I) return;
    Light& skylight = *EnvironmentManager::I->Skylight();
    skylight.color = lighting.color;
    skylight.intensity = lighting.intensity;
    skylight.shadowStrength = lighting.shadowStrength;
    skylight.GetTransform()->SetEulerAngles(lighting.rotation);
}
