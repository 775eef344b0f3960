#pragma once

#include "engine/scene/component.h"
#include "purchases/offers/special_offer_type.h"
#include "ui/core/ui_type.h"

class Animator;
class Canvas;
class CharacterHub;

/// The buttons over a character hub: the one that opens the characters screen, in the remote layout's look, and the
/// place of the hub's special offer.
class CharacterHubUI : public Component {
public:
    static UIType GetUIType();

    void Initialize(Ref<CharacterHub> hub);
    void ToggleButtons(bool enable, bool force);
    void OpenButton();
    /// Opens the hub's special offer.
    void OfferButton();

    bool ButtonsEnabled() const { return _buttonsEnabled; }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> OpenButtonSceneObject() const;
    Ref<Animator> OpenButtonAnimator() const;
    static void Animate(Ref<SceneObject> button, Ref<Animator> buttonAnimator, bool enable);
    void TryResetOfferButton(SpecialOfferType boughtOfferType);
    void Teardown() override;

    Ref<Canvas> canvas;
    Ref<SceneObject> offerButton;
    Ref<Animator> offerButtonAnimator;
    Ref<SceneObject> openButtonSceneObject;
    Ref<Animator> openButtonAnimator;
    Ref<SceneObject> openButtonSceneObjectNew;
    Ref<Animator> openButtonAnimatorNew;

    Ref<CharacterHub> _characterHub;
    bool _initialized = false;
    bool _buttonsEnabled = false;
};
