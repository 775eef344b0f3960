/*
 * Shows the tile's state, the edit mode and the selection through its collider, outline, plus
 * icon, buttons and camera. EditModeChanged stores the mode, and the Update methods derive their
 * result from it together with _state and _selected, so those fields have to be set before the
 * calls. Outline and dash values go into the renderer's property block, at once or over several
 * frames in a routine, while settings on the material itself go to the tile's own one. Select and
 * Deselect are a pair: the second takes back the outline, effects and buttons of the first.
 */
#include "home/tiles/home_ground_tile.h"

#include <cmath>

#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/editor/home_editor_screen.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile_ui.h"
#include "home/tiles/under_construction_ui.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "travel/environment/shader_hash.h"
#include "ui/transitions/transitions.h"

namespace {

constexpr float SELECTED_OUTLINE_POSITION = 0.85f;
constexpr float SELECTED_OUTLINE_THICKNESS = 0.12f;
constexpr float OUTLINE_POSITION = 0.8f;
constexpr float OUTLINE_THICKNESS = 0.05f;
// In seconds: OutlineTransition adds the frame time divided by it, so a frame of 0.02 s covers a
// fifth of the fade.
constexpr float OUTLINE_DURATION = 0.1f;
constexpr float SELECTION_CAMERA_TILT = -5;
const ShaderProperty COLOR{"_Color"};
const ShaderProperty RENDER_MODE{"_RenderMode"};

}  // namespace

// Edit mode, collider and look

void HomeGroundTile::EditModeChanged(HomePlanet::EditModeType mode, HomePlanet::EditModeType previousMode) {
    // Stored first, because the collider, outline and plus icon updates at the end read it.
    _editMode = mode;
    // A starting tile is left out, so no mode switches a destroy button on for it.
    const bool editable = _state == StateType::Built && !startingTile;
    if (_ui) {
        switch (mode) {
            case HomePlanet::EditModeType::Destroy:
                _ui->ToggleUpgradeButton(false, false);
                if (editable) {
                    _ui->MoveDestroyButton(true);
                    _ui->ToggleDestroyButton(true, false);
                }
                break;
            case HomePlanet::EditModeType::Build:
                _ui->ToggleUpgradeButton(false, false);
                if (editable) {
                    _ui->MoveDestroyButton(false);
                    _ui->ToggleDestroyButton(false, false);
                }
                break;
            case HomePlanet::EditModeType::None:
                _ui->ToggleUpgradeButton(UpgradeButtonDue(), false);
                if (editable) {
                    _ui->MoveDestroyButton(false);
                    _ui->ToggleDestroyButton(false, false);
                }
                break;
        }
    }
    ToggleConstructionLabel();
    UpdateCollider();
    UpdateOutline(false);
    UpdatePlusIcon(false);
}

void HomeGroundTile::UpdateCollider() {
    // A solid tile keeps its collider in each mode. Another one can be hit only while it is
    // unlocked and the mode is Build; in Destroy mode the same tile has its collider off.
    if (Solid()) {
        SetCurrentLayer();
        ToggleCollider(true, false);
        return;
    }
    SetLayer(AssetManager::Assets().layers.selectable);
    const bool build = _editMode == HomePlanet::EditModeType::Build;
    ToggleCollider(build && _state == StateType::Unlocked, true);
}

void HomeGroundTile::UpdateOutline(bool force) {
    // Comes before the selection check, so a selected tile also loses its outline when editing
    // ends.
    if (_editMode == HomePlanet::EditModeType::None || _selectionDisabledOverride || startingTile)
        return SetOutline(0, 0, Color(0, 0, 0, 0), 0, force);
    if (_selected && _homePlanet) {
        return SetOutline(SELECTED_OUTLINE_POSITION, SELECTED_OUTLINE_THICKNESS,
                          _homePlanet->TileOutlineColorSelected(), OUTLINE_DURATION, force);
    }
    const Color color =
        _dashedOutline ? dashedOutlineColor : (_homePlanet ? _homePlanet->TileOutlineColorDeselected() : Color{});
    const bool unlocked = _state == StateType::Unlocked;
    if (_selectionEnabledOverride || _state == StateType::Built ||
        (unlocked && _editMode == HomePlanet::EditModeType::Build)) {
        return SetOutline(OUTLINE_POSITION, OUTLINE_THICKNESS, color, OUTLINE_DURATION, force);
    }
    // Nothing is set for a tile that is neither built nor unlocked, unless
    // _selectionEnabledOverride is on: it keeps the outline it has.
    if (unlocked && _editMode == HomePlanet::EditModeType::Destroy) SetOutline(0, 0, Color(0, 0, 0, 0), 0, force);
}

void HomeGroundTile::EnsureOwnMaterial() {
    // Splits the tile from the shared material once, so that changes to shader settings do not
    // spread to other tiles using it.
    if (_ownMaterial) return;
    SurfaceMeshRenderer()->OwnMaterial();
    _ownMaterial = true;
}

