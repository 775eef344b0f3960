/*
 * Shows the icon and the time left of a pet that is equipped but not unlocked. Setup first hides
 * the panel and stops the countdown, so each early return leaves it hidden, and shows it again
 * only when the pet's data has arrived.
 */
#include "characters/hud/pet_timer_panel.h"

#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "shell/repositories/repository_collection.h"
#include "ui/widgets/countdown_label.h"

REGISTER_COMPONENT(PetTimerPanel);

using Data::Repositories::PetsRepository::PetEntity;

void PetTimerPanel::Describe(Fields& fields) {
    fields("petIcon", petIcon);
    fields("countdown", countdown);
}

void PetTimerPanel::Setup() {
    SetActive(false);
    countdown->Stop();
    const auto pets = SaveManager::I->GetPetSave();
    // An unlocked pet has no time limit to show, so only a borrowed one goes on.
    if (!pets->IsPetEquipped() || pets->IsPetUnlocked(pets->CurrentPetId())) return;
    if (pets->GetTemporaryPetSave().GetRemainingTime() <= 0) return;
    FollowRemainingTime();
    const auto onEntity = [this](Shared<PetEntity> entity) {
        // Without an entity the panel stays hidden, even though the countdown has already been
        // started.
        if (!entity) return;
        petIcon->SetSprite(entity->GetSprite());
        SetActive(true);
    };
    AssetManager::Repositories().pet->Get(pets->CurrentPetId(), {this, onEntity});
}

// The last second's text stays until the pet's own timer ends it, a second later at the most.
void PetTimerPanel::FollowRemainingTime() {
    // Reads the save at each call, so the countdown follows changes to the remaining time instead
    // of a value taken at the start.
    const auto remaining = [] { return SaveManager::I->GetPetSave()->GetTemporaryPetSave().GetRemainingTime(); };
    countdown->SetWording(&ConvertTime);
    countdown->FollowUntil(
        this, [remaining] { return static_cast<double>(remaining()); }, [remaining] { return remaining() < 1; }, {});
}

std::string PetTimerPanel::ConvertTime(int seconds) {
    return TimeParser::DurationText(seconds);
}
