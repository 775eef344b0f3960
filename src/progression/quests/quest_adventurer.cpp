/*
 * Runs the quest giver in a level and the label above it. A player's pawn entering or leaving the
 * interaction zone reaches Interact, which switches the label between exclamation mark and quest
 * button and swaps the colliders. The button then opens the quest screen. The label exists in two
 * button variants, chosen by UI type, and Initialize hides the variant not in use before anything
 * is animated.
 */
#include "progression/quests/quest_adventurer.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/pawn/pawn.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "progression/quests/quest_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/core/ui_type_provider.h"

namespace Qivra::QuestSystem {

REGISTER_COMPONENT(QuestAdventurerUI);
REGISTER_COMPONENT(QuestAdventurer, LevelElement);

namespace {

// The level that unlocks the quest giver comes from remote config. A key that finds no level
// counts as locked.
bool QuestLevelUnlocked() {
    const Shared<LevelEntity> entity =
        AssetManager::Repositories().levelRepository->Get(Remotes::Config().questAdventurerAppearLevelKey);
    return entity && SaveManager::I->Game()->LevelUnlocked(entity->saveId);
}

}  // namespace

void QuestAdventurerUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("canvas", canvas);
    fields("questsButtonObject", questsButtonObject);
    fields("questsButtonObjectNew", questsButtonObjectNew);
    fields("exclamationMarkObject", exclamationMarkObject);
    fields("questStatusImage", questStatusImage);
    fields("questionMarkSprite", questionMarkSprite);
    fields("exclamationMarkSprite", exclamationMarkSprite);
    fields("tokenSprite", tokenSprite);
    fields("questsButtonAnimator", questsButtonAnimator);
    fields("questsButtonAnimatorNew", questsButtonAnimatorNew);
    fields("exclamationMarkAnimator", exclamationMarkAnimator);
    fields.Inspect("buttonsEnabled", _buttonsEnabled);
    fields.Method("QuestsButton", &QuestAdventurerUI::QuestsButton);
}

// Falls back to the default type while there is no GameUI. The type is looked up anew on each
// call, and every value other than New leads to the first button variant.
UIType QuestAdventurerUI::GetUIType() {
    return GameUI::I ? GameUI::I->GetUITypeProvider().Get("QuestAdventurerUI") : UIType::Default;
}

Ref<SceneObject> QuestAdventurerUI::QuestsButtonObject() const {
    return GetUIType() == UIType::New ? questsButtonObjectNew : questsButtonObject;
}

Ref<Animator> QuestAdventurerUI::QuestsButtonAnimator() const {
    return GetUIType() == UIType::New ? questsButtonAnimatorNew : questsButtonAnimator;
}

void QuestAdventurerUI::Initialize(Ref<QuestAdventurer> questAdventurer) {
    const Ref<SceneObject> unused = GetUIType() == UIType::New ? questsButtonObject : questsButtonObjectNew;
    unused->SetActive(false);
    _questAdventurer = questAdventurer;
    WorldLabels::UseWorldCamera(*canvas);
    // Forced, because the flag starts as false: an unforced call with false would return at once
    // and leave the animators in whatever state they had.
    ToggleButtons(false, true);
}

// Button and exclamation mark get opposite visibility. An unforced call that repeats the current
// state does nothing, so the animations don't restart.
void QuestAdventurerUI::ToggleButtons(bool enable, bool force) {
    if (enable == _buttonsEnabled && !force) return;
    // Recorded even if the checks below skip the animations, so replaying the same state later
    // takes a forced call.
    _buttonsEnabled = enable;
    // Activated before the hierarchy check below, so that the object's own switch can't be what
    // makes that check fail.
    exclamationMarkObject->SetActive(true);
    questStatusImage->SetSprite(exclamationMarkSprite);
    const Ref<SceneObject> button = QuestsButtonObject();
    const Ref<Animator> buttonAnimator = QuestsButtonAnimator();
    if (button && button->ActiveInHierarchy() && buttonAnimator)
        WorldLabels::AnimateVisibility(*buttonAnimator, enable);
    if (exclamationMarkObject->ActiveInHierarchy() && exclamationMarkAnimator) {
        WorldLabels::AnimateVisibility(*exclamationMarkAnimator, !enable);
    }
}

void QuestAdventurerUI::ToggleQuestImage() {
    questStatusImage->SetSprite(exclamationMarkSprite);
}

void QuestAdventurerUI::QuestsButton() {
    GameUI::I->OpenScreen(GameScreenType::QuestScreen);
}

void QuestAdventurer::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("ui", ui);
    fields("billboard", billboard);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields("forced", forced);
}

// Sets up the label and the colliders even when the level is still locked and the object inactive.
// The base class comes last, so onInitialized is handed over after both are ready.
void QuestAdventurer::Initialize(Ref<Level> level, Action<> onInitialized) {
    GetObject()->SetActive(QuestLevelUnlocked());
    ui->Initialize(this);
    interactionInactiveCollider->SetEnabled(true);
    interactionActiveCollider->SetEnabled(false);
    LevelElement::Initialize(level, onInitialized);
}

void QuestAdventurer::OnLateStep(float deltaTime, bool force) {
    // Copying the camera's rotation, rather than aiming at its position, keeps the label parallel
    // to the screen wherever it stands. Without a camera the last rotation stays.
    if (CameraManager::I) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}

// Shared by enter and exit. Pawns of other gangs are ignored, so they neither change the label nor
// cause the switch to the wider zone. That switch is undone only by Initialize; repeating it on
// later visits changes nothing. A wider zone also keeps the button from flickering when the player
// stands at the edge of the first one.
void QuestAdventurer::Interact(Ref<Pawn> pawn, bool entered) {
    if (!pawn || pawn->GetGang() != ::Data::Pawns::Gang::Player) return;
    ui->ToggleButtons(entered, false);
    // Once the player has come near, the wider zone stays in use.
    interactionInactiveCollider->SetEnabled(false);
    interactionActiveCollider->SetEnabled(true);
}

void QuestAdventurer::OnInteractionEnter(Ref<Pawn> pawn) {
    Interact(pawn, true);
}

void QuestAdventurer::OnInteractionExit(Ref<Pawn> pawn) {
    Interact(pawn, false);
}

}  // namespace Qivra::QuestSystem
