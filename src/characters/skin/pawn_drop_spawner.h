#pragma once

#include "world/spawning/object_spawner.h"

class PawnSkin;

/// Drops objects behind a character as it moves. It lives on the skin, as one of its level elements.
class PawnDropSpawner : public ObjectSpawner {
public:
    void OnUpdate(float deltaTime, bool force) override;

    void Describe(Fields& fields) override;

private:
    bool ShouldDrop() const;

    Ref<PawnSkin> skin;
    bool spawnOnSpecialAttack = true;
    bool spawnOnlyWhenMoving = true;
};
