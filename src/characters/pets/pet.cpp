/*
 * Runs the life of one companion. Initialize ties it to its entity and the save and sets up its
 * parts; it must come first, since the later steps read both. Spawn and Despawn then show and hide
 * the pet, and a borrowed one counts down until End removes it. The save steers all of this: its
 * current pet id decides whether Spawn acts, and its remaining time drives the countdown. Despawn
 * does not itself touch the countdown.
 */
#include "characters/pets/pet.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/hud/inventory_item_panel.h"
#include "characters/hud/pet_timer_panel.h"
#include "characters/pets/pet_ability.h"
#include "characters/pets/pet_ability_ui.h"
#include "characters/pets/pet_combat.h"
#include "characters/pets/pet_movement.h"
#include "characters/pets/pet_records.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"

namespace Pets {

REGISTER_COMPONENT(Pet);

namespace {

bool AbilitiesEnabled() {
    return Remotes::Config().petAbilitiesEnabled == 1;
}

// Null as soon as one link of the chain is missing, for example before there is a game UI, so End
// can skip the panel.
Ref<PetTimerPanel> HudPetTimer() {
    if (!GameUI::I) return nullptr;
    const Ref<GameplayScreen> screen = GameUI::I->GetGameplayScreen();
    const Ref<InventoryItemPanel> panel = screen ? screen->GetInventoryItemPanel() : nullptr;
    return panel ? panel->GetPetTimerPanel() : nullptr;
}

}  // namespace

void Pet::Describe(Fields& fields) {
    fields("petMovement", petMovement);
    fields("petCombat", petCombat);
    fields("petAbility", petAbility);
    fields.Optional("petUI", petUI);
    fields.Optional("billboard", billboard);
    fields("visual", visual);
    fields("spawnParticle", spawnParticle);
    fields("deSpawnParticle", deSpawnParticle);
}

void Pet::Initialize(Shared<PetEntity> petEntity) {
    _petEntity = std::move(petEntity);
    _petSave = SaveManager::I->GetPetSave();
    // Kept because Despawn switches combat off: Spawn puts this state back, so a pet whose combat
    // began disabled stays that way.
    _initialCombatState = petCombat->Enabled();

    petMovement->Initialize(this);
    petCombat->Initialize(this);
    if (_petEntity->Ability()) petAbility->Initialize(this, _petEntity->Ability());
    if (petUI) petUI->Initialize();
    if (billboard) billboard->SetActive(petCombat->Enabled() && AbilitiesEnabled() && petUI);

    SetActive(_petSave->CurrentPetId() == _petEntity->Id(), false);
    // Comes last, because a borrowed pet with no time left goes straight to End, which destroys
    // the object.
    StartTimer();
}

bool Pet::Active() const {
    return visual->IsActive();
}

void Pet::ToggleAbilityUI(bool enable) const {
    if (!petUI) return;
    if (enable) {
        petUI->EnableUI();
    } else {
        petUI->DisableUI();
    }
}

void Pet::Spawn(bool animate) {
    if (!_petSave || _petSave->CurrentPetId() != _petEntity->Id()) return;
    if (AbilitiesEnabled()) ToggleAbilityUI(true);
    petMovement->SetTransformOnSpawn();
    SetActive(true, animate);
    petCombat->SetEnabled(_initialCombatState);
}

void Pet::Despawn(bool animate) {
    ToggleAbilityUI(false);
    SetActive(false, animate);
    petCombat->SetEnabled(false);
}

void Pet::SetActive(bool value, bool animate) {
    if (animate) (value ? spawnParticle : deSpawnParticle)->Play();
    visual->SetActive(value);
}

void Pet::StartTimer() {
    if (_petSave->IsPetUnlocked(_petSave->CurrentPetId())) return;
    // With 1 second left the countdown still starts; with 0 the pet ends here.
    if (!_petSave->IsPetEquipped() || _petSave->GetTemporaryPetSave().GetRemainingTime() < 1) {
        // With no time left there is no countdown to stop, but the pet ends all the same.
        _timerProcess.Kill();
        return End();
    }
    _timerProcess.Run(Timer());
}

// Does nothing without a running countdown, so a pet that StartTimer found to be owned is not
// ended by this.
void Pet::Delete() {
    if (!_timerProcess.Running()) return;
    _timerProcess.Kill();
    End();
}

void Pet::End() {
    // A pet that was made current and owned while this one ran (a reward) must not lose its unlock record.
    const std::string& current = _petSave->CurrentPetId();
    if (current == _petEntity->Id() && !_petSave->IsPetUnlocked(current)) _petSave->DeletePet(current);
    if (const Ref<PetTimerPanel> timer = HudPetTimer()) timer->Setup();

    // The effect is detached before DestroyObject so that it outlives the pet; it then plays once
    // and removes itself.
    deSpawnParticle->GetTransform()->SetParent(nullptr);
    deSpawnParticle->settings.looping = false;
    deSpawnParticle->settings.destroyOnStop = true;
    deSpawnParticle->Play();
    DestroyObject();
    // Raised after the save and the panel are updated, so listeners that read the save see the
    // settled state.
    EventManager::Events.OnCurrentPetChanged.Raise();
}

Routine Pet::Timer() {
    int remaining = _petSave->GetTemporaryPetSave().GetRemainingTime();
    // The save is read again before each wait, so a changed remaining time takes effect within a
    // second. Readings of 2, 1 and 0 each still wait a second before End.
    while (remaining >= 1) {
        remaining = _petSave->GetTemporaryPetSave().GetRemainingTime();
        co_yield Wait::UnscaledSeconds(1);
    }
    End();
}

void Pet::OnLateFrame() {
    if (billboard && CameraManager::I) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}

void Pet::OnDeactivated() {
    _timerProcess.Kill();
}

}  // namespace Pets
