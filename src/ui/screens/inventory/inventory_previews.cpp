/*
 * Builds the live character and pet models while the inventory is open and takes them down again
 * on release. Load requests the character data, then its skin template, then each equipped armor
 * and tool, and each answer comes back through a callback that builds the next part. The current
 * skin is the shared anchor: late callbacks compare the skin they were started for with it and
 * give up if it has changed. The pet follows a separate path through ReloadPet, which also runs
 * whenever the current pet changes. Load and Release must be paired, since the event subscription
 * lives between them.
 */
#include "ui/screens/inventory/inventory_previews.h"

#include "characters/config/character_data.h"
#include "characters/equipment/armor.h"
#include "characters/equipment/tool.h"
#include "characters/pets/pet.h"
#include "characters/pets/pet_ability_ui.h"
#include "characters/pets/pet_combat.h"
#include "characters/pets/pet_movement.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animated_transform.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/object_ext.h"
#include "persistence/records/item_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"

REGISTER_COMPONENT(InventoryPreviews);

namespace {

// Passed to SetRotation after Initialize has received the character's own previewOrientation.
constexpr Vector3 CHARACTER_SPIN{0, 20, 0};
// Local position inside the pet preview's scene, set after the model has been initialized there.
constexpr Vector3 PET_POSITION{-1.18f, 0.3f, -1.45f};
constexpr float PET_SCALE = 1.7f;

}  // namespace

void InventoryPreviews::Describe(Fields& fields) {
    fields("preview", preview);
    fields("petPreview", petPreview);
    fields("previewRotator", previewRotator);
    fields("characterTitle", characterTitle);
    fields.Inspect("currentToolPreview", _currentToolPreview);
}

// The preview is set up before the character is requested, because BuildCharacter gives up when
// the preview has no scene. ReloadPet is called once directly for the present pet; the
// subscription then covers changes made while the models are up.
void InventoryPreviews::Load() {
    preview->Setup();
    AssetManager::LoadAsset<CharacterData>(AssetManager::CurrentCharacterAddress(),
                                           {this, &InventoryPreviews::OnCharacterLoaded}, true);
    ReloadPet();
    EventManager::Events.OnCurrentPetChanged.Add(this, &InventoryPreviews::ReloadPet);
}

// Unsubscribing comes first so that a pet change can no longer set up a preview that is being
// released.
void InventoryPreviews::Release() {
    EventManager::Events.OnCurrentPetChanged.Remove(this, &InventoryPreviews::ReloadPet);
    preview->Release();
    // Without a current pet, ReloadPet never sets this preview up, so there may be no scene to
    // release.
    if (petPreview->GetScene()) petPreview->Release();
    // Clearing the skin makes armor and tool callbacks still under way fail their comparison with
    // it, so they attach nothing after closing.
    _currentPreviewPawnSkin = nullptr;
    // Back to None, so that the first ShowTool after reopening is not taken for a repeat of the
    // last one.
    _currentToolPreview = ToolType::None;
    _currentPreviewTools.clear();
}

void InventoryPreviews::OnCharacterLoaded(Asset<CharacterData> character) {
    if (!character) return;
    characterTitle->SetKey(character->title);
    character->GetPawnSkinTemplate(
        {this, [this, character](Template<PawnSkin> skin) { BuildCharacter(character, skin); }});
}

// The skin template can arrive after the preview was released, hence the scene check. Nothing is
// built when Show returns true for the template's name, the same name under which the finished
// model is added below.
void InventoryPreviews::BuildCharacter(const Asset<CharacterData>& character, Template<PawnSkin> skinTemplate) {
    if (!skinTemplate || !preview->GetScene() || preview->Show(skinTemplate->Name())) return;
    const Ref<PawnSkin> skin = Instantiate<PawnSkin>(skinTemplate);
    const Ref<PreviewObject> model = GameUI::ConvertToPreviewObject(skin->GetObject());
    // Must be set before any armor or tool is requested: their callbacks capture this value, and
    // Attach reads the layer from it.
    _currentPreviewPawnSkin = skin;
    previewRotator->SetPreview(model);
    model->AnimateInRealTime();
    // Ends the action that ShowTool starts by setting the same integer to 1. It captures the skin
    // itself rather than the member, which Release clears.
    const auto endAction = [skin] { skin->GetAnimator()->SetInteger(AnimHash::ACTION_TYPE, 0); };
    skin->GetAnimatorEventHandler()->AddCustomEvent("FinishAction", {skin, endAction});
    model->Initialize(preview->GetScene(), character->previewOrientation);
    model->SetRotation(CHARACTER_SPIN);
    preview->Add(skinTemplate->Name(), model);

    // A character that lists armors of its own is left as it is; the player's equipped helmet and
    // chestplate go on a character that lists none.
    if (character->armors.empty()) {
        AttachArmor(ArmorType::Helmet);
        AttachArmor(ArmorType::Chestplate);
    }
    for (const ToolType type : {ToolType::Axe, ToolType::Pickaxe, ToolType::Sword}) AttachTool(type, character);
}

