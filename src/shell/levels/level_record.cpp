/*
 * Registers the level and scene record assets and names the data fields that hold their ids and
 * the scene reference.
 */
#include "shell/levels/level_record.h"

#include "engine/data/fields.h"

REGISTER_ASSET(LevelRecord);
REGISTER_ASSET(SceneRecord);

void LevelRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("saveID", saveID);
    fields("sceneID", sceneID);
}

void SceneRecord::Describe(Fields& fields) {
    fields("sceneKey", sceneKey);
    fields("sceneReference", sceneReference);
}