void HomeGroundTile::SetOutline(float position, float thickness, Color color, float duration, bool force) {
    if (!GetObject()->ActiveInHierarchy()) return;
    const PropertyBlock& block = SurfaceMeshRenderer()->Properties();
    const float currentPosition = block.GetFloat(ShaderHash::OUTLINE_POSITION);
    const float currentThickness = block.GetFloat(ShaderHash::OUTLINE_THICKNESS);
    // Used for the squared distance over the four color parts, so rounding noise does not count as
    // a change: a gap of 0.001 in one part gives 1e-6 and does.
    const Vector4 difference = block.GetColor(ShaderHash::OUTLINE_COLOR).ToVector() - color.ToVector();
    if (!force && currentPosition == position && currentThickness == thickness && Dot(difference, difference) < 1e-10f)
        return;
    if (SurfaceMeshRenderer()->SharedMaterial()->GetFloat(ShaderHash::OUTLINE_TOGGLE) != 1) {
        EnsureOwnMaterial();
        SurfaceMeshRenderer()->OwnMaterial()->SetFloat(ShaderHash::OUTLINE_TOGGLE, 1);
    }
    // A fade still running would overwrite the new values on its next frame.
    _outlineRoutine.Stop();
    // Also keeps a zero duration away from the division in OutlineTransition.
    if (duration <= 0) {
        PropertyBlock& values = SurfaceMeshRenderer()->Properties();
        values.SetFloat(ShaderHash::OUTLINE_POSITION, position);
        values.SetFloat(ShaderHash::OUTLINE_THICKNESS, thickness);
        values.SetColor(ShaderHash::OUTLINE_COLOR, color);
        return;
    }
    _outlineRoutine = StartRoutine(OutlineTransition(position, thickness, color, duration));
}

Routine HomeGroundTile::OutlineTransition(float position, float thickness, Color color, float duration) {
    PropertyBlock& values = SurfaceMeshRenderer()->Properties();
    // Starts from what the block holds now, so a fade that replaces another goes on from the
    // visible values without a jump.
    const float startPosition = values.GetFloat(ShaderHash::OUTLINE_POSITION);
    const float startThickness = values.GetFloat(ShaderHash::OUTLINE_THICKNESS);
    const Color startColor = values.GetColor(ShaderHash::OUTLINE_COLOR);
    // t may pass 1 and is clamped, so the last round writes the end of the curve before the loop
    // stops. With a duration of 0.1 and frames of 0.04, t runs 0, 0.4, 0.8, 1.2.
    for (float t = 0;; t += Time::Delta() / duration) {
        const float eased = Curves::smooth.Evaluate(std::clamp(t, 0.0f, 1.0f));
        PropertyBlock& now = SurfaceMeshRenderer()->Properties();
        now.SetFloat(ShaderHash::OUTLINE_POSITION, std::lerp(startPosition, position, eased));
        now.SetFloat(ShaderHash::OUTLINE_THICKNESS, std::lerp(startThickness, thickness, eased));
        now.SetColor(ShaderHash::OUTLINE_COLOR, Lerp(startColor, color, eased));
        if (t >= 1) break;
        co_yield Wait::NextFrame();
    }
}

void HomeGroundTile::UpdatePlusIcon(bool force) {
    const bool shown = _selected && _state == StateType::Unlocked && _editMode == HomePlanet::EditModeType::Build;
    SetPlusIcon(shown && _homePlanet ? _homePlanet->TileOutlineColorSelected() : Color(0, 0, 0, 0), 0, force);
}

void HomeGroundTile::SetPlusIcon(Color color, float duration, bool force) {
    if (!plusIconRenderer || !GetObject()->ActiveInHierarchy()) return;
    const Vector4 difference = plusIconRenderer->Properties().GetColor(COLOR).ToVector() - color.ToVector();
    // A block that holds no color yet does not count as equal, so the first call goes on to set
    // the icon's active state.
    if (!force && plusIconRenderer->Properties().Has(COLOR) && Dot(difference, difference) < 1e-10f) return;
    _plusIconRoutine.Stop();
    plusIconRenderer->Properties().SetColor(COLOR, color);
    // A fully transparent color switches the icon's object off instead of drawing it invisibly.
    plusIconRenderer->GetObject()->SetActive(color.a > 0);
}

void HomeGroundTile::ToggleOutlineDash(bool enable) {
    if (!GetObject()->ActiveInHierarchy()) return;
    // Set before UpdateOutline, which can take dashedOutlineColor while it is on.
    _dashedOutline = enable;
    PropertyBlock& values = SurfaceMeshRenderer()->Properties();
    values.SetFloat(ShaderHash::OUTLINE_DASH_TOGGLE, enable ? 1 : 0);
    if (enable) {
        values.SetFloat(ShaderHash::OUTLINE_DASH_AMOUNT, 10);
        values.SetFloat(ShaderHash::OUTLINE_DASH_WIDTH, 0.2f);
        values.SetFloat(ShaderHash::OUTLINE_DASH_SPEED, 0.2f);
    }
    UpdateOutline(false);
}

