/*
 * Offers the pet of a pickup on loan and puts it into the level once it is granted. Open pauses
 * the game, shows either the free or the paid button, and requests the pet's entity by the id
 * given to SetPickupId; the preview is then built by a process as its assets arrive. The
 * advertisement and ticket routes both end in ActivatePet, which updates the save, swaps the pet
 * in the level and calls Close. Closing has two steps: Close resumes the game and starts an
 * animation, whose end event closes the popup itself and releases the preview.
 */
#include "characters/pets/activate_pet_pop_up.h"

#include "characters/config/character_data.h"
#include "characters/hud/inventory_item_panel.h"
#include "characters/hud/pet_timer_panel.h"
#include "characters/pets/pet.h"
#include "characters/pets/pet_ability_ui.h"
#include "characters/pets/pet_combat.h"
#include "characters/pets/pet_movement.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "persistence/records/game_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/widgets/info_popup.h"
#include "world/level/level.h"

namespace UI::PopUps::ActivatePetPopUp {

REGISTER_COMPONENT(ActivatePetPopUp);

namespace {

constexpr int TICKET_POPUP_ORDER = 1000;
constexpr int MINUTE = 60;
constexpr int HOUR = 3600;

// True stands for tickets, false for an advertisement. The choice is kept in the save, so the next
// popup opens with it.
bool TicketsChosen() {
    return SaveManager::I->Game()->RewardObtainType();
}

}  // namespace

// Durations

std::string PetDurationParser::GetTimeText(int seconds) {
    // The limits meet without a gap: 59 is given in seconds, 60 and 3599 in minutes, 3600 in
    // hours.
    if (seconds <= MINUTE - 1) return GetSeconds(seconds);
    if (seconds > HOUR - 1) return GetHours(seconds);
    return GetMinutes(seconds);
}

std::string PetDurationParser::GetTimeText() {
    return GetTimeText(Remotes::Config().petActiveDuration);
}

std::string PetDurationParser::GetSeconds(int seconds) {
    return Format("{0} {1}", seconds, Localize("secondsMinimized"));
}

// 90 gives 1 minute and 30 seconds; 120 gives 2 minutes and leaves the seconds out.
std::string PetDurationParser::GetMinutes(int seconds) {
    std::string text = Format("{0} {1}", seconds / MINUTE, Localize("minutesMinimized"));
    if (seconds % MINUTE != 0) text += Format(" {0} {1}", seconds % MINUTE, Localize("secondsMinimized"));
    return text;
}

// Leftover seconds are dropped: 3660 gives 1 hour 1 minute, while 3659 gives just 1 hour. Hours
// are not split into days, so 90000 gives 25 hours.
std::string PetDurationParser::GetHours(int seconds) {
    std::string text = Format("{0} {1}", seconds / HOUR, Localize("hoursMinimized"));
    if (const int minutes = seconds % HOUR / MINUTE; minutes > 0) {
        text += Format(" {0} {1}", minutes, Localize("minutesMinimized"));
    }
    return text;
}

// Preview

Routine PetPreviewLoader::LoadPreview(Ref<Qivra::UI::Elements::Preview> preview, Shared<PetEntity> petEntity) {
    return LoadPreview(std::move(preview), std::move(petEntity), "");
}

Routine PetPreviewLoader::LoadPreview(Ref<Qivra::UI::Elements::Preview> preview, Shared<PetEntity> petEntity,
                                      std::string skinName) {
    _preview = preview;
    // Cleared so that the wait below cannot end on the skin of an earlier preview.
    _pawnSkin = nullptr;
    _eventPose = !skinName.empty();
    preview->Setup();
    LoadPet(preview, petEntity);
    LoadPlayerSkin(preview, skinName.empty() ? AssetManager::CurrentCharacterAddress() : skinName);
    // The pet is made at once but the player's skin comes through callbacks. Waiting for it lets
    // both appear together, and SetPlayerAnimation needs _pawnSkin to be there.
    co_yield Wait::Until([this] { return static_cast<bool>(_pawnSkin); });
    preview->ShowAll();
    SetPetAnimation();
    SetPlayerAnimation();
}

// Builds the preview from the same template as the pet in play, then switches off what would make
// it act.
void PetPreviewLoader::LoadPet(const Ref<Qivra::UI::Elements::Preview>& preview, const Shared<PetEntity>& petEntity) {
    const Template<Pets::Pet>& original = petEntity->PetTemplate();
    const Ref<Pets::Pet> pet = Instantiate(original);
    _petPreviewObject = GameUI::ConvertToPreviewObject(pet->GetObject());
    _petPreviewObject->Initialize(preview->GetScene());
    _petPreviewObject->GetTransform()->SetLocalPosition(_petPosition);
    _petPreviewObject->GetTransform()->SetLocalScale(_petScale);
    _pet = pet;
    // Without this the copy would run its own update, movement and combat inside the preview. The
    // ability icon is hidden too, for pets that have one.
    pet->SetEnabled(false);
    pet->Movement()->SetEnabled(false);
    pet->Combat()->SetEnabled(false);
    if (pet->AbilityUI()) pet->AbilityUI()->IconPivot()->SetActive(false);
    preview->Add(original->Name(), _petPreviewObject);
}

void PetPreviewLoader::LoadPlayerSkin(const Ref<Qivra::UI::Elements::Preview>& preview,
                                      const std::string& characterAddress) {
    const auto onSkin = [this, preview](Template<PawnSkin> skinTemplate) {
        // The load may finish after the preview has lost its scene, and then nothing is
        // instantiated.
        if (!skinTemplate || !preview->GetScene()) return;
        const Ref<PawnSkin> skin = Instantiate(skinTemplate);
        _playerPreviewObject = GameUI::ConvertToPreviewObject(skin->GetObject());
        _playerPreviewObject->Initialize(preview->GetScene());
        _playerPreviewObject->GetTransform()->SetLocalPosition(_playerPosition);
        _playerPreviewObject->GetTransform()->SetLocalScale(_playerScale);
        preview->Add(skinTemplate->Name(), _playerPreviewObject);
        // Set last, since this is what LoadPreview waits for: by then the skin is placed and added
        // to the preview.
        _pawnSkin = skin;
    };
    // Two loads in a row: the character's data first, then the skin template it names. A failure
    // in either leaves _pawnSkin unset.
    const auto onCharacter = [this, onSkin](Asset<CharacterData> character) {
        if (character) character->GetPawnSkinTemplate({this, onSkin});
    };
    AssetManager::LoadAsset<CharacterData>(characterAddress, {this, onCharacter}, !_eventPose);
}

void PetPreviewLoader::SetPetAnimation() const {
    if (!_pet) return;
    const Ref<Animator> animator = _pet->Movement()->GetAnimator();
    // Unscaled time lets the pose play whatever the time scale is while the popup holds the game
    // paused.
    animator->SetUnscaledTime(true);
    animator->SetBool(AnimHash::IS_EVENT, true);
}

void PetPreviewLoader::SetPlayerAnimation() const {
    const Ref<Animator> animator = _pawnSkin->GetAnimator();
    animator->SetUnscaledTime(true);
    // The saved skin decides only when the preview shows the current character; a skin requested
    // by address takes the pose through _eventPose.
    const std::string& skin = SaveManager::I->Skins()->CharacterCurrent();
    if (_eventPose || skin == "Stickman" || skin == "VIP") animator->SetBool(AnimHash::IS_EVENT, true);
}

// Can also be called with no preview loaded or after its scene is gone; then only the references
// are dropped.
void PetPreviewLoader::ReleasePreview() {
    if (_preview && _preview->GetScene()) _preview->Release();
    _pet = nullptr;
    _pawnSkin = nullptr;
}

// The popup

void ActivatePetPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("buttonAnimator", buttonAnimator);
    fields("buttonPivotAnimator", buttonPivotAnimator);
    fields("pickupAdInfoPopup", pickupAdInfoPopup);
    fields("freeButtonAnimator", freeButtonAnimator);
    fields("petPreview", petPreview);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("petName", petName);
    fields("descriptionText", descriptionText);
    fields("ticketPrice", ticketPrice);
    fields.Method("AdButton", &ActivatePetPopUp::AdButton);
    fields.Method("TicketButton", &ActivatePetPopUp::TicketButton);
    fields.Method("SelectAdButton", &ActivatePetPopUp::SelectAdButton);
    fields.Method("SelectTicketButton", &ActivatePetPopUp::SelectTicketButton);
    fields.Method("ActivatePet", &ActivatePetPopUp::ActivatePet);
}

