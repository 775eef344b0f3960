/*
 * Starts the sky's blend as a routine of this component, and registers SetSkyBox by name so that
 * data can refer to it.
 */
#include "travel/environment/sky_box_changer.h"

#include "engine/data/fields.h"
#include "travel/environment/skybox_data.h"

REGISTER_COMPONENT(SkyBoxChanger);

void SkyBoxChanger::Describe(Fields& fields) {
    fields("skyboxData", skyboxData);
    fields("speed", speed);
    fields("curve", curve);
    fields.Method("SetSkyBox", &SkyBoxChanger::SetSkyBox);
}

void SkyBoxChanger::SetSkyBox() {
    StartRoutine(skyboxData->ApplySkyBoxWithAnimation(speed, curve));
}
