#pragma once

#include "characters/effects/effect_entity.h"
#include "characters/effects/effect_record_list.h"
#include "characters/pawn/pawn_component.h"

namespace Pawns {

/// The effects that run on a character. A stopped one still shows in the queries until the next update.
class PawnEffects : public PawnComponent {
public:
    using Entities = std::vector<Shared<EffectEntity>>;

    int ExecutionOrder() const override { return -1; }
    void Setup() override;
    void OnUpdate(float deltaTime) override;
    void OnDeath(AttackType attackType, Ref<Pawn> killer) override { ClearEffects(); }
    void OnReturn() override { ClearEffects(); }

    /// A timed effect that is running is refreshed; untimed ones stack.
    void Add(const Shared<EffectEntity>& entity);
    void Add(const Entities& entities);
    /// A record is loaded anew by its id, so the effect may begin in a later frame.
    void Add(const Asset<EffectRecords::EffectRecord>& record);
    void Add(const EffectRecordList& records);
    void AddDefaultDebuff(Data::PawnDebuffType debuffType);

    void Remove(const Shared<EffectEntity>& entity);
    void Remove(const Entities& entities);
    /// Takes back one running effect of the record.
    void Remove(const Asset<EffectRecords::EffectRecord>& record);
    void Remove(const EffectRecordList& records);
    void RemoveDebuff(Data::PawnDebuffType debuffType);
    void Modify(const EffectRecordList& oldEffects, const EffectRecordList& newEffects);
    void ClearEffects();

    Entities Values() const { return _activeEffects; }
    /// The effects whose record is of one class: `ValuesOf<EffectRecords::BountyEffectRecord>()`.
    template <class Record>
    Entities ValuesOf() const {
        Entities entities;
        for (const Shared<EffectEntity>& entity : _activeEffects) {
            if (entity->Record().Is<Record>()) entities.push_back(entity);
        }
        return entities;
    }
    /// Their records, one for each effect.
    template <class Record>
    std::vector<Asset<Record>> Get() const {
        std::vector<Asset<Record>> records;
        for (const Shared<EffectEntity>& entity : ValuesOf<Record>()) records.push_back(entity->Record().As<Record>());
        return records;
    }
    template <class Record>
    bool Has() const {
        return !ValuesOf<Record>().empty();
    }
    std::vector<Asset<EffectRecords::GatherIncreaseEffectRecord>> GetGatherIncrease(ResourceType resourceType) const;
    Asset<EffectRecords::SleepyHeadEffectRecord> GetSleepyHead() const;
    bool HasImmunityEffect(Data::PawnDebuffType debuffType) const;

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    Shared<EffectEntity> FindRunning(const std::string& id) const;
    void RemoveEffect(Ref<EffectEntity> entity);

    Entities _activeEffects;
    std::vector<std::string> _loading;  ///< The ids asked of the repository and still wanted.
};

}  // namespace Pawns
