/*
 * Shows the buttons that float over a home tile and passes their presses on to the tile, the
 * planet or the editor. The buttons form named groups, and ToggleGroup shows or hides one by
 * scaling its pivots while Toggle keeps the whole object active as long as a group is shown. Setup
 * must bind a tile and reset all groups before the buttons are of use. The press handlers check
 * their group's flag first, so a press on a hidden group does nothing.
 */
#include "home/tiles/home_ground_tile_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/home_item_data.h"
#include "home/tiles/home_ground_tile.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "ui/core/game_ui.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"
#include "world/level/level.h"

REGISTER_COMPONENT(HomeGroundTileUI, WorldUI);

namespace {

// Gives null when no game UI exists, so callers test the result before use.
Ref<HomeEditorScreen> Editor() {
    return GameUI::I ? GameUI::I->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor) : nullptr;
}

}  // namespace

// The base class adds its fields first. Each string is written out separately from the member it
// names, so renaming a member leaves the string as it is.
void HomeGroundTileUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("destroyButtonRect", _destroyButtonRect);
    fields("destroyButtonPivot", _destroyButtonPivot);
    fields("variantNextButton", _variantNextButton);
    fields("variantNextButtonPivot", _variantNextButtonPivot);
    fields("extraNextButton", _extraNextButton);
    fields("extraNextButtonPivot", _extraNextButtonPivot);
    fields("contentRotateButtonPivot", _contentRotateButtonPivot);
    fields("heightIncreaseButton", _heightIncreaseButton);
    fields("heightIncreaseButtonPivot", _heightIncreaseButtonPivot);
    fields("heightDecreaseButton", _heightDecreaseButton);
    fields("heightDecreaseButtonPivot", _heightDecreaseButtonPivot);
    fields("upgradeButton", _upgradeButton);
    fields("upgradeButtonPivot", _upgradeButtonPivot);
    fields.Method("DestroyButton", &HomeGroundTileUI::DestroyButton);
    fields.Method("VariantNextButton", &HomeGroundTileUI::VariantNextButton);
    fields.Method("ExtraNextButton", &HomeGroundTileUI::ExtraNextButton);
    fields.Method("ContentRotateButton", &HomeGroundTileUI::ContentRotateButton);
    fields.Method("HeightIncreaseButton", &HomeGroundTileUI::HeightIncreaseButton);
    fields.Method("HeightDecreaseButton", &HomeGroundTileUI::HeightDecreaseButton);
    fields.Method("UpgradeButton", &HomeGroundTileUI::UpgradeButton);
}

void HomeGroundTileUI::Initialize() {
    // std::exchange sets the flag and returns its old value, so the body runs once. A later run
    // could take the centred position set by MoveDestroyButton for the initial one.
    if (std::exchange(_initialized, true)) return;
    _destroyButtonPositionInitial = _destroyButtonRect->AnchoredPosition();
}

// Binds the panel to a tile and brings it to a known start: pivots at scale zero, flags off, no
// active group and the object inactive. The tile must not be null, as its level is read at the
// end.
void HomeGroundTileUI::Setup(Ref<HomeGroundTile> tile) {
    _groundTile = tile;
    for (const Ref<Transform>& pivot :
         {_destroyButtonPivot, _variantNextButtonPivot, _extraNextButtonPivot, _contentRotateButtonPivot,
          _heightIncreaseButtonPivot, _heightDecreaseButtonPivot, _upgradeButtonPivot}) {
        pivot->SetLocalScale(Vec3::ZERO);
    }
    _destroyButtonEnabled = _variantButtonEnabled = _extraButtonEnabled = false;
    _contentButtonsEnabled = _extrusionButtonsEnabled = _upgradeButtonEnabled = false;
    _activeButtons.clear();
    if (IsActive()) GetObject()->SetActive(false);
    WorldUI::Initialize(tile->GetLevel());
}

// The set holds the names of the groups shown now. With "Destroy" and "Variant" in it, removing
// "Destroy" leaves the object active; removing "Variant" as well empties the set and deactivates
// it. Showing a group twice adds its name once, so one removal is enough.
void HomeGroundTileUI::Toggle(bool enable, const std::string& button) {
    if (enable) {
        _activeButtons.insert(button);
        if (!IsActive()) GetObject()->SetActive(true);
        return;
    }
    _activeButtons.erase(button);
    if (IsActive() && _activeButtons.empty()) GetObject()->SetActive(false);
}

// Common path of the group toggles. The flag is passed by reference and keeps the group's state
// between calls; a call that wouldn't change it returns at once unless forced, so the show
// animation doesn't restart. Each pivot brings its own routine token, which lets a group animate
// several buttons independently.
void HomeGroundTileUI::ToggleGroup(bool& flag, bool enable, bool force, const char* name,
                                   std::initializer_list<std::pair<Ref<Transform>, RoutineToken*>> pivots) {
    if (enable == flag && !force) return;
    flag = enable;
    // Comes before the animations, so the object is already active when they start on it.
    Toggle(enable, name);
    for (const auto& [pivot, running] : pivots) {
        if (enable) {
            CustomAnimator::Play(this, TransitionLocalScale(pivot, AssetManager::Curves().buttonShow), *running);
        } else {
            // The running show animation has to stop first, or it would go on to scale the pivot
            // up again after it is set to zero.
            CustomAnimator::Stop(*running);
            pivot->SetLocalScale(Vec3::ZERO);
        }
    }
}

void HomeGroundTileUI::ToggleDestroyButton(bool enable, bool force) {
    ToggleGroup(_destroyButtonEnabled, enable, force, "Destroy", {{_destroyButtonPivot, &_destroyButtonRoutines}});
}

