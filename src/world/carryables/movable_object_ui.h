#pragma once

#include "engine/scene/component.h"

class Animator;
class Canvas;
class MovableObject;
class Text;

/// The button over a carryable object that picks it up or drops it.
class MovableObjectUI : public Component {
public:
    void Initialize(Ref<MovableObject> movableObject);
    void ToggleButtons(bool enable, bool force);
    void MoveButton();

    void Describe(Fields& fields) override;

private:
    void RefreshText();

    Ref<Canvas> canvas;
    Ref<SceneObject> moveButton;
    Ref<Animator> moveButtonAnimator;
    Ref<Text> moveButtonText;

    Ref<MovableObject> _movableObject;
    bool _buttonsEnabled = true;
};
