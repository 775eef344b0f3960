#pragma once

#include "characters/mounts/mountable.h"

class Animator;
class Canvas;
class Text;

/// The mount's button: "mount" beside it, "dismount" once it has stood still for a moment while ridden.
class MountableUI : public MountableComponent {
public:
    void Initialize(Ref<Mountable> mountable) override;
    void ToggleButtons(bool enable, bool force = false);
    /// The button's action.
    void Mount();

    void Describe(Fields& fields) override;

private:
    void ShowText();

    Ref<Canvas> canvas;
    Ref<SceneObject> mountButton;
    Ref<Animator> mountButtonAnimator;
    Ref<Text> mountButtonText;
    bool buttonsEnabled = false;
};