void HomeGroundTile::ToggleTransparency(bool enable) {
    // The render settings are switched only when the mode changes, so repeated calls skip that
    // work; the transparency value at the end is written each time.
    const float mode = SurfaceMeshRenderer()->SharedMaterial()->GetFloat(RENDER_MODE);
    if (enable && mode == 0) {
        EnsureOwnMaterial();
        const Asset<Material>& material = SurfaceMeshRenderer()->OwnMaterial();
        material->EnableKeyword(ShaderHash::OVERRIDE_ALPHA_KEYWORD);
        // Depth writing is off while transparent, or the tile would hide what is drawn behind it
        // later.
        material->SetFloat(ShaderHash::ZWRITE, 0);
        material->SetFloat(RENDER_MODE, 1);
        material->SetFloat(ShaderHash::SRC_BLEND, 5);
        material->SetFloat(ShaderHash::DST_BLEND, 10);
        material->SetRenderQueue(Material::TRANSPARENT_QUEUE);
    } else if (!enable && mode == 1) {
        const Asset<Material>& material = SurfaceMeshRenderer()->OwnMaterial();
        material->DisableKeyword(ShaderHash::OVERRIDE_ALPHA_KEYWORD);
        material->SetFloat(ShaderHash::ZWRITE, 1);
        material->SetFloat(RENDER_MODE, 0);
        material->SetFloat(ShaderHash::SRC_BLEND, 1);
        material->SetFloat(ShaderHash::DST_BLEND, 0);
        material->SetRenderQueue(Material::OPAQUE_QUEUE);
    }
    SurfaceMeshRenderer()->Properties().SetFloat(ShaderHash::TRANSPARENCY, enable ? 1 : 0);
}

void HomeGroundTile::PlayEffects(const Optional<std::vector<Effect>>& effects) const {
    if (!effects.Enabled() || !Content()) return;
    EffectManager::Spawn(effects.Value(), {Content()->Position(), Content()->Rotation(), Content()}, true);
}

// Selection

bool HomeGroundTile::Select() {
    // Refuses outside Build mode and for a tile already selected; false means that nothing was
    // changed.
    if (!_homePlanet || _selected || _homePlanet->EditMode() != HomePlanet::EditModeType::Build) return false;
    if (const Ref<HomeEditorScreen> screen = EditorScreen()) screen->SelectTile(this);
    _selected = true;
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    UpdateOutline(false);
    UpdatePlusIcon(false);
    if (tileSelectionEffects.Enabled()) {
        for (const Effect& effect : tileSelectionEffects.Value()) {
            if (effect.effect) effect.effect->SetActive(true);
        }
        EffectManager::Play(tileSelectionEffects.Value());
    }
    if (_slaveSpawned) ToggleSlaveSelectionEffects(true);
    if (_decorationAdded && SoundManager::I) SoundManager::I->TabNavigate();
    SetSelectionCameraOverride();
    if (_state == StateType::Built && !UnderConstruction()) {
        ValidateUI({this, [this] { ShowBuiltButtons(); }});
    }
    if (_constructionLabel) {
        _constructionLabel->Show();
        _constructionLabel->UpdateSkip(true);
    }
    // Cancels the unloading sequence that an earlier Deselect may have started.
    _assetUnloadingProcess.Kill();
    if (billboard) billboard->SetLocalPosition(_billboardPosition);
    return true;
}

void HomeGroundTile::Deselect() {
    if (!_selected) return;
    _selected = false;
    UpdateOutline(false);
    UpdatePlusIcon(false);
    if (tileSelectionEffects.Enabled()) EffectManager::Stop(tileSelectionEffects.Value());
    if (_slaveSpawned) ToggleSlaveSelectionEffects(false);
    if (_state == StateType::Built && _ui) {
        _ui->ToggleDestroyButton(false, false);
        _ui->ToggleExtraButtons(false, false);
        _ui->ToggleVariantButtons(false, false);
        _ui->ToggleContentButtons(false, false);
        _ui->ToggleExtrusionButtons(false, false);
    }
    if (_constructionLabel) {
        _constructionLabel->UpdateSkip(true);
        // Outside Build mode the construction label is not hidden here when the selection ends.
        if (_editMode == HomePlanet::EditModeType::Build) _constructionLabel->Hide();
    }
    _assetUnloadingProcess.Run(AssetUnloadingSequence());
}

void HomeGroundTile::SetSelectionCameraOverride() {
    const Ref<Level> level = GetLevel();
    const Ref<Transform> pivot = level->CameraPivot();
    const Vector3 up = Content() ? Content()->Up() : GetTransform()->Up();
    // The turn that carries the pivot's up onto the tile's up. Applied to the pivot's forward, it
    // keeps that vector at a right angle to the new up, so the camera keeps its heading while it
    // leans over to the tile.
    const Quaternion towards = Quat::FromToRotation(pivot->Up(), up);
    const Quaternion look = Quat::LookRotation(towards * pivot->Forward(), up);
    // Multiplied on the right, so the tilt of -5 degrees is about the camera's own x axis.
    level->SetCustomCameraOverride(look * Quat::Euler(SELECTION_CAMERA_TILT, 0, 0));
}
