/*
 * Hands the spawner a new respawn point when a collider on one of the player layers enters the
 * trigger. The spawner stores it, but picks it over its own spawn points only while
 * `respawnOnPlayerRespawn` is set.
 */
#include "characters/mounts/mountable_respawn_point_setter.h"

#include "characters/mounts/mountable_spawner.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

REGISTER_COMPONENT(MountableRespawnPointSetter);

void MountableRespawnPointSetter::Describe(Fields& fields) {
    fields("mountableSpawner", mountableSpawner);
    fields("respawnPoint", respawnPoint);
}

void MountableRespawnPointSetter::OnTriggerEnter(Ref<Collider> other) {
    if (!other || !AssetManager::Assets().layers.player.Contains(other->GetObject()->Layer())) return;
    mountableSpawner->SetRespawnPoint(respawnPoint);
}
