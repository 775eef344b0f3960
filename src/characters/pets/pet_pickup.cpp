/*
 * Shows a pet that can be borrowed and opens the activation popup for it. Initialize sets the
 * visibility, requests the pet's record, whose callback builds the model, and subscribes to pet
 * and internet events; Teardown unsubscribes. A change of the current pet recomputes visibility
 * from the remote config and the pet save, while connection events swap the online and offline
 * content. The model's animator is handed to the trigger component, which spins it when the player
 * enters.
 */
#include "characters/pets/pet_pickup.h"

#include <algorithm>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "characters/pets/activate_pet_pop_up.h"
#include "characters/pets/pet.h"
#include "characters/pets/pet_movement.h"
#include "characters/pets/pet_pickup_ui.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/info_popup.h"
#include "world/level/billboard.h"

namespace Pets {

REGISTER_COMPONENT(PetPickupAnimationTrigger);
REGISTER_COMPONENT(PetPickup);

namespace {

constexpr int POPUP_ORDER = 30;
const Vector3 PET_PIVOT_TURN{30, 180, 0};

}  // namespace

void PetPickupAnimationTrigger::OnTriggerEnter(Ref<Collider> other) {
    // The animator is unset until the pet model has been built, so entering before that does
    // nothing. Colliders without a Player on their object are ignored.
    if (_petAnimator && other && other->GetComponent<Player>()) _petAnimator->SetTrigger(AnimHash::SPIN);
}

void PetPickup::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("id", id);
    fields("petRecordId", petRecordId);
    fields.Optional("assignedSceneObjects", assignedSceneObjects);
    fields("petPivot", petPivot);
    fields("petPickupUI", petPickupUI);
    fields("billboard", billboard);
    fields("billboardLookAt", billboardLookAt);
    fields("petPickupAnimationTrigger", petPickupAnimationTrigger);
    fields("infoPopup", infoPopup);
    fields("onlineContent", onlineContent);
    fields("offlineContent", offlineContent);
    fields.Method("OpenPopup", &PetPickup::OpenPopup);
}

bool PetPickup::IsPetPickupEnabled() {
    // The config flag is a number, and anything other than 1 counts as off.
    return Remotes::Config().petPickupEnabled == 1;
}

bool PetPickup::IsSingleUse() {
    return Remotes::Config().petSingleUsePickup == 1;
}

void PetPickup::Initialize(Ref<Level> level, Action<> onInitialized) {
    LevelElement::Initialize(level, std::move(onInitialized));
    _transform = GetTransform();
    if (CameraManager::I) _worldCameraTransform = CameraManager::I->WorldCamera()->GetTransform();
    // Removing first keeps a single registration if Initialize runs again.
    EventManager::Events.OnCurrentPetChanged.Remove(this, &PetPickup::UpdateActivity);
    EventManager::Events.OnCurrentPetChanged.Add(this, &PetPickup::UpdateActivity);
    SetActive(GetActiveValue());

    if (const std::string& override = Remotes::Config().petPickupOverride; !override.empty()) petRecordId = override;
    const auto onEntity = [this](Shared<Data::Repositories::PetsRepository::PetEntity> entity) {
        // Without a record the pickup stays without a model, and the trigger without an animator.
        if (!entity) return;
        const Ref<SceneObject> model = Instantiate(entity->PetTemplate()->Visual(), petPivot);
        // Clears any offset from the template, so the model sits exactly on the pivot.
        model->GetTransform()->SetLocalPosition(Vec3::ZERO);
        petPickupAnimationTrigger->SetPetAnimator(model->GetComponentInChildren<Animator>(true));
    };
    AssetManager::Repositories().pet->Get(petRecordId, {this, onEntity});

    _noInternetLocalized = Localize("noInternet");
    // The events only report changes, so the starting state is set by a direct call.
    OnInternetConnectionChanged();
    EventManager::Events.OnInternetAvailable.Add(this, &PetPickup::OnInternetConnectionChanged);
    EventManager::Events.OnInternetUnavailable.Add(this, &PetPickup::OnInternetConnectionChanged);
}