void ActivatePetPopUp::SetPickupId(int id, const std::string& petRecordId) {
    _pickupID = id;
    _petRecordId = petRecordId;
}

// Compares the saved count with the remote allowance: with an allowance of 2, counts 0 and 1 are
// free and 2 is not.
bool ActivatePetPopUp::IsFreeActivation() const {
    return SaveManager::I->GetPetSave()->GetTemporaryPetSave().freeActivationCount <
           Remotes::Config().petFreeActivationCount;
}

void ActivatePetPopUp::Open(bool onTop, int orderInLayer) {
    // A second Open would pause the game again, although Close unpauses it once.
    if (Opened()) return;
    GameManager::I->Pause();
    if (GameUI::I->CurrentScreenIs(GameScreenType::Gameplay)) GameUI::I->CloseCurrentScreen(true);
    PopUp::Open(onTop, orderInLayer);

    // Decided once per opening; the button that does not apply is hidden, so one left visible by
    // an earlier opening does not stay.
    const bool free = IsFreeActivation();
    const Ref<Animator> shown = free ? freeButtonAnimator : buttonAnimator;
    shown->SetBool(AnimHash::VISIBLE, true);
    shown->SetTrigger(AnimHash::SHOW);
    (free ? buttonAnimator : freeButtonAnimator)->SetBool(AnimHash::VISIBLE, false);

    ticketPrice->SetText(Format("{0} <sprite=\"TicketOverlay\" index=0>", Remotes::Config().adTicketPrice));
    animator->SetBool(AnimHash::OPEN, true);
    // Crossed over as in ShowPaymentChoice: chosen tickets set the advertisement trigger. The
    // opposite trigger is reset so that a leftover one cannot fire later and undo the choice.
    if (TicketsChosen()) {
        buttonPivotAnimator->SetTrigger(AnimHash::AD_SELECTED);
        buttonPivotAnimator->ResetTrigger(AnimHash::TICKET_SELECTED);
    } else {
        buttonPivotAnimator->SetTrigger(AnimHash::TICKET_SELECTED);
        buttonPivotAnimator->ResetTrigger(AnimHash::AD_SELECTED);
    }

    // Without an entity the name and preview stay as they were. Otherwise the entity is kept in a
    // field and the preview runs under a handle, which OnDeactivated uses to stop it.
    const auto onEntity = [this](Shared<PetEntity> entity) {
        if (!entity) return;
        _petEntity = entity;
        petName->SetText(Localize(entity->Id()));
        _loadPreviewProcess.Run(_petPreviewLoader.LoadPreview(petPreview, entity));
    };
    AssetManager::Repositories().pet->Get(_petRecordId, {this, onEntity});
    // The text waits for the clock's sprite asset because its first tag draws from it; the asset
    // itself is not otherwise used here.
    const auto onClock = [this](Asset<SpriteAsset>) {
        descriptionText->SetText(Format("<sprite=\"Clock\" index=0> {0} {1}", PetDurationParser::GetTimeText(),
                                        Localize("activatePetDescription", "<color=#21FF00>", "</color>")));
    };
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/Clock.asset", {this, onClock});
}

