#pragma once

#include "characters/effects/effect_records.h"
#include "engine/core/scene_event.h"
#include "foundation/processes/process_handle.h"
#include "shell/repositories/repository.h"

class Pawn;
class PawnSkin;

namespace Data::Repositories::EffectsRepository::Effects::Entities {

/// A running effect on one character.
class EffectEntity : public Tracked, public IEntity {
public:
    /// Of the class that the record asks for.
    static Shared<EffectEntity> CreateEntity(const Asset<Records::EffectRecord>& record);

    explicit EffectEntity(Asset<Records::EffectRecord> record);
    ~EffectEntity() override;

    /// Whether a pacifist effect exists anywhere, running or not: while none does, no character is a pacifist.
    static bool AnyPacifist() { return _pacifists > 0; }

    const Asset<Records::EffectRecord>& Record() const { return _record; }
    const std::string& Id() const override { return _record->Id(); }
    const std::string& Type() const { return _type; }
    ::Core::ValueType GetValueType() const { return _valueType; }
    void SetValueType(::Core::ValueType valueType) { _valueType = valueType; }
    /// Drawn from the record once; a percentage as a fraction.
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    bool Active() const { return _active; }
    bool IsTimed() const { return _record->lifeTime.Enabled(); }
    float Lifetime() const { return _record->lifeTime.Value(); }
    void ResetLifetime() { _currentLifetime = Lifetime(); }

    virtual bool CanBeApplied(Ref<Pawn> pawn) const { return true; }
    void Start(Ref<Pawn> pawn);
    void Update(float deltaTime);
    void Stop(Ref<Pawn> pawn);

    /// At every update once the lifetime has run out, and at the stop.
    SceneEvent<Ref<EffectEntity>> OnFinished;

private:
    virtual void Apply(Ref<Pawn> pawn) {}
    virtual Routine OnTick(Ref<Pawn> pawn) { co_return; }
    virtual void Remove(Ref<Pawn> pawn) {}

    Asset<Records::EffectRecord> _record;
    std::string _type;
    ::Core::ValueType _valueType;
    float _value;
    bool _active = false;
    float _currentLifetime = 0;  ///< Seconds of game time left.
    ProcessHandle _onTickProcess{"EffectEntity/OnTick"};
    bool _pacifist = false;

    static inline int _pacifists = 0;
};

/// Hurts at intervals, and may stop movement, actions or regeneration.
class DebuffEffectEntity : public EffectEntity {
public:
    explicit DebuffEffectEntity(Asset<Records::DebuffEffectRecord> record) : EffectEntity(record), _debuff(record) {}

    bool CanBeApplied(Ref<Pawn> pawn) const override;
    /// Of one tick, after the character's resistance.
    float GetDamage(Ref<Pawn> pawn) const;

private:
    void Apply(Ref<Pawn> pawn) override;
    Routine OnTick(Ref<Pawn> pawn) override;
    void Remove(Ref<Pawn> pawn) override;
    void ToggleAbilities(Ref<Pawn> pawn, bool enable) const;
    void ApplyVFX(Ref<Pawn> pawn);
    void StopVFX();

    Asset<Records::DebuffEffectRecord> _debuff;
    Ref<PawnSkin> _skinWithVFX;
};

}  // namespace Data::Repositories::EffectsRepository::Effects::Entities

/// Short names for the effect classes.
namespace EffectRecords = Data::Repositories::EffectsRepository::Effects::Records;
using Data::Repositories::EffectsRepository::Effects::Entities::EffectEntity;
