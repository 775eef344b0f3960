#pragma once

#include "characters/effects/effect_record_list.h"
#include "engine/core/scene_event.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"
#include "world/conditions/multiple_condition_event_object.h"
#include "world/triggers/trigger_rules.h"

class ParticleSystem;

/// Harms the characters that its particles hit, and raises an event at the first of those hits.
class ParticleTrigger : public Component, public IMultipleConditionEventObject {
public:
    void RegisterMultipleConditionEventObject() override;
    std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const override;

    Data::Pawns::PawnType CompatiblePawns() const { return compatiblePawns; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnParticleHit(Ref<SceneObject> other);
    void OnEnter();
    void Enter();
    void Harm(Pawn& pawn) const;

    Ref<ParticleSystem> particleSystem;
    Data::Pawns::PawnType compatiblePawns = Data::Pawns::PawnType::Player;  ///< No flag at all means every kind.
    bool pawnsOnly = true;
    bool mustBeAlive = false;
    TriggerSounds sounds;
    Optional<float> onEnterDelay{0.5f, false};
    bool instaKill = false;
    EffectRecordList damageEffects;
    SceneEvent<> onEnter;

    bool _entered = false;  ///< For good, as there is no exit.
};
