#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class ParticleSystem;
class PetAbility;
class PetAbilityUI;
class PetSave;
namespace Data::Repositories::PetsRepository {
class PetEntity;
}

namespace Pets {

class Pet;
class PetCombat;
class PetMovement;

/// A part of a pet, run by the engine's hooks rather than by the level.
class PetComponent : public Component {
public:
    virtual void Initialize(Ref<Pet> pet) { _pet = pet; }
    Ref<Pet> GetPet() const { return _pet; }
    void SetPet(Ref<Pet> pet) { _pet = pet; }

protected:
    Ref<Pet> _pet;
};

/// The companion that follows the player, shoots and may cast an ability. The level owns at most one; a borrowed
/// one counts down in unscaled time and then deletes itself.
class Pet : public Component {
public:
    using PetEntity = Data::Repositories::PetsRepository::PetEntity;

    /// Called once by the level after it made the pet from the entity's template.
    void Initialize(Shared<PetEntity> petEntity);
    /// Puts the pet back beside the player; only while it is the current pet.
    void Spawn(bool animate);
    void Despawn(bool animate);
    void SetActive(bool value, bool animate);
    /// Starts, or restarts, the countdown of a borrowed pet; a pet whose time is over ends at once.
    void StartTimer();
    /// Ends a borrowed pet: the countdown, the save's current pet unless it is owned, and the object.
    void Delete();

    Ref<PetMovement> Movement() const { return petMovement; }
    Ref<PetCombat> Combat() const { return petCombat; }
    Ref<PetAbility> Ability() const { return petAbility; }
    Ref<PetAbilityUI> AbilityUI() const { return petUI; }
    Ref<SceneObject> Visual() const { return visual; }
    bool Active() const;
    const Shared<PetEntity>& GetPetEntity() const { return _petEntity; }
    void SetPetEntity(Shared<PetEntity> entity) { _petEntity = std::move(entity); }
    bool TimerRunning() const { return _timerProcess.Running(); }

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void OnDeactivated() override;
    Routine Timer();
    void End();
    void ToggleAbilityUI(bool enable) const;

    Ref<PetMovement> petMovement;
    Ref<PetCombat> petCombat;
    Ref<PetAbility> petAbility;
    Ref<PetAbilityUI> petUI;   ///< May be absent.
    Ref<Transform> billboard;  ///< May be absent; turned to the camera every frame.
    Ref<SceneObject> visual;   ///< Its active state is the pet's.
    Ref<ParticleSystem> spawnParticle;
    Ref<ParticleSystem> deSpawnParticle;

    bool _initialCombatState = true;
    Shared<PetSave> _petSave;
    ProcessHandle _timerProcess{"Pet/Timer"};
    Shared<PetEntity> _petEntity;
};

}  // namespace Pets