// The popup still counts as open to its base class until the animation ends, since PopUp::Close is
// called only from the end event.
void ActivatePetPopUp::Close() {
    if (!Opened()) return;
    GameManager::I->Unpause();
    GameUI::I->OpenScreen(GameScreenType::Gameplay);
    animator->SetBool(AnimHash::OPEN, false);
    // Clears earlier handlers first, so that a repeated Close does not make OnCloseAnimationEnded
    // run twice.
    animatorEventHandler->ResetEvents();
    animatorEventHandler->AddStateEvent(AnimHash::CLOSE, {this, &ActivatePetPopUp::OnCloseAnimationEnded}, 1, 0);
}

void ActivatePetPopUp::OnCloseAnimationEnded() {
    PopUp::Close();
    // Released only now, so that pet and character stay in view while the closing animation plays.
    _petPreviewLoader.ReleasePreview();
}

void ActivatePetPopUp::OnDeactivated() {
    // Stops a preview still waiting for its skin, which would otherwise go on after the popup is
    // deactivated.
    _loadPreviewProcess.Kill();
    PopUp::OnDeactivated();
}

void ActivatePetPopUp::SelectTicketButton() {
    // Saved before the display is refreshed, because ShowPaymentChoice reads the choice back from
    // the save.
    SaveManager::I->Game()->SetRewardObtainType(true);
    ShowPaymentChoice();
}

