// The objective chain's pointer, tracking button and camera moves.
#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/camera/virtual_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/movement/pawn_movement.h"
#include "characters/npc/npc_data.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_manager.h"
#include "progression/objectives/objective_panel.h"
#include "progression/objectives/objective_reach_trigger.h"
#include "refining/refineries/refinery.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "travel/environment/biome_data.h"
#include "travel/portals/portal.h"
#include "travel/shark/shark.h"
#include "world/construction/construction.h"
#include "world/level/level.h"
#include "world/pickups/pickup.h"
#include "world/resources/resource_guide.h"
#include "world/tiles/ground_tile.h"

using Requirement = ObjectiveData::RequirementType;

namespace {

// Any armor type other than the chestplate goes to the helmet tailor.
RefineryType TailorFor(ArmorType type) {
    return type == ArmorType::Chestplate ? RefineryType::TailorChestplate : RefineryType::TailorHelmet;
}

}  // namespace

// Puts the pointer on the place of a Reach or Complete objective, and hides it when the objective
// belongs to another level or its place is not found. Other kinds fall through and leave the
// pointer as it was.
void ObjectiveManager::PlacePointer() {
    const ObjectiveData& objective = _currentObjectiveData;
    if (objective.requirementType == Requirement::Reach) {
        if (!OnCurrentLevel(objective)) return HideObjectivePointer();
        const auto trigger = _level->GetObjectiveReachTrigger(objective.requirementIndex);
        if (!trigger) return HideObjectivePointer();
        return ShowObjectivePointer(trigger->ObjectivePivot() ? trigger->ObjectivePivot() : trigger->GetTransform());
    }
    if (objective.requirementType == Requirement::Complete) {
        if (!OnCurrentLevel(objective)) return HideObjectivePointer();
        const auto site = _level->GetConstruction(objective.requirementIndex);
        if (!site) return HideObjectivePointer();
        ShowObjectivePointer(site->OverrideObjectivePointerTransform() ? site->ObjectivePointerTransformOverride()
                                                                       : site->GetTransform());
    }
}

// Creates the pointer on first use and reuses it afterwards. _objectivePointerShown records the
// wish even while no pointer object exists; whether the pointer is really active is settled at the
// end by ObjectivePointerSetVisible, which also asks whether objectives are displayed at all.
void ObjectiveManager::ShowObjectivePointer(Ref<Transform> target) {
    if (!target) return;
    if (!_objectivePointer && objectivePointer) _objectivePointer = Instantiate(objectivePointer, GetTransform());
    _objectivePointerShown = true;
    if (_objectivePointer) {
        const auto pointer = _objectivePointer->GetTransform();
        pointer->SetPosition(target->Position());
        pointer->SetRotation(target->Rotation());
        pointer->SetParent(GetTransform(), true);
        pointer->SetLocalScale(Vec3::ONE);
        _objectivePointer->SetActive(true);
    }
    ObjectivePointerSetVisible();
}

void ObjectiveManager::HideObjectivePointer() {
    // Cleared before the test below, so that a later ObjectivePointerSetVisible does not bring the
    // pointer back.
    _objectivePointerShown = false;
    if (!_objectivePointer) return;
    _objectivePointer->SetActive(false);
    _objectivePointer->GetTransform()->SetParent(GetTransform(), true);
}

void ObjectiveManager::ObjectivePointerSetVisible() {
    if (_objectivePointer) _objectivePointer->SetActive(ObjectivePanel::DisplayObjectives() && _objectivePointerShown);
}

// Uses _player without a test, so the caller has to make sure of it first, as ToggleTracking does.
// Ground without a biome does not block.
bool ObjectiveManager::TrackingBlockedByBiome() const {
    const auto biome = _player->Movement()->GetGroundTileBiomeData();
    if (!biome) return false;
    const auto& blocking = AssetManager::Assets().objectiveTrackBlockingBiomeIds;
    return std::ranges::find(blocking, biome->Name()) != blocking.end();
}

