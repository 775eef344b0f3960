/*
 * Opens the characters screen when a pawn of the player's gang comes close to the hub. Entering
 * and leaving switch the ready state, while the stay callback measures the distance and starts the
 * opening routine. Two flags guard against repeats: `_activated` holds until `Exit` clears it, and
 * `_forced` until the pawn has moved away. The routine either hands the hub to the opened screen
 * or gives up through `Exit` when a popup is in the way.
 */
#include "characters/hub/character_hub.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/hub/character_hub_ui.h"
#include "characters/pawn/pawn.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/special_offer_data.h"
#include "shop/skin_shop/skin_shop_screen.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(CharacterHub, LevelElement);

namespace {

constexpr float OPEN_DELAY = 0.3f;

bool PlayerGang(const Ref<Pawn>& pawn) {
    return pawn && pawn->GetGang() == Data::Pawns::Gang::Player;
}

}  // namespace

void CharacterHub::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields.Optional("ui", ui);
    fields.Optional("billboard", billboard);
    fields.Optional("interactable", interactable);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields.Optional("animator", animator);
    fields.Optional("animatorEventHandler", animatorEventHandler);
    fields.Optional("pawn", pawn);
    fields.Optional("specialOfferData", specialOfferData);
    fields.Inspect("forced", _forced);
    fields.Inspect("interactionStateEnabled", _interactionStateEnabled);
    fields.Inspect("activated", _activated);
    fields.Method("UnlockCharacterButton", &CharacterHub::UnlockCharacterButton);
    fields.Method("Exit", &CharacterHub::Exit);
}

void CharacterHub::Initialize(Ref<Level> level, Action<> onInitialized) {
    if (billboard) billboard->GetObject()->SetActive(true);
    if (ui) ui->Initialize(this);
    // One of the two colliders is on at a time; `ToggleInteractionState` swaps them.
    interactionInactiveCollider->SetEnabled(true);
    interactionActiveCollider->SetEnabled(false);
    // The base gets the callback last, so the hub's own setup is done before it can run.
    LevelElement::Initialize(level, onInitialized);
}

void CharacterHub::OnLateStep(float deltaTime, bool force) {
    if (billboard && CameraManager::I) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}

void CharacterHub::OnInteractionEnter(Ref<Pawn> pawn) {
    // Without an `interactable` the ready state isn't entered, though `OnInteractionStay` can
    // still open the screen.
    if (PlayerGang(pawn) && interactable) ToggleInteractionState(true, false);
}

void CharacterHub::OnInteractionStay(Ref<Pawn> pawn) {
    if (!PlayerGang(pawn)) return;
    const float distanceSqr = SqrDistance(GetTransform()->Position(), pawn->GetTransform()->Position());
    if (_forced) {
        // Compares squares to avoid a root. After an activation the pawn has to be at least
        // `REARM_DISTANCE` away before a later call can activate again, so standing still after
        // the screen closes doesn't reopen it.
        _forced = distanceSqr < REARM_DISTANCE * REARM_DISTANCE;
    } else if (distanceSqr < ACTIVATION_DISTANCE * ACTIVATION_DISTANCE) {
        Activate(pawn);
        _forced = true;
    }
}

void CharacterHub::OnInteractionExit(Ref<Pawn> pawn) {
    if (PlayerGang(pawn)) ToggleInteractionState(false, false);
}

void CharacterHub::ToggleInteractionState(bool enable, bool force) {
    if (enable == _interactionStateEnabled && !force) return;
    _interactionStateEnabled = enable;
    if (ui) ui->ToggleButtons(enable, false);
    if (animator) animator->SetBool(AnimHash::READY, enable);
    interactionInactiveCollider->SetEnabled(!enable);
    interactionActiveCollider->SetEnabled(enable);
}

void CharacterHub::Activate(Ref<Pawn> pawn) {
    if (_activated) return;
    _activated = true;
    StartRoutine(OpenCharacters());
}

Routine CharacterHub::OpenCharacters() {
    if (animator) animator->SetBool(AnimHash::ACTIVE, true);
    co_yield Wait::Seconds(OPEN_DELAY);
    // The outfits screen pauses the game, and a popup already open under it could no longer finish its animations or
    // answer a touch; the hub waits to be used again once the popup has gone.
    if (GameUI::I->popPopUpManager->AnyPopupOpened()) {
        // Clears `_activated` but not `_forced`, so the pawn still has to step back before the hub
        // tries again.
        Exit();
        co_return;
    }
    const auto handOver = [this] {
        using UI::Screens::CharacterScreen::SkinShopScreen;
        // The screen is looked up when the callback runs; if it isn't found, the hub is simply not
        // handed over.
        if (const auto screen = GameUI::I->FindScreen<SkinShopScreen>(GameScreenType::Characters)) screen->SetHub(this);
    };
    GameUI::I->OpenScreen(GameScreenType::Characters, {}, {}, {this, handOver});
}

void CharacterHub::Exit() {
    // A repeated call, or one before any activation, leaves the animator alone.
    if (!_activated) return;
    _activated = false;
    if (animator) animator->SetBool(AnimHash::ACTIVE, false);
}

bool CharacterHub::OfferAvailable() const {
    // The order matters: the offer's value is read only once it is known to be enabled.
    return specialOfferData.Enabled() &&
           !SaveManager::I->Game()->GetSpecialOfferBought(specialOfferData.Value()->offerTier);
}

void CharacterHub::UnlockCharacterButton() {
    const Shared<GameSave>& game = SaveManager::I->Game();
    // Set and saved before the refresh, so a button that reads the save finds the new state.
    game->SetUnlockedCharacterPortal(true);
    game->Save(true);
    GameUI::I->RefreshCharacterButton();
}
