/*
 * Runs the effects on a character. An entity starts at once, while a record goes through the
 * repository and becomes an effect only if its id is still in _loading when the answer comes.
 * Removing stops an effect but leaves it in _activeEffects, and the next update sweeps it out.
 * Clearing empties both lists immediately.
 */
#include "characters/effects/pawn_effects.h"

#include "characters/config/pawn_data.h"
#include "characters/effects/effect_repository.h"
#include "engine/data/fields.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/config/asset_data.h"

namespace Pawns {

using namespace EffectRecords;

REGISTER_COMPONENT(PawnEffects);

namespace {

// Takes out a single entry, so that of two requests for one id the other stays wanted.
bool RemoveFirst(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

void PawnEffects::Describe(Fields& fields) {
    fields.Method("AddDefaultDebuff", &PawnEffects::AddDefaultDebuff);
    fields.Method("RemoveDebuff", &PawnEffects::RemoveDebuff);
}

void PawnEffects::Setup() {
    Add(PawnData()->defaultEffects);
}

void PawnEffects::Teardown() {
    ClearEffects();
    PawnComponent::Teardown();
}

void PawnEffects::OnUpdate(float deltaTime) {
    std::erase_if(_activeEffects, [](const Shared<EffectEntity>& entity) { return !entity->Active(); });
    // Walks a copy, because an effect that adds or clears effects during its update would change
    // _activeEffects under the loop.
    for (const Shared<EffectEntity>& entity : Values()) entity->Update(deltaTime);
}

Shared<EffectEntity> PawnEffects::FindRunning(const std::string& id) const {
    const auto found = std::ranges::find_if(
        _activeEffects, [&id](const Shared<EffectEntity>& entity) { return entity->Active() && entity->Id() == id; });
    return found == _activeEffects.end() ? nullptr : *found;
}

void PawnEffects::Add(const Shared<EffectEntity>& entity) {
    if (!entity || !entity->CanBeApplied(_pawn)) return;
    // A running timed effect has its lifetime reset and the new entity is dropped. A running
    // untimed one lets the new entity in beside it.
    if (const Shared<EffectEntity> running = FindRunning(entity->Id()); running && running->IsTimed()) {
        return running->ResetLifetime();
    }
    // One that was stopped in this frame is still listed.
    if (!entity->Active()) std::erase(_activeEffects, entity);
    _activeEffects.push_back(entity);
    if (entity->IsTimed()) entity->OnFinished.Add(this, &PawnEffects::RemoveEffect);
    entity->Start(_pawn);
}

void PawnEffects::Add(const Entities& entities) {
    for (const Shared<EffectEntity>& entity : entities) Add(entity);
}

void PawnEffects::Add(const Asset<EffectRecord>& record) {
    if (!record) return;
    // Noted before the request, since a cached record is answered inside Get and addIfWanted must
    // already find the id.
    _loading.push_back(record->Id());
    const auto addIfWanted = [this](Shared<EffectEntity> entity) {
        if (RemoveFirst(_loading, entity->Id())) Add(entity);
    };
    AssetManager::Repositories().effect->Get(record->Id(), {this, addIfWanted});
}

void PawnEffects::Add(const EffectRecordList& records) {
    for (const Asset<EffectRecord>& record : records) Add(record);
}

void PawnEffects::AddDefaultDebuff(Data::PawnDebuffType debuffType) {
    Add(AssetManager::Assets().GetDefaultDebuffEffect(debuffType));
}

void PawnEffects::RemoveEffect(Ref<EffectEntity> entity) {
    entity->OnFinished.Remove(this, &PawnEffects::RemoveEffect);
    if (entity->Active()) entity->Stop(_pawn);
}

void PawnEffects::Remove(const Shared<EffectEntity>& entity) {
    if (CollectionExt::Contains(_activeEffects, entity)) RemoveEffect(entity.Get());
}

void PawnEffects::Remove(const Entities& entities) {
    for (const Shared<EffectEntity>& entity : entities) Remove(entity);
}

void PawnEffects::Remove(const Asset<EffectRecord>& record) {
    if (!record) return;
    // A running effect goes first, and only without one is a pending request called off. With one
    // running and one loading, a single call stops the first and the second still arrives.
    if (const Shared<EffectEntity> running = FindRunning(record->Id())) {
        Remove(running);
    } else {
        RemoveFirst(_loading, record->Id());
    }
}

void PawnEffects::Remove(const EffectRecordList& records) {
    for (const Asset<EffectRecord>& record : records) Remove(record);
}

void PawnEffects::RemoveDebuff(Data::PawnDebuffType debuffType) {
    // Get gives one record for each effect, so two stacks of one debuff lead to two removals.
    for (const Asset<DebuffEffectRecord>& debuff : Get<DebuffEffectRecord>()) {
        if (debuff->type == debuffType) Remove(debuff);
    }
}

void PawnEffects::Modify(const EffectRecordList& oldEffects, const EffectRecordList& newEffects) {
    // Old effects go first, so a record in both lists starts afresh. In the other order, Remove
    // could stop what Add had just brought.
    Remove(oldEffects);
    Add(newEffects);
}

void PawnEffects::ClearEffects() {
    Remove(Values());
    _activeEffects.clear();
    // Answers still on their way now find no id and start nothing.
    _loading.clear();
}

std::vector<Asset<GatherIncreaseEffectRecord>> PawnEffects::GetGatherIncrease(ResourceType resourceType) const {
    auto records = Get<GatherIncreaseEffectRecord>();
    std::erase_if(records, [resourceType](const auto& record) { return record->resourceType != resourceType; });
    return records;
}

Asset<SleepyHeadEffectRecord> PawnEffects::GetSleepyHead() const {
    const auto records = Get<SleepyHeadEffectRecord>();
    // With several present, the one added earliest counts.
    return records.empty() ? nullptr : records.front();
}

bool PawnEffects::HasImmunityEffect(Data::PawnDebuffType debuffType) const {
    return std::ranges::any_of(Get<ImmunityEffectRecord>(),
                               [debuffType](const auto& record) { return record->immunityType == debuffType; });
}

}  // namespace Pawns
