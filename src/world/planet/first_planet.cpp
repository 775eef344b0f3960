/*
 * Chooses between the rocket and the portal on this planet. Initialize hides the portal and shows
 * the core; Setup later swaps them, unless RocketStays says that the rocket leaves from here.
 */
#include "world/planet/first_planet.h"

#include "engine/data/fields.h"
#include "foundation/utilities/object_ext.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/levels/level_manager.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(FirstPlanet);

namespace {

constexpr int BUILT_PORTAL_STAGE = 7;

}  // namespace

void FirstPlanet::Describe(Fields& fields) {
    Planet::Describe(fields);
    fields.Optional("portal", portal);
    fields.Optional("portalConstruction", portalConstruction);
}

void FirstPlanet::Initialize(Ref<Level> level, Action<> onInitialized) {
    // Goes first because it stores the rocket's level id, which RocketStays reads below.
    Planet::Initialize(level, onInitialized);
    const bool homeActivated = SaveManager::I->Home()->Activated();
    if (homeActivated) LevelManager::SpawnPointIndex = 0;
    if (!portalConstruction) return;

    // With the home activated the portal starts at stage 7, otherwise at 0; if the rocket stays,
    // its stage is left alone.
    if (!RocketStays()) portalConstruction->ForceStageInitial(homeActivated ? BUILT_PORTAL_STAGE : 0);
    portalConstruction->ForceDisable();
    SceneObjectExt::TrySetActive(portal, false);
    SceneObjectExt::TrySetActive(coreBase, true);
}

void FirstPlanet::Setup() {
    if (!portalConstruction || RocketStays()) return;
    if (rocketConstruction) {
        rocketConstruction->ForceDisable();
        // Makes the base a sibling of the disabled construction instead of a part of it.
        if (rocketBase) rocketBase->SetParent(rocketConstruction->GetTransform()->Parent());
    }
    portalConstruction->ForceEnable();
    SceneObjectExt::TrySetActive(portal, true);
    SceneObjectExt::TrySetActive(coreBase, false);
}

bool FirstPlanet::RocketStays() const {
    return !SaveManager::I->Home()->Activated() && _homeRocketAppearLevelSaveId == GetLevel()->Id();
}