void PetPickup::Teardown() {
    // The handlers stay registered while the pickup is merely hidden, because UpdateActivity has
    // to be able to show it again; they are dropped only when it is torn down.
    EventManager::Events.OnCurrentPetChanged.Remove(this, &PetPickup::UpdateActivity);
    EventManager::Events.OnInternetAvailable.Remove(this, &PetPickup::OnInternetConnectionChanged);
    EventManager::Events.OnInternetUnavailable.Remove(this, &PetPickup::OnInternetConnectionChanged);
    LevelElement::Teardown();
}

void PetPickup::UpdateActivity() {
    SetActive(GetActiveValue());
}

bool PetPickup::AlreadyUsed() const {
    const auto& used = SaveManager::I->GetPetSave()->GetTemporaryPetSave().usedPickupIndexes;
    // Uses are stored by id, so pickups sharing an id would count as used together.
    return std::ranges::find(used, id) != used.end();
}

bool PetPickup::GetActiveValue() const {
    if (!IsPetPickupEnabled()) return false;
    // When single use is off, a used pickup can show again once its pet is no longer the current
    // one.
    if (IsSingleUse() && AlreadyUsed()) return false;
    const PetSave& pets = *SaveManager::I->GetPetSave();
    // A borrowed pet can be current without being unlocked, so the unlock check below wouldn't
    // hide its pickup.
    if (pets.CurrentPetId() == petRecordId) return false;
    return !pets.IsPetUnlocked(petRecordId);
}

void PetPickup::SetActive(bool value) {
    GetObject()->SetActive(value);
    // The assigned objects are switched only while pickups are disabled in the config.
    // GetActiveValue is then false, so they vanish with the pickup. When it hides for another
    // reason, such as an owned pet, they are left as they are.
    if (IsPetPickupEnabled()) return;
    for (const auto& object : assignedSceneObjects) object->SetActive(value);
}

void PetPickup::OnInternetConnectionChanged() {
    // A missing game manager counts as offline, so one of the two contents is always chosen.
    const bool online = GameManager::I && GameManager::I->InternetIsOn();
    onlineContent->SetActive(online);
    offlineContent->SetActive(!online);
}

void PetPickup::OnInteractionEnter(Ref<Pawn> pawn) {
    petPickupUI->ShowButton();
}

void PetPickup::OnInteractionExit(Ref<Pawn> pawn) {
    petPickupUI->HideButton();
}

void PetPickup::OpenPopup() {
    // The connection is checked at the press itself; offline, the player gets the message instead
    // of the popup.
    if (!GameManager::I || !GameManager::I->InternetIsOn()) return infoPopup->Show(_noInternetLocalized);
    const auto onLoaded = [this](Ref<PopUp> popup) {
        // The popup arrives through a callback and is told which pickup and pet it stands for only
        // if it is of the expected type.
        if (const auto activate = popup.As<UI::PopUps::ActivatePetPopUp::ActivatePetPopUp>()) {
            activate->SetPickupId(id, petRecordId);
        }
    };
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::ActivatePetPopUp, {}, {this, onLoaded}, false, POPUP_ORDER);
}

void PetPickup::OnLateStep(float deltaTime, bool force) {
    if (!billboard.Enabled() || !CameraManager::I) return;
    Transform& part = *billboard.Value();
    TurnBillboard(part, *_transform, billboardLookAt);
    // The pivot copies the camera's rotation and then turns within the camera's own axes. The 180
    // degrees about y make it face back towards the viewer instead of along the view, and the 30
    // about x tilt it.
    if (billboardLookAt) petPivot->SetRotation(CameraManager::I->WorldCameraRotation() * Quat::Euler(PET_PIVOT_TURN));
}

}  // namespace Pets