void ActivatePetPopUp::SelectAdButton() {
    SaveManager::I->Game()->SetRewardObtainType(false);
    ShowPaymentChoice();
}

// The triggers are named after the half that folds away, not the one that is chosen.
void ActivatePetPopUp::ShowPaymentChoice() {
    const bool tickets = TicketsChosen();
    buttonPivotAnimator->SetTrigger(tickets ? AnimHash::SELECT_AD : AnimHash::SELECT_TICKET);
    buttonPivotAnimator->ResetTrigger(tickets ? AnimHash::SELECT_TICKET : AnimHash::SELECT_AD);
}

// Showing the advertisement activates nothing by itself: the first callback leads to the pet, the
// second only shows the info popup.
void ActivatePetPopUp::AdButton() {
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_ACTIVATE_PET,
                          {this, &ActivatePetPopUp::ActivatePetAfterUnscaledTimeRecalculate},
                          {this, [this] { pickupAdInfoPopup->Show(); }});
}

void ActivatePetPopUp::ActivatePetAfterUnscaledTimeRecalculate() {
    _activateProcess.Run(ActivateAtEndOfFrame());
}

Routine ActivatePetPopUp::ActivateAtEndOfFrame() {
    // Puts the activation off to the end of the frame, so that it does not run inside the
    // advertisement's callback.
    co_yield Wait::EndOfFrame();
    ActivatePet();
}

void ActivatePetPopUp::TicketButton() {
    const int price = Remotes::Config().adTicketPrice;
    GameSave& game = *SaveManager::I->Game();
    // Exactly the price is enough: at a price of 3, a player with 3 tickets pays, while one with 2
    // is sent to the ticket popup and spends nothing.
    if (game.RewardTickets() < price) return GameUI::I->popPopUpManager->OpenTicketPopUp(false, TICKET_POPUP_ORDER);
    // The pet is handed over from within the spend through grantFirst, and the returned true
    // reports that it was granted.
    Tickets::SpendInPlaceOfAd(price, "Pickup Ad", AdConfig::AD_REWARDED_ACTIVATE_PET, {.grantFirst = [this] {
                                  ActivatePet();
                                  return true;
                              }});
}

// The save is changed even when no level is loaded; only the swap of the visible pet depends on
// one.
void ActivatePetPopUp::ActivatePet() {
    PetSave& pets = *SaveManager::I->GetPetSave();
    pets.GetTemporaryPetSave().ActivatePet();
    pets.GetTemporaryPetSave().SetPickupUsed(_pickupID);
    const Ref<Level> level = LevelManager::CurrentLevel;
    // The old pet leaves before EquipPet changes the record, and UpdatePet comes after it so that
    // the level works from the new one.
    if (level) level->DeleteCurrentPet();
    pets.EquipPet(_petRecordId);
    if (level) level->UpdatePet();
    // The timer panel is set up after the activation is recorded, and skipped when the screen or
    // its inventory panel is absent.
    if (const Ref<GameplayScreen> screen = GameUI::I->GetGameplayScreen()) {
        if (const Ref<InventoryItemPanel> panel = screen->GetInventoryItemPanel()) panel->GetPetTimerPanel()->Setup();
    }
    // Comes last, so that the game resumes with the new pet already in place.
    Close();
}

}  // namespace UI::PopUps::ActivatePetPopUp
