/*
 * Loads the authored pet and ability records and wraps them in run-time entities. An entity keeps
 * a handle to its record and reads through it, so entities of one record share its values and
 * lists. Ownership and permanence are not stored in the entity: they are looked up by id at each
 * call.
 */
#include "characters/pets/pet_records.h"

#include <algorithm>

#include "characters/effects/effect_records.h"
#include "characters/pets/pet.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "shell/config/asset_data.h"

namespace Data::Repositories::PetsRepository {

REGISTER_ASSET(PetRecord);
REGISTER_ASSET(PetAbilityRecord);

void EffectOrAttribute::Describe(Fields& fields) {
    fields("type", type);
    fields.Optional("effect", effect);
    // Both alternatives are described whatever the type is; type alone decides which of them
    // counts.
    fields("attribute", attribute);
}

void PetAbilityRecord::Describe(Fields& fields) {
    fields("abilityType", abilityType);
    fields("aroundPet", aroundPet);
    fields("onSelf", onSelf);
    fields("range", range);
    fields("hitsToCharge", hitsToCharge);
    fields("abilityMultiplier", abilityMultiplier);
    fields("abilityTime", abilityTime);
    fields("effectsToOwner", effectsToOwner);
    fields("effectsToEnemy", effectsToEnemy);
    fields("effectToSelf", effectToSelf);
    // Counts only for a multishot: with 3 authored here, an Aoe ability still reports 1.
    fields("projectiliesCount", projectiliesCount);
    fields("boostFxIndex", boostFxIndex);
}

Shared<PetAbilityEntity> PetAbilityRecord::GetEntity(const Asset<PetAbilityRecord>& record,
                                                     const std::string& remoteData) {
    return MakeShared<PetAbilityEntity>(record, remoteData);
}

PetAbilityEntity::PetAbilityEntity(const Asset<PetAbilityRecord>& record, const std::string&)
    : _record(record), _id(record->Name()) {}

void PetRecord::Describe(Fields& fields) {
    fields("rarityType", rarityType);
    fields("petTemplate", petTemplate);
    fields("sprite", sprite);
    fields.Optional("ability", ability);
}

PetEntity::PetEntity(const Asset<PetRecord>& record) : _record(record) {
    // Each pet entity gets an ability entity of its own; without an authored ability the pointer
    // stays null.
    if (record->ability) _ability = PetAbilityRecord::GetEntity(record->ability);
}

bool PetEntity::IsPermanent() const {
    const auto& permanent = AssetManager::Assets().permanentPets;
    // Empty slots in the list are skipped, and pets are matched by name, not by asset handle.
    return std::ranges::any_of(permanent, [this](const Asset<PetRecord>& pet) { return pet && pet->Name() == Id(); });
}

bool PetEntity::IsUnlocked() const {
    return SaveManager::I->GetPetSave()->IsPetUnlocked(Id());
}

}  // namespace Data::Repositories::PetsRepository
