#pragma once

#include "engine/scene/component.h"
#include "shell/pools/effect_manager.h"
#include "world/level/attackable.h"

class Animator;

/// A training target that flinches at every hit and never dies.
class AttackableDummy : public Component, public Interfaces::IAttackable {
public:
    bool Alive() const override { return true; }
    Data::Pawns::Gang GetGang() const override { return Data::Pawns::Gang::Dummy; }
    Ref<Pawn> GetPawn() override { return nullptr; }
    void Damage(float damage, AttackType attackType, Ref<Pawn> attacker) override;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override { ResetHit(); }
    void ResetHit();

    Ref<Animator> animator;
    int animationCount = 1;  ///< The values of the animator's "Hit", from 0.
    std::optional<Effect> hitEffect;
};
