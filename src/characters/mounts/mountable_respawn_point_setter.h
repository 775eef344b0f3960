#pragma once

#include "engine/scene/component.h"

class MountableSpawner;

/// A zone that moves its spawner's respawn point to where the player passes.
class MountableRespawnPointSetter : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<MountableSpawner> mountableSpawner;
    Ref<Transform> respawnPoint;
};