void HomeGroundTileUI::ToggleVariantButtons(bool enable, bool force) {
    ToggleGroup(_variantButtonEnabled, enable, force, "Variant",
                {{_variantNextButtonPivot, &_variantNextButtonRoutines}});
}

void HomeGroundTileUI::ToggleExtraButtons(bool enable, bool force) {
    ToggleGroup(_extraButtonEnabled, enable, force, "Extra", {{_extraNextButtonPivot, &_extraNextButtonRoutines}});
}

void HomeGroundTileUI::ToggleContentButtons(bool enable, bool force) {
    ToggleGroup(_contentButtonsEnabled, enable, force, "Content",
                {{_contentRotateButtonPivot, &_contentRotateButtonRoutines}});
}

void HomeGroundTileUI::ToggleExtrusionButtons(bool enable, bool force) {
    // Both height buttons share one flag and one name and so appear together; which of them can be
    // pressed is decided in UpdateExtrusionButtons.
    ToggleGroup(_extrusionButtonsEnabled, enable, force, "Extrusion",
                {{_heightIncreaseButtonPivot, &_heightIncreaseButtonRoutines},
                 {_heightDecreaseButtonPivot, &_heightDecreaseButtonRoutines}});
}

void HomeGroundTileUI::ToggleUpgradeButton(bool enable, bool force) {
    ToggleGroup(_upgradeButtonEnabled, enable, force, "Upgrade", {{_upgradeButtonPivot, &_upgradeButtonRoutines}});
}

void HomeGroundTileUI::MoveDestroyButton(bool center) {
    // The position to go back to is the one stored by Initialize, which therefore has to run
    // before the button is moved.
    _destroyButtonRect->SetAnchoredPosition(center ? Vector2{0, 0} : _destroyButtonPositionInitial);
}

// Keeps the height buttons within the stages a tile can have: no increase at the last stage and no
// decrease at stage 0. At stage 1 a decrease is still offered. The tile calls this too when its
// stage changes.
void HomeGroundTileUI::UpdateExtrusionButtons() {
    if (!_groundTile) return;
    if (_groundTile->Stage() < HomeGroundTile::LAST_STAGE) {
        _heightIncreaseButton->Enable(true, false);
    } else {
        _heightIncreaseButton->Disable(true, false);
    }
    if (_groundTile->Stage() >= 1) {
        _heightDecreaseButton->Enable(true, false);
    } else {
        _heightDecreaseButton->Disable(true, false);
    }
}

void HomeGroundTileUI::DestroyButton() {
    if (!_destroyButtonEnabled || !_groundTile) return;
    const Ref<HomePlanet> planet = _groundTile->GetLevel()->GetHomePlanet();
    // The mode is read before anything is destroyed, so the choice at the end rests on the mode in
    // which the button was pressed. Without a planet it counts as None.
    const HomePlanet::EditModeType mode = planet ? planet->EditMode() : HomePlanet::EditModeType::None;
    const Ref<HomeGroundTile> tile = _groundTile;
    HomeEditorTabType tab = HomeEditorTabType::Category;
    // When the tile's own DestroyTile returns false, the editor is asked to destroy the tile
    // instead, the button is hidden and the Build tab is chosen. Otherwise the Category tab stays
    // chosen. The tab is opened only in build mode.
    if (!tile->DestroyTile()) {
        if (const Ref<HomeEditorScreen> editor = Editor()) editor->DestroyTile();
        ToggleDestroyButton(false, false);
        tab = HomeEditorTabType::Build;
    }
    if (mode == HomePlanet::EditModeType::Build) {
        if (const Ref<HomeEditorScreen> editor = Editor()) editor->OpenTab(tab, {.animate = true}, {});
    }
}

void HomeGroundTileUI::VariantNextButton() {
    if (_variantButtonEnabled && _groundTile) _groundTile->SpawnNextVariant();
}

void HomeGroundTileUI::ExtraNextButton() {
    if (_extraButtonEnabled && _groundTile) _groundTile->SpawnNextExtraContent();
}

void HomeGroundTileUI::ContentRotateButton() {
    if (!_contentButtonsEnabled || !_groundTile) return;
    const Asset<HomeItemData> item = _groundTile->GetCurrentHomeItemData();
    // Without item data the angle is 0, but the call is still made.
    _groundTile->RotateTileContent(item ? item->RotationAngle() : 0, true, true);
}

void HomeGroundTileUI::HeightIncreaseButton() {
    if (!_extrusionButtonsEnabled || !_groundTile) return;
    if (SoundManager::I) SoundManager::I->TileHeight(true);
    // IncreaseStage changes the stage before it returns, although the mesh may follow later, so
    // the refresh below already sees the new stage. A tile going from the second last stage to the
    // last loses its increase button here.
    _groundTile->IncreaseStage();
    UpdateExtrusionButtons();
}

void HomeGroundTileUI::HeightDecreaseButton() {
    if (!_extrusionButtonsEnabled || !_groundTile) return;
    if (SoundManager::I) SoundManager::I->TileHeight(false);
    _groundTile->DecreaseStage();
    UpdateExtrusionButtons();
}

void HomeGroundTileUI::UpgradeButton() {
    if (!_upgradeButtonEnabled || !_groundTile) return;
    const Ref<HomePlanet> planet = _groundTile->GetLevel()->GetHomePlanet();
    if (!planet) return;
    // Build mode is entered before the tile is selected, so that the selection takes place in that
    // mode.
    planet->SetEditMode(HomePlanet::EditModeType::Build);
    planet->SelectGroundTile(_groundTile);
}
