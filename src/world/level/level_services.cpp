/*
 * Carries out what the game asks of a running level: popups, the pet, the map, the dynamic portal
 * and the completion of constructions. Popups come from a pool and go back to it when they are
 * done. The pet may arrive later than it is asked for, with `_petLoading` raised in between.
 * Constructions are advanced on the live sites, except when all are completed at once: that
 * rewrites the save and restarts the scene.
 */
#include <algorithm>

#include "characters/pets/pet.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/transform_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/repositories/repository_collection.h"
#include "travel/maps/level_map/level_map.h"
#include "ui/widgets/info_popup.h"
#include "world/construction/construction.h"
#include "world/level/dynamic_portal.h"
#include "world/level/level.h"

namespace {

constexpr int PORTAL_SITE_INDEX = 803;

// A site nested under another can be built only after that one is completed.
bool CanBeBuiltNow(const Ref<Construction>& site) {
    if (!site || !site->Unlocked() || site->Completed() || !site->ActiveAndEnabled()) return false;
    const Ref<Construction> above = TransformExt::FindUpOfType<Construction>(site->GetTransform());
    return !above || above->Completed();
}

}  // namespace

void Level::SpawnWorldPopup(const std::string& text, Vector3 position) {
    SpawnWorldPopup(text, position, {});
}

void Level::SpawnWorldPopup(const std::string& text, Vector3 position, const PopupOptions& options) {
    const Template<InfoPopup> original =
        options.popupTemplate ? options.popupTemplate : AssetManager::Assets().infoPopupWorld;
    // Defaults are read from the template, as a reused popup may still have the pose of its last
    // use.
    const Transform& authored = *original->GetTransform();
    const Ref<InfoPopup> popup = PoolManager::Spawn(original);
    popup->Show(position, options.rotation.value_or(authored.LocalRotation()),
                options.scale.value_or(authored.LocalScale()), options.parent, text,
                {this, [original, popup, callback = options.callback] {
                     // The caller is told before the popup returns to the pool, where the next
                     // spawn may take it.
                     callback();
                     PoolManager::Return(original, popup);
                 }});
}

void Level::SpawnPet() {
    // Raised before the request, so that a callback that comes at once can lower it for good.
    _petLoading = true;
    const auto onEntity = [this](Shared<Pets::Pet::PetEntity> entity) {
        // Lowered even when no pet is found; otherwise the level's set-up would wait for it
        // without end.
        _petLoading = false;
        if (!entity) return;
        _pet = Instantiate(entity->PetTemplate(), GetTransform());
        _pet->Initialize(entity);
    };
    AssetManager::Repositories().pet->Get(SaveManager::I->GetPetSave()->CurrentPetId(), {this, onEntity});
}

void Level::DeleteCurrentPet() {
    if (!_pet) return;
    // An owned pet runs no countdown for Delete to end, whether the catalogue lists it or an event gave it.
    const auto& entity = *_pet->GetPetEntity();
    if (entity.IsPermanent() || entity.IsUnlocked()) {
        Destroy(_pet->GetObject());
    } else {
        _pet->Delete();
    }
    _pet = nullptr;
}

void Level::UpdatePet() {
    // The old pet must go first, since `SpawnPet` overwrites `_pet`, the handle needed to remove
    // it.
    DeleteCurrentPet();
    if (SaveManager::I->GetPetSave()->IsPetEquipped()) SpawnPet();
}

void Level::ToggleMap(bool toggle) {
    if (_map) _map->GetObject()->SetActive(toggle);
}

void Level::SpawnDynamicPortal() {
    _dynamicPortal->Spawn();
}

void Level::DespawnDynamicPortal() {
    _dynamicPortal->Despawn();
}

void Level::SaveDynamicPortalPosition() {
    _dynamicPortal->SavePosition();
}

void Level::UnlockConstructionByIndex(int elementIndex) {
    if (const Ref<Construction> site = GetConstruction(elementIndex)) site->Unlock();
}

void Level::CompleteConstructionByIndex(int elementIndex) {
    if (const Ref<Construction> site = GetConstruction(elementIndex)) site->CompleteStage();
}

void Level::CompleteAllConstructions() {
    LevelSave& save = *SaveManager::I->CurrentLevel();
    for (const auto& [index, site] : ConstructionsCache()) {
        save.UnlockConstruction(index, false);
        save.SetConstructionData(index, site->StageCount(), {}, false);
        save.CompleteConstruction(index, false);
    }
    // The level's start counts the built tiles afresh.
    save.SetOpennedTiles(0);
    // Both saves come before the restart, so that the new scene starts from the completed state.
    save.Save(true);
    SaveManager::I->Game()->Save(true);
    GameManager::I->RestartScene();
}

void Level::CompleteNextConstructions() {
    bool found = false;
    for (const auto& [index, site] : ConstructionsCache()) {
        // Tested at each site's turn, so completing one site can make a later one buildable in the
        // same walk.
        if (!CanBeBuiltNow(site)) continue;
        found = true;
        while (site->CurrentStage() < site->StageCount()) site->CompleteStage();
    }
    if (!found) Log::Info("The level might have been completed!");
}

void Level::TryAutoBuildPortal() {
    const Ref<Construction> site = GetConstruction(PORTAL_SITE_INDEX);
    if (!site) return;
    ResourceSave& resources = *SaveManager::I->Resources();
    // One core is counted for each stage left. With 5 stages, 2 built and 1 core held, 2 are
    // added; with 4 held the difference is -1 and the amount added is 0.
    const int missing =
        site->StageCount() - site->CurrentStage() - resources.GetResourceAmount(ResourceType::SourceCore);
    resources.AddResource(ResourceType::SourceCore, std::max(missing, 0), {.save = true, .refresh = true});
}
