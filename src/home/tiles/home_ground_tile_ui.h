/*
 * Holds the state of one tile's edit buttons. Buttons are switched in groups, each with a flag of
 * its own, while movement is tracked for each button by a pivot and a routine token. The Toggle
 * methods pass through the flag of their group, and the button handlers act on the tile given to
 * Setup, so Initialize and Setup come before any press.
 */
#pragma once

#include <set>
#include <string>

#include "engine/core/routine.h"
#include "ui/world/world_ui.h"

class CustomButton;
class HomeGroundTile;
class RectTransform;

/// The edit buttons that float over a home tile. The tile decides which groups show; the panel animates them and
/// turns each press into the tile's, the planet's or the editor's operation.
class HomeGroundTileUI : public WorldUI {
public:
    using WorldUI::Initialize;
    /// Once per object.
    void Initialize();
    void Setup(Ref<HomeGroundTile> tile);
    // Answers from IsActive() alone. The group flags play no part, so true does not mean that a
    // button is showing.
    bool Enabled() const { return IsActive(); }

    void ToggleDestroyButton(bool enable, bool force);
    void ToggleVariantButtons(bool enable, bool force);
    void ToggleExtraButtons(bool enable, bool force);
    void ToggleContentButtons(bool enable, bool force);
    void ToggleExtrusionButtons(bool enable, bool force);
    void ToggleUpgradeButton(bool enable, bool force);
    /// At the panel's middle in destroy mode, else where it was authored.
    void MoveDestroyButton(bool center);
    void UpdateExtrusionButtons();

    void DestroyButton();
    void VariantNextButton();
    void ExtraNextButton();
    void ContentRotateButton();
    void HeightIncreaseButton();
    void HeightDecreaseButton();
    void UpgradeButton();

    void Describe(Fields& fields) override;

private:
    // The flag comes by reference so that the group's own member can be changed in place. The list
    // lets one group drive several pivots, as the two height buttons do.
    void ToggleGroup(bool& flag, bool enable, bool force, const char* name,
                     std::initializer_list<std::pair<Ref<Transform>, RoutineToken*>> pivots);
    void Toggle(bool enable, const std::string& button);

    Ref<RectTransform> _destroyButtonRect;
    Ref<Transform> _destroyButtonPivot;
    Ref<CustomButton> _variantNextButton;
    Ref<Transform> _variantNextButtonPivot;
    Ref<CustomButton> _extraNextButton;
    Ref<Transform> _extraNextButtonPivot;
    Ref<Transform> _contentRotateButtonPivot;
    Ref<CustomButton> _heightIncreaseButton;
    Ref<Transform> _heightIncreaseButtonPivot;
    Ref<CustomButton> _heightDecreaseButton;
    Ref<Transform> _heightDecreaseButtonPivot;
    Ref<CustomButton> _upgradeButton;
    Ref<Transform> _upgradeButtonPivot;

    Ref<HomeGroundTile> _groundTile;
    // One flag for each group, not for each button: the two height buttons share
    // _extrusionButtonsEnabled.
    bool _destroyButtonEnabled = false;
    bool _variantButtonEnabled = false;
    bool _extraButtonEnabled = false;
    bool _contentButtonsEnabled = false;
    bool _extrusionButtonsEnabled = false;
    bool _upgradeButtonEnabled = false;
    // One token for each pivot, so replacing one button's animation leaves the others running.
    RoutineToken _destroyButtonRoutines;
    RoutineToken _variantNextButtonRoutines;
    RoutineToken _extraNextButtonRoutines;
    RoutineToken _contentRotateButtonRoutines;
    RoutineToken _heightIncreaseButtonRoutines;
    RoutineToken _heightDecreaseButtonRoutines;
    RoutineToken _upgradeButtonRoutines;
    bool _initialized = false;
    // The authored place that MoveDestroyButton(false) returns to. It has to be read before the
    // button is first moved to the middle.
    Vector2 _destroyButtonPositionInitial;
    // A set, so a name added twice is held once and a single removal clears it.
    std::set<std::string> _activeButtons;
};
