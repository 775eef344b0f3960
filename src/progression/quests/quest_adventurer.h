/*
 * Declares the quest giver and its label. The level element receives the interaction events and
 * forwards them to the label, which keeps the shown state in one flag and picks its button objects
 * by UI type.
 */
#pragma once

#include "engine/scene/component.h"
#include "ui/core/ui_type.h"
#include "world/level/level_element.h"

class Animator;
class Canvas;
class Collider;
class Image;
class Sprite;

namespace Qivra::QuestSystem {

// Declared early because the two classes refer to each other.
class QuestAdventurer;

/// The label over the quest giver: an exclamation mark while the player is away, the quest button while near.
class QuestAdventurerUI : public Component {
public:
    static UIType GetUIType();

    void Initialize(Ref<QuestAdventurer> questAdventurer);
    // `force` replays the animations even if `enable` matches the current state.
    void ToggleButtons(bool enable, bool force);
    void ToggleQuestImage();
    void QuestsButton();

    Ref<SceneObject> QuestsButtonObject() const;
    Ref<Animator> QuestsButtonAnimator() const;
    bool ButtonsEnabled() const { return _buttonsEnabled; }

    void Describe(Fields& fields) override;

private:
    Ref<Canvas> canvas;
    // Two variants of one button; Initialize hides the one that the UI type doesn't call for.
    Ref<SceneObject> questsButtonObject;
    Ref<SceneObject> questsButtonObjectNew;
    Ref<SceneObject> exclamationMarkObject;
    Ref<Image> questStatusImage;
    Asset<Sprite> questionMarkSprite;
    Asset<Sprite> exclamationMarkSprite;
    Asset<Sprite> tokenSprite;
    Ref<Animator> questsButtonAnimator;
    Ref<Animator> questsButtonAnimatorNew;
    Ref<Animator> exclamationMarkAnimator;

    Ref<QuestAdventurer> _questAdventurer;
    // The state last asked for, not proof that an animation ran.
    bool _buttonsEnabled = false;
};

/// The quest giver, present once quests are unlocked; standing near it offers the quest screen.
class QuestAdventurer : public LevelElement, public ILateStep, public IInteractable {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    // Empty because the label changes on entering and leaving only.
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override;

    void Describe(Fields& fields) override;

private:
    void Interact(Ref<Pawn> pawn, bool entered);

    Ref<QuestAdventurerUI> ui;
    Ref<Transform> billboard;
    // One of the two colliders is enabled at a time: this one until the player first comes near,
    // the other from then on.
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;
    bool forced = false;
};

}  // namespace Qivra::QuestSystem