// Two lookups follow one another, key to entity and entity to template, and the armor is spawned
// in the second callback. An empty slot simply leaves the body bare there.
void InventoryPreviews::AttachArmor(ArmorType type) {
    const auto equipped = SaveManager::I->Items()->GetArmorEquipped(type);
    if (!equipped) return;
    const auto putOn = [this, type, skin = _currentPreviewPawnSkin](Template<Armor> armorTemplate) {
        if (!armorTemplate || !skin || skin != _currentPreviewPawnSkin) return;
        const Ref<Armor> armor = PoolManager::Spawn<Armor>(armorTemplate);
        Attach(armor, type == ArmorType::Chestplate ? skin->ChestPoint() : skin->HeadPoint());
        armor->SetActive(true);
        armor->Toggle(true, {.force = true});
    };
    const auto onEntity = [this, putOn](Shared<Armor::ArmorEntity> entity) { entity->GetArmorTemplate({this, putOn}); };
    AssetManager::Repositories().armor->Get(equipped->key, {this, onEntity});
}

void InventoryPreviews::AttachTool(ToolType type, Asset<CharacterData> character) {
    const auto equipped = SaveManager::I->Items()->GetToolEquipped(type);
    if (!equipped) return;
    // The skin is captured at request time, so a tool meant for an earlier model cannot end up in
    // the hand of a later one.
    const auto onEntity = [this, type, character, skin = _currentPreviewPawnSkin](Shared<Tool::ToolEntity> entity) {
        // Applied before the template is requested, so the entity already carries the character's
        // look for this tool type when it is asked for one.
        if (const auto looks = character->GetTool(type)) entity->ApplyRecordOverride(*looks);
        const auto putInHand = [this, skin, entity](Template<Tool> toolTemplate) {
            if (!toolTemplate || !skin || skin != _currentPreviewPawnSkin) return;
            const Ref<Tool> tool = PoolManager::Spawn<Tool>(toolTemplate);
            Attach(tool, skin->RightHandPoint());
            tool->PrepareForPreview(entity);
            // Tools wait hidden in the same hand; ShowTool picks the one to activate.
            tool->SetActive(false);
            _currentPreviewTools.push_back(tool);
        };
        entity->GetToolTemplate({this, putInHand});
    };
    AssetManager::Repositories().tool->Get(equipped->key, type, {this, onEntity});
}

// Needs the current skin to be set. Parenting keeps local rather than world values, and position,
// rotation and scale are then reset, so the piece sits exactly on the point whatever pose a pooled
// object had before.
void InventoryPreviews::Attach(Ref<Component> piece, Ref<Transform> point) const {
    const Ref<Transform> transform = piece->GetTransform();
    transform->SetParent(point, false);
    transform->SetLocalPosition(Vec3::ZERO);
    transform->SetLocalRotation(Quat::IDENTITY);
    transform->SetLocalScale(Vec3::ONE);
    SceneObjectExt::SetLayerRecursive(piece->GetObject(), _currentPreviewPawnSkin->GetObject()->Layer());
    // Unscaled time keeps the piece moving together with the body, which animates in real time
    // even when game time is slowed or stopped.
    for (const auto& animator : piece->GetComponentsInChildren<Animator>(true)) animator->SetUnscaledTime(true);
}

// Asking for the tool already shown does nothing, so its action does not restart. Going from Sword
// to Axe, for example, hides the sword, activates the axe and then starts the action on the body.
void InventoryPreviews::ShowTool(ToolType toolType) {
    if (!_currentPreviewPawnSkin || toolType == _currentToolPreview) return;
    _currentToolPreview = toolType;
    for (const auto& tool : _currentPreviewTools) {
        const bool shown = tool->Entity()->type == toolType;
        tool->SetActive(shown);
        if (shown) tool->SetVisibleForPreview();
    }
    _currentPreviewPawnSkin->GetAnimator()->SetInteger(AnimHash::ACTION_TYPE, 1);
}

// The old pet's scene is released before the new id is read, so a change from one pet to another
// never shows both. With no current pet the image is disabled and the preview stays without a
// scene.
void InventoryPreviews::ReloadPet() {
    if (petPreview->GetScene()) petPreview->Release();
    const std::string petId = SaveManager::I->GetPetSave()->CurrentPetId();
    petPreview->GetRawImage()->SetEnabled(!petId.empty());
    if (petId.empty()) return;

    petPreview->Setup();
    const auto onEntity = [this, petId](Shared<Data::Repositories::PetsRepository::PetEntity> entity) {
        // The pet may have changed again while the entity was loading; an answer for an earlier id
        // is dropped.
        if (entity && SaveManager::I->GetPetSave()->IsCurrent(petId)) BuildPet(entity->PetTemplate());
    };
    AssetManager::Repositories().pet->Get(petId, {this, onEntity});
}

void InventoryPreviews::BuildPet(Template<Pets::Pet> petTemplate) {
    if (!petTemplate || !petPreview->GetScene() || petPreview->Show(petTemplate->Name())) return;
    const Ref<Pets::Pet> pet = Instantiate(petTemplate);
    const Ref<PreviewObject> model = GameUI::ConvertToPreviewObject(pet->GetObject());
    model->Initialize(petPreview->GetScene());
    model->GetTransform()->SetLocalPosition(PET_POSITION);
    model->GetTransform()->SetLocalScale(Vec3::ONE * PET_SCALE);
    model->AnimateInRealTime();
    // The preview uses the real pet object, so its movement and combat are switched off to keep it
    // standing in place.
    pet->Movement()->SetEnabled(false);
    pet->Combat()->SetEnabled(false);
    // Not every pet has an ability display, so it may be null.
    if (pet->AbilityUI()) pet->AbilityUI()->IconPivot()->SetActive(false);
    model->SetActive(true);
    petPreview->Add(petTemplate->Name(), model);
}
