/*
 * Shows a marker on the label while there is no connection and hides it once the connection is
 * back. Initialize sets the marker from the game manager's present state without a transition,
 * while ToggleConnection can animate a later change. Both ways share one process handle, which is
 * killed on deactivation.
 */
#include "characters/labels/slave_ui.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/game/game_manager.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(SlaveUI);

void SlaveUI::Describe(Fields& fields) {
    PawnUI::Describe(fields);
    fields("noConnection", noConnection);
}

void SlaveUI::Initialize(Ref<Pawn> pawn) {
    PawnUI::Initialize(pawn);
    ToggleConnection(GameManager::I->InternetIsOn(), {.force = true});
}

void SlaveUI::OnDeactivated() {
    _animationProcess.Kill();
    PawnUI::OnDeactivated();
}

void SlaveUI::ToggleConnection(bool enable, Toggling how) {
    // _connected starts false, so without force an offline start would return here and leave the
    // marker unset.
    if (enable == _connected && !how.force) return;
    _connected = enable;
    const Ref<Transform> marker = noConnection->GetTransform();
    if (!how.animate) {
        _animationProcess.Kill();
        marker->SetLocalScale(enable ? Vec3::ZERO : Vec3::ONE);
        marker->SetActive(!enable);
    } else if (enable) {
        const Action<> hide{this, [marker] { marker->SetActive(false); }};
        _animationProcess.Run(TransitionLocalScale(marker, AssetManager::Curves().buttonHide, hide).GetTransition());
    } else {
        marker->SetActive(true);
        _animationProcess.Run(TransitionLocalScale(marker, AssetManager::Curves().buttonShow).GetTransition());
    }
}