// Leads the player to the current objective. If that lies on another level, the camera turns to
// the portal for it; on the right level it turns to the place itself, or for Kill and Gather the
// guide arrow is switched. A place that cannot be found becomes a null target, which TrackTarget
// ignores.
void ObjectiveManager::ToggleTracking() {
    if (!_player || !AssetManager::I || !LevelManager::I || !LevelManager::CurrentLevel || !_level) return;
    if (TrackingBlockedByBiome() || _rewardClaimAnimationActive || !_hasActiveObjective) return;
    const ObjectiveData& objective = _currentObjectiveData;
    if (!OnCurrentLevel(objective)) {
        const auto portal = _level->GetPortal(objective.requirementLevelKey);
        return TrackTarget(portal ? portal->GetTransform() : nullptr);
    }
    switch (objective.requirementType) {
        case Requirement::Reach: {
            const auto trigger = _level->GetObjectiveReachTrigger(objective.requirementIndex);
            return TrackTarget(trigger ? trigger->GetTransform() : nullptr);
        }
        case Requirement::Pick: {
            const auto pickup = _level->GetPickup(objective.requirementIndex);
            return TrackTarget(pickup ? pickup->GetTransform() : nullptr);
        }
        case Requirement::Complete:
        case Requirement::CompleteStage: {
            const auto site = _level->GetConstruction(objective.requirementIndex);
            return TrackTarget(site ? site->GetTransform() : nullptr);
        }
        case Requirement::UpgradeTool: {
            // The target is known only after the load, so the serial is checked there: a press
            // made for an earlier objective must not move the camera. The refinery is chosen by
            // where the player stands at that moment.
            const int serial = _objectiveSerial;
            return AssetManager::LoadAsset<ToolData>(objective.requirementAddress,
                                                     {this,
                                                      [this, serial](Asset<ToolData> tool) {
                                                          if (!tool || !StillCurrent(serial)) return;
                                                          const auto refinery = _level->GetClosestRefinery(
                                                              _player->GetTransform()->Position(), tool->refineryType);
                                                          TrackTarget(refinery ? refinery->GetTransform() : nullptr);
                                                      }},
                                                     true);
        }
        case Requirement::UpgradeArmor: {
            const int serial = _objectiveSerial;
            return AssetManager::LoadAsset<ArmorData>(
                objective.requirementAddress,
                {this,
                 [this, serial](Asset<ArmorData> armor) {
                     if (!armor || !StillCurrent(serial)) return;
                     const auto refinery =
                         _level->GetClosestRefinery(_player->GetTransform()->Position(), TailorFor(armor->type));
                     TrackTarget(refinery ? refinery->GetTransform() : nullptr);
                 }},
                true);
        }
        case Requirement::Kill:
        case Requirement::Gather: return ToggleGuideArrow();
    }
}

// _trackingActive is true for the length of a camera move, so a press during it does not start a
// second one.
void ObjectiveManager::TrackTarget(Ref<Transform> target) {
    if (target && !_trackingActive) MoveCamera(target);
}

// Shares _trackingActive with the camera move, but leaves it set until the next press instead of
// until a process ends.
void ObjectiveManager::ToggleGuideArrow() {
    // Every press flips the tracking: the first brings the arrow, the next takes it away, also where the arrow has
    // hidden by itself in between.
    _trackingActive = !_trackingActive;
    if (!_trackingActive) {
        if (const auto guide = _player->GetResourceGuide()) guide->Deactivate();
        return;
    }
    const int serial = _objectiveSerial;
    if (_currentObjectiveData.requirementType == Requirement::Kill) {
        return AssetManager::LoadAsset<NPCData>(_currentObjectiveData.requirementAddress,
                                                {this,
                                                 [this, serial](Asset<NPCData> enemy) {
                                                     if (!enemy || !StillCurrent(serial) || !_player) return;
                                                     const auto guide = _player->GetResourceGuide();
                                                     if (guide && _player->Skin())
                                                         guide->Activate(_player->Skin()->GetTransform(), enemy);
                                                 }},
                                                true);
    }
    AssetManager::Assets().LoadResourceData(_currentObjectiveData.requirementResourceType,
                                            {this, [this, serial](Asset<ResourceData> resource) {
                                                 if (!resource || !StillCurrent(serial) || !_player) return;
                                                 const auto guide = _player->GetResourceGuide();
                                                 if (guide && _player->Skin())
                                                     guide->Activate(_player->Skin()->GetTransform(), resource);
                                             }});
}

void ObjectiveManager::MoveCamera(Ref<Transform> target) {
    // The camera looks down on the target from above it. A ground tile stands for its place on the planet, and
    // only a tile turned upside down needs its up reversed for that.
    Vector3 up = target->Up();
    // With the level's up at (0, 1, 0), a tile whose up is (0, -1, 0) gives a dot product of -1
    // and is reversed to (0, 1, 0). A target without a GroundTile keeps its up as it is.
    if (target->GetComponent<GroundTile>() && Dot(up, _level->UpAt(target->Position())) < 0) up = -up;
    _moveCameraProcess.Run(GroundTileUpdateSequence(up));
}

