#include "characters/hud/pet_timer_panel.h"

#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/repositories/repository_collection.h"

REGISTER_COMPONENT(PetTimerPanel);

using Data::Repositories::PetsRepository::PetEntity;

void PetTimerPanel::Describe(Fields& fields) {
    fields("petIcon", petIcon);
    fields("timerText", timerText);
}

void PetTimerPanel::Setup() {
    SetActive(false);
    const auto pets = SaveManager::I->GetPetSave();
    if (!pets->IsPetEquipped() || pets->IsPetUnlocked(pets->CurrentPetId())) return;
    if (pets->GetTemporaryPetSave().GetRemainingTime() <= 0) return;
    UpdateRemainingTime();
    const auto onEntity = [this](Shared<PetEntity> entity) {
        if (!entity) return;
        petIcon->SetSprite(entity->GetSprite());
        SetActive(true);
    };
    AssetManager::Repositories().pet->Get(pets->CurrentPetId(), {this, onEntity});
}

void PetTimerPanel::UpdateRemainingTime() {
    timerText->SetText(ConvertTime(SaveManager::I->GetPetSave()->GetTemporaryPetSave().GetRemainingTime()));
}

std::string PetTimerPanel::ConvertTime(int seconds) {
    constexpr int HOUR = 3600;
    constexpr int DAY = 24 * HOUR;
    seconds = std::max(seconds, 0);
    if (seconds >= DAY) return Localize("nDays", seconds / DAY);
    if (seconds < HOUR) return Format("{0:D1}:{1:D2}", seconds / 60, seconds % 60);
    return Format("{0:D1}:{1:D2}:{2:D2}", seconds / HOUR, seconds / 60 % 60, seconds % 60);
}
