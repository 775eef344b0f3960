/*
 * Describes one kind of mount as an asset: its name and type, its body and skin templates, the
 * layers it stands on and its movement data.
 */
#include "characters/mounts/mountable_data.h"

#include "characters/mounts/mountable.h"
#include "characters/mounts/mountable_skin.h"
#include "engine/data/fields.h"

REGISTER_ASSET(MountableData);

void MountableData::Describe(Fields& fields) {
    fields("mountableName", mountableName);
    fields("type", type);
    fields("mountableTemplate", mountableTemplate);
    fields("skinTemplate", skinTemplate);
    fields("visibleLayers", visibleLayers);
    fields("movementDatas", movementDatas);
    fields("ignoreDeathLayer", ignoreDeathLayer);
}
