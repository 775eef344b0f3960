#pragma once

#include "engine/animation/tween.h"
#include "ui/world/world_ui.h"

class Image;

/// The charge circle over the player's pet: it fills hit by hit, shrinks away for the cast and grows back once the
/// ability has finished.
class PetAbilityUI : public WorldUI {
public:
    /// By the pet, when it is initialised.
    void Initialize();
    using WorldUI::Initialize;
    void EnableUI();
    void DisableUI();
    void SetProgress(float progress);
    void ResetProgress();
    void HideProgressCircle();
    void ShowProgressCircle();
    Ref<Transform> IconPivot() const { return iconPivot; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    void Detach();

    Ref<Transform> iconPivot;
    Ref<Image> progressCircle;
    Ref<Image> background;
    bool _isHidden = false;
    Tween _fill;
    Tween _scale;
};
