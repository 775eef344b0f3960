/*
 * Shows, sizes and hides a label in the level's physics step. Initialize prepares range, curve and
 * canvas, then subscribes to events and picks a behaviour; a new pick follows when carrying or
 * edit mode changes or the tutorial ends. The behaviour measures a squared distance and hands it
 * to ShowAtDistance, which sets scale and canvas. A label out of the player's range then sleeps
 * until the player has travelled far enough or the label itself moves.
 */
#include "ui/world/world_ui.h"
#include "foundation/utilities/developer_hook.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "home/planet/home_planet.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "world/level/level.h"

REGISTER_BASE_COMPONENT(WorldUI);

namespace {

/// Brings the squared distance from the camera into the range of that from the player.
constexpr float CAMERA_DISTANCE_SCALE = 0.042f;

/// World units that a sleeping label keeps in hand against rounding.
constexpr float SLEEP_MARGIN = 0.01f;

}  // namespace

void WorldUI::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("canvas", canvas);
    fields("minDistanceOverride", minDistanceOverride);
    fields("maxDistanceOverride", maxDistanceOverride);
    fields("supportEditMode", supportEditMode);
    fields("supportTutorial", supportTutorial);
    fields("cameraModeMultiplier", cameraModeMultiplier);
    fields("defaultSize", defaultSize);
}

void WorldUI::Initialize(Ref<Level> level, Action<> onInitialized) {
    InitializeFields();
    InitializeUIForDebug();
    // The caller's callback runs before the first behaviour is picked, so whatever it sets up is
    // in place by then.
    LevelElement::Initialize(level, {this, [this, onInitialized] {
                                         onInitialized();
                                         InitializeEvents();
                                     }});
}

void WorldUI::InitializeFields() {
    // Once taken, the size is no longer 0, so a later Initialize does not mistake a shrunken scale
    // for the full one.
    if (defaultSize == 0) defaultSize = GetTransform()->LocalScale().x;
    canvas->SetEnabled(false);
    const auto& config = Remotes::Config();
    _minDistance = minDistanceOverride.Enabled() ? minDistanceOverride.Value() : config.worldUIMinRenderDistance;
    _maxDistance = maxDistanceOverride.Enabled() ? maxDistanceOverride.Value() : config.worldUIMaxRenderDistance;
    // Both ends are squared: with 90 and 100 the label shrinks between about 9.49 and 10 units.
    _distanceCurve = Curve::EaseInOut(_minDistance, defaultSize, _maxDistance, 0);
    if (!_observedTransform) {
        _observedTransform = GetTransform();
        _observedTransform->AddObserver(this);
    }
}

void WorldUI::InitializeUIForDebug() {
    if (DeveloperHook::Tools().Present() && DeveloperHook::Tools().DebugMode())
        EventManager::Debug.OnWorldUIToggle.Add(this, &WorldUI::ToggleUI);
}

void WorldUI::InitializeEvents() {
    if (GetLevel()->GetHomePlanet()) {
        EventManager::Events.OnTutorialCompleted.Add(this, &WorldUI::RefreshUpdateBehaviour);
        EventManager::Events.EditModeChanged.Add(this, &WorldUI::OnEditModeChanged);
    }
    EventManager::Events.OnPlayerMovableObjectChanged.Add(this, &WorldUI::RefreshUpdateBehaviour);
    RefreshUpdateBehaviour();
}

void WorldUI::Teardown() {
    if (Initialized()) {
        if (GetLevel()) GetLevel()->RemoveLevelElement(this);
        EventManager::Events.EditModeChanged.RemoveOwner(this);
        EventManager::Events.OnTutorialCompleted.RemoveOwner(this);
        EventManager::Events.OnPlayerMovableObjectChanged.RemoveOwner(this);
        EventManager::Debug.OnWorldUIToggle.RemoveOwner(this);
    }
    // The observer is added before LevelElement::Initialize runs, so its removal does not hang on
    // Initialized.
    if (Transform* transform = std::exchange(_observedTransform, nullptr).Get()) transform->RemoveObserver(this);
    LevelElement::Teardown();
}

void WorldUI::ToggleUI() {
    if (DeveloperHook::Tools().DebugMode()) SetActive(!DeveloperSwitches::worldUIDisabled);
}

