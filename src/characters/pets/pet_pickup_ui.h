#pragma once

#include "ui/core/ui_type.h"
#include "ui/world/world_ui.h"

class Animator;

/// The button over a pet pickup, shown while the player stands in its zone. It has a variant for each remote layout
/// and one for when the game is offline.
class PetPickupUI : public WorldUI {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void ShowButton();
    void HideButton();
    UIType GetUIType() const;
    /// Chosen anew at every call, by the connection and the layout.
    Ref<Animator> ButtonAnimator() const;

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;

    Ref<Animator> buttonAnimator;
    Ref<Animator> buttonAnimatorNew;
    Ref<Animator> buttonAnimatorOffline;
};
