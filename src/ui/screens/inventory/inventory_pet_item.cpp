/*
 * Fills one pet slot and lets the player equip or unequip the pet in it. Setup empties the slot
 * and asks the repository for the pet; the callback shows it and selects it if the save names it
 * as current. All slots share _selectedPetItem, through which selecting one deselects the one
 * before. The two buttons change the save and then have the level update its pet.
 */
#include "ui/screens/inventory/inventory_pet_item.h"

#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/repository_collection.h"
#include "world/level/level.h"

REGISTER_COMPONENT(InventoryPetItem);

void InventoryPetItem::Describe(Fields& fields) {
    fields("content", content);
    fields("emptyIcon", emptyIcon);
    fields("petIcon", petIcon);
    fields("petIconSelectedPositionY", petIconSelectedPositionY);
    fields("petIconDeselectedPositionY", petIconDeselectedPositionY);
    fields("equipButton", equipButton);
    fields("unEquipButton", unEquipButton);
    fields("emptyBackground", emptyBackground);
    fields("selectedBackground", selectedBackground);
    fields("unlockedBackground", unlockedBackground);
    fields("unequipImage", unequipImage);
    fields("unequipText", unequipText);
    fields("unequipSprite", unequipSprite);
    fields("releaseSprite", releaseSprite);
    fields.Method("Select", &InventoryPetItem::Select);
    fields.Method("EquipButton", &InventoryPetItem::EquipButton);
    fields.Method("UnEquipButton", &InventoryPetItem::UnEquipButton);
}

void InventoryPetItem::Initialize() {
    EventManager::Events.OnCurrentPetChanged.Add(this, &InventoryPetItem::UpdateActivity);
    SetEmpty();
}

void InventoryPetItem::Setup(const std::string& petId) {
    SetEmpty();
    if (petId.empty()) return;
    const auto onEntity = [this, petId](Shared<Data::Repositories::PetsRepository::PetEntity> entity) {
        // If no entity arrives, the slot stays empty.
        if (entity) ShowPet(petId, entity->GetSprite(), entity->IsPermanent());
    };
    AssetManager::Repositories().pet->Get(petId, {this, onEntity});
}

void InventoryPetItem::ShowPet(const std::string& petId, Asset<Sprite> sprite, bool permanent) {
    // The id must be set before the selection at the end, because Select ignores a slot without an
    // id and Deselect chooses its background by it.
    _petId = petId;
    _permanent = permanent;
    petIcon->SetSprite(std::move(sprite));
    petIcon->SetActive(true);
    emptyIcon->SetActive(false);
    unequipImage->SetSprite(permanent ? unequipSprite : releaseSprite);
    unequipText->SetKey(permanent ? "unequip" : "release");
    if (SaveManager::I->GetPetSave()->IsCurrent(petId)) {
        Select();
    } else {
        Deselect();
    }
}

void InventoryPetItem::SetEmpty() {
    // Cleared first, so that Deselect picks the empty background.
    _petId.clear();
    petIcon->SetActive(false);
    emptyIcon->SetActive(true);
    Deselect();
}

// Runs when the current pet changes, and empties the slot if its pet is no longer unlocked.
void InventoryPetItem::UpdateActivity() {
    if (!_petId.empty() && !SaveManager::I->GetPetSave()->IsPetUnlocked(_petId)) SetEmpty();
}

void InventoryPetItem::Select() {
    if (_petId.empty()) return;
    // If this slot is already the selected one, it is deselected here and selected again below,
    // which ends in the same state.
    if (_selectedPetItem) _selectedPetItem->Deselect();
    _selectedPetItem = this;
    SetBackground(selectedBackground);
    ShowSelection(true);
}

void InventoryPetItem::Deselect() {
    SetBackground(_petId.empty() ? emptyBackground : unlockedBackground);
    ShowSelection(false);
}

void InventoryPetItem::ShowSelection(bool selected) {
    content->SetLocalScale(Vec3::ONE * (selected ? SELECTED_SCALE : 1));
    const Ref<RectTransform> icon = RectOf(petIcon);
    icon->SetAnchoredPosition(
        {icon->AnchoredPosition().x, selected ? petIconSelectedPositionY : petIconDeselectedPositionY});
    const bool current = SaveManager::I->GetPetSave()->IsCurrent(_petId);
    // A selected slot offers exactly one button, unequip for the current pet and equip for
    // another; a deselected slot offers neither.
    equipButton->SetActive(selected && !current);
    unEquipButton->SetActive(selected && current);
}

void InventoryPetItem::SetBackground(Ref<Image> image) {
    for (const auto& background : {emptyBackground, selectedBackground, unlockedBackground})
        background->SetEnabled(background == image);
}

void InventoryPetItem::EquipButton() {
    // The level drops its pet before the save changes, and is updated once the save has the new
    // choice.
    LevelManager::CurrentLevel->DeleteCurrentPet();
    SaveManager::I->GetPetSave()->EquipPet(_petId);
    LevelManager::CurrentLevel->UpdatePet();
    ShowSelection(true);
}

void InventoryPetItem::UnEquipButton() {
    LevelManager::CurrentLevel->DeleteCurrentPet();
    SaveManager::I->GetPetSave()->UnequipPet();
    LevelManager::CurrentLevel->UpdatePet();
    // A permanent pet stays in its slot and can be equipped again, while a temporary one is
    // released and leaves the slot empty.
    if (_permanent) {
        ShowSelection(true);
    } else {
        SetEmpty();
    }
}
