#pragma once

#include "characters/pawn/pawn_component.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/toggling.h"

class Canvas;
class Image;
class Text;

/// The label above a character: a health bar that comes and goes, and the character's level.
class PawnUI : public PawnComponent {
public:
    void Initialize(Ref<Pawn> pawn) override;
    void OnLateStep(float deltaTime) override;
    void OnDeath(AttackType attackType, Ref<Pawn> killer) override;
    void OnReturn() override { StopListening(); }

    /// A request for the state last asked for is ignored unless forced.
    void ToggleHealthBar(bool enable, Toggling how = {.animate = true});
    bool HealthBarEnabled() const { return _healthBarEnabled; }
    /// The displayed health.
    void SetHealth(float amount);
    /// Works the level out from the full health, and shows it.
    void SetLevelIndex();
    int PawnLevel() const { return _pawnLevel; }
    static int LevelFor(int fullHealth, int levelDamage);

    /// These switch the bar's object, and leave the recorded state alone.
    void EnableUI();
    void DisableUI();
    /// Follows the developer's switch for world labels.
    void ToggleUI();

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;
    virtual void StopListening();
    /// Grows or shrinks a part of the label with the label's curves.
    void ShowPart(Ref<Transform> part, bool enable, bool animate);
    static bool WorldUIDisabled();

private:
    int SetLevel(Ref<Text> text);

    Ref<Canvas> canvas;
    Ref<Transform> healthBar;
    Ref<Image> healthBarFill;
    Ref<Text> levelText;
    Ref<Text> bossLevelText;
    Ref<SceneObject> levelUI;
    Ref<Image> bossSkull;
    Color levelLessColor;  ///< For a character far below the player.
    Color levelAverageColor;
    Curve showCurve;  ///< Scale over seconds.
    Curve hideCurve;

    ProcessHandle _visibilityProcess{"PawnUI/Visibility"};
    float _healthCurrent = 0;
    bool _isPlayerOrFriendly = false;
    int _pawnLevel = 0;
    bool _healthBarEnabled = false;
};