void WorldUI::OnEditModeChanged(bool editMode) {
    RefreshUpdateBehaviour();
}

// The first matching case wins: carrying, or a tutorial that the label does not support, hides it
// even in edit mode.
void WorldUI::RefreshUpdateBehaviour() {
    const bool carrying = GetLevel()->GetPlayer() && GetLevel()->GetPlayer()->MovingObject();
    const bool heldBack = GetLevel()->GetHomePlanet() && !supportTutorial && SaveManager::I->Home()->IsTutorial();
    if (carrying || heldBack) {
        SetUpdateBehaviour(std::make_unique<WorldUIBehaviourDisabled>());
        return;
    }
    if (HomePlanet::Editing()) {
        if (supportEditMode) return SetUpdateBehaviour(std::make_unique<WorldUIBehaviourCamera>());
        return SetUpdateBehaviour(std::make_unique<WorldUIBehaviourDisabled>());
    }
    SetUpdateBehaviour(std::make_unique<WorldUIBehaviour>());
}

void WorldUI::SetUpdateBehaviour(std::unique_ptr<WorldUIBehaviour> behaviour) {
    // The old behaviour may have put the label to sleep, and the new one would then miss its
    // steps. The old one is destroyed below, so neither its OnUpdate nor an OnShown override may
    // lead here.
    Moved();
    _behaviour = std::move(behaviour);
    _behaviour->Initialize(*this);
}

void WorldUI::OnFixedStep(float fixedDeltaTime, bool force) {
    if (_behaviour) _behaviour->OnUpdate();
}

void WorldUI::ShowAtDistance(float sqrDistance) {
    _sqrDistance = sqrDistance;
    const bool inRange = sqrDistance < _maxDistance;
    if (inRange) GetTransform()->SetLocalScale(Vector3(_distanceCurve.Evaluate(sqrDistance)));
    canvas->SetEnabled(inRange);
    if (inRange) OnShown();
}

void WorldUI::Moved() {
    _moved = true;
    WakeIn(ElementPass::FixedStep);
}

// While it sleeps it has nothing to do in the physics step, so it leaves the level's pass for as long.
void WorldUI::SleepWhileHidden(float sqrDistance) {
    _moved = false;
    // The player has to cover at least this gap before the label can show: at a squared distance
    // of 400 with a limit of 100 it is 20 - 10 - 0.01 = 9.99 units. Right at the limit it is
    // -0.01, so the label checks again in the next step.
    const float gap = std::sqrt(sqrDistance) - std::sqrt(_maxDistance) - SLEEP_MARGIN;
    _wakingTravel = GetLevel()->PlayerTravel() + gap;
    RestIn(ElementPass::FixedStep, _wakingTravel);
}

bool WorldUI::Asleep() const {
    return !_moved && GetLevel()->PlayerTravel() < _wakingTravel;
}

// A hidden label would only be hidden again, so one that the player cannot have reached since its last check is left
// as it is; most of a planet's labels are far from the player at any time.
void WorldUI::WorldUIBehaviour::OnUpdate() {
    if (_worldUI->Asleep()) return;
    const Vector3 toPlayer = _worldUI->GetLevel()->PlayerPosition() - _worldUI->GetTransform()->Position();
    const float sqrDistance = SqrMagnitude(toPlayer);
    _worldUI->ShowAtDistance(sqrDistance);
    if (sqrDistance >= _worldUI->_maxDistance) _worldUI->SleepWhileHidden(sqrDistance);
}

void WorldUI::WorldUIBehaviourCamera::OnUpdate() {
    const Vector3 toCamera = CameraManager::I->WorldCameraPosition() - _worldUI->GetTransform()->Position();
    // The factor widens the range: with a limit of 100 and a multiplier of 1 the label goes at 100
    // / 0.042, about 2381 squared or 48.8 units. The multiplier must not be 0. There is no sleep
    // here, since the player's travel says nothing of the camera's.
    _worldUI->ShowAtDistance(SqrMagnitude(toCamera) * CAMERA_DISTANCE_SCALE / _worldUI->cameraModeMultiplier);
}

void WorldUI::WorldUIBehaviourDisabled::Initialize(WorldUI& worldUI) {
    worldUI.canvas->SetEnabled(false);
}