Routine ObjectiveManager::GroundTileUpdateSequence(Vector3 up) {
    // Level and camera are kept in locals so that the saved values go back to the objects they
    // came from, even if _level or the current camera state changes during the waits.
    const Ref<Level> level = _level;
    const Ref<VirtualCamera> camera = CameraManager::I->WorldCamera()->CurrentCameraState()->camera;
    _trackingActive = true;
    ControlsManager::I->Toggle(false);
    // Read before the mode is set below; read afterwards it would be the transition itself, and
    // the end would restore nothing.
    const LevelCameraMode previousMode = level->CameraMode();
    const float previousSpeed = camera ? camera->transitionSpeed : 1;
    const auto lookTowards = [level](Vector3 targetUp) {
        const Ref<Transform> pivot = level->CameraPivot();
        // Turning the pivot's forward by the rotation that takes its up to targetUp keeps the two
        // at right angles and adds no spin of its own. With pivot up (0, 1, 0), forward (0, 0, 1)
        // and targetUp (1, 0, 0), the rotation is about z and forward stays (0, 0, 1).
        const Vector3 forward = Quat::FromToRotation(pivot->Up(), targetUp) * pivot->Forward();
        level->SetCustomCameraOverride(Quat::LookRotation(forward, targetUp));
    };

    level->SetCameraMode(LevelCameraMode::ObjectiveTransition);
    lookTowards(up);
    if (camera) camera->transitionSpeed = 3;
    co_yield Wait::UnscaledSeconds(1.5f);

    // The player's up is read after the first wait, not at the start, so the camera returns to
    // where the player is now.
    if (_player) lookTowards(_player->GetTransform()->Up());
    co_yield Wait::UnscaledSeconds(0.7f);

    // A mode that something else set during the waits is left alone.
    if (level->CameraMode() == LevelCameraMode::ObjectiveTransition) level->SetCameraMode(previousMode);
    if (camera) camera->transitionSpeed = previousSpeed;
    ControlsManager::I->Toggle(true);
    _trackingActive = false;
    // The shark returns only if TryForceCamera found it shown when hiding it. The flag is cleared
    // afterwards, so a later move started by a press does not bring the shark out.
    if (level->SharkEnabled() && _sharkStateOnForceCameraStarted && level->GetShark()) {
        level->GetShark()->Toggle(true, {.animate = true});
        _sharkStateOnForceCameraStarted = false;
    }
}

// Tracks the objective without a press, provided the game is in play, no camera transition is
// running, objectives are displayed, and both the remote config and the objective ask for it. The
// requirement is tested first, as an objective that is already met needs no showing.
void ObjectiveManager::TryForceCamera() {
    if (!GameManager::I || GameManager::I->CurrentGameState() != GameState::Gameplay) return;
    if (!_level || _level->CameraMode() == LevelCameraMode::ObjectiveTransition || !ObjectivePanel::DisplayObjectives())
        return;
    if (Remotes::Config().objectivesForceCameraEnabled != 1 || !_currentObjectiveData.forceCamera) return;
    const int serial = _objectiveSerial;
    IsObjectiveRequirementComplete(_currentObjectiveData, {this, [this, serial](bool fulfilled) {
                                                               if (fulfilled || !StillCurrent(serial)) return;
                                                               if (_player && _player->GetResourceGuide() &&
                                                                   _player->GetResourceGuide()->Active()) {
                                                                   _player->GetResourceGuide()->Deactivate();
                                                               }
                                                               if (_level->SharkEnabled() && _level->GetShark()) {
                                                                   // Noted before the shark is hidden, since
                                                                   // GroundTileUpdateSequence goes by this to bring it
                                                                   // back.
                                                                   _sharkStateOnForceCameraStarted =
                                                                       _level->GetShark()->Shown();
                                                                   _level->GetShark()->Toggle(false, {.animate = true});
                                                               }
                                                               // Cleared first because ToggleTracking depends on
                                                               // it: left true, TrackTarget would refuse the move,
                                                               // and ToggleGuideArrow would switch the tracking off
                                                               // instead of on.
                                                               _trackingActive = false;
                                                               ToggleTracking();
                                                           }});
}
