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

/// `pet ID owned` unlocks it for good and makes it current, as a reward does; `pet ID lent` lends it as a pickup
/// does, with its time starting now.
void GivePet(Session& session, const Line& line) {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level) throw Failure("there is no level");
    PetSave& pets = *SaveManager::I->GetPetSave();
    const std::string& id = line.Text(0);
    if (line.Choice(1, {"owned", "lent"}) == 0) {
        pets.UnlockPet(id, true);
    } else {
        pets.GetTemporaryPetSave().ActivatePet();
        level->DeleteCurrentPet();
        pets.EquipPet(id);
    }
    level->UpdatePet();
    session.Step(LOADING_FRAMES);
}

const RegisterCommand PET("pet ID owned|lent", GivePet);

}  // namespace

}  // namespace Playtest
