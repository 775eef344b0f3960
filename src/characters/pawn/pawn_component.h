#pragma once

#include "characters/combat/attack_type.h"
#include "engine/scene/component.h"

class Pawn;
class Planet;

namespace Data::Pawns {
class PawnData;
}
namespace Data::Repositories::PawnsRepository {
class PawnEntity;
}

/// One part of a character, which hands every pass on to its parts in ascending execution order.
class PawnComponent : public Component {
public:
    virtual int ExecutionOrder() const { return 0; }

    /// These two run again for every life, and at a respawn: remove a listener before adding it.
    virtual void Initialize(Ref<Pawn> pawn) { _pawn = pawn; }
    /// After all parts of the character are initialised.
    virtual void Setup() {}

    virtual void OnUpdate(float deltaTime) {}
    virtual void OnLateStep(float deltaTime) {}
    virtual void OnFixedStep(float fixedDeltaTime) {}

    virtual void OnDeath(AttackType attackType, Ref<Pawn> killer) {}
    virtual void OnSpawn() {}
    virtual void OnReturn() {}
    /// Called by the engine, and once more by an initialised character.
    void OnActivated() override {}
    void OnDeactivated() override {}

    Ref<Pawn> GetPawn() const { return _pawn; }
    const Asset<Data::Pawns::PawnData>& PawnData() const;
    const Shared<Data::Repositories::PawnsRepository::PawnEntity>& Entity() const;
    Ref<Planet> GetPlanet() const;
    /// The id of the character's level.
    std::string LevelKey() const;

protected:
    void Teardown() override { _pawn = nullptr; }

    Ref<Pawn> _pawn;
};
