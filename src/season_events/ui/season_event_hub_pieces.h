#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "ui/popups/pop_up.h"

class Animator;
class AnimatorEventHandler;
class Canvas;
class Image;
class SceneObject;
class Sprite;

/// The event's world-space label in a hub, with an open button that appears and hides on its animator.
class EventHubUI : public Component {
public:
    void Initialize();
    /// Nothing changes when the state is the same, unless forced.
    void ToggleButtons(bool enable, bool force);
    /// The label's button; the hub has nothing to open from it.
    void OpenButton() {}

    void Describe(Fields& fields) override;

private:
    Ref<Canvas> canvas;
    Ref<SceneObject> openButton;
    Ref<Animator> openButtonAnimator;
    bool buttonsEnabled = false;
};

/// Turns the face of a booster button over and over, one look after the other, at each "Flipped" of its animation.
class AnnualEventBonusModifierButtonFlipAnimator : public Component {
public:
    struct CardData {
        Asset<Sprite> cardSprite;
        Asset<Sprite> iconSprite;
        Color iconColor = Color::WHITE;

        void Describe(Fields& fields);
    };

    void Initialize();
    void OnFlip();

    void Describe(Fields& fields) override;

private:
    std::vector<CardData> cardData;
    Ref<Image> cardImage;
    Ref<Image> iconImage;
    Ref<AnimatorEventHandler> animatorEventHandler;
    int currentIndex = 0;
};

/// The popup of an annual pass's chest; it has no behaviour of its own.
class AnnualEventPassChestSpinPopUp : public PopUp {};
