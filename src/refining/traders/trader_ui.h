#pragma once

#include "ui/core/ui_type.h"
#include "ui/world/world_ui.h"

class Animator;

/// The button over a trader's stall, which opens the trade. The remote UI variants choose between two looks.
class TraderUI : public WorldUI {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    /// Shows or hides the button, unless it is so already.
    void ToggleButtons(bool enable, bool force);
    void TraderButton();

    static UIType GetUIType();
    bool ButtonsEnabled() const { return _buttonsEnabled; }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> TraderButtonObject() const;
    Ref<Animator> TraderButtonAnimator() const;

    Ref<SceneObject> traderButton;
    Ref<SceneObject> traderButtonNew;
    Ref<Animator> traderButtonAnimatorOld;
    Ref<Animator> traderButtonAnimatorNew;
    bool hideOnOpen = true;

    bool _buttonsEnabled = false;
};
