// The player's pet.

#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

namespace Playtest {

namespace {

constexpr int LOADING_FRAMES = 15;

/// `pet ID owned` unlocks it for good; `pet ID lent` equips it as a pickup would, with its time starting now.
void GivePet(Session& session, const Line& line) {
    if (!LevelManager::CurrentLevel) throw Failure("there is no level");
    PetSave& pets = *SaveManager::I->GetPetSave();
    const std::string& id = line.Text(0);
    LevelManager::CurrentLevel->DeleteCurrentPet();
    if (line.Choice(1, {"owned", "lent"}) == 0) {
        pets.UnlockPet(id, true);
    } else {
        pets.GetTemporaryPetSave().ActivatePet();
        pets.EquipPet(id);
    }
    LevelManager::CurrentLevel->UpdatePet();
    session.Step(LOADING_FRAMES);
}

const RegisterCommand PET("pet ID owned|lent", GivePet);

}  // namespace

}  // namespace Playtest
