/*
 * Takes the level into a cutscene and back out. `Play` changes shadows, UI, controls and pawns at
 * once, then loads the template, waits for the player's skin, creates the instance and starts the
 * sequence once the loading screen is done. `Finish` is the common way out, for a sequence that
 * ended, a skip or a failed load, and can arrive between any two of those steps. What going in
 * changes is therefore remembered in fields, and `_cutscenePlaying` and `_request` keep late
 * callbacks from acting on a cutscene that is over.
 */
#include "travel/cutscenes/cutscene_handler.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "characters/actions/pawn_actions.h"
#include "characters/labels/pawn_ui.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_particles.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/character_panel.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "travel/cutscenes/cutscene.h"
#include "travel/cutscenes/skip_button.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/screens/loading/loading_screen.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

namespace {

constexpr char ShadowIntensityName[] = "_ShadowIntensity";
constexpr float DEFAULT_SHADOW_INTENSITY = 1;
constexpr float ENDLESS_COOLDOWN = 99999;

// The type is changed while the controls are off, so the old type is switched off and the new one
// switched on.
void SwitchControls(ControlsType type) {
    ControlsManager::I->Toggle(false);
    ControlsManager::I->SetControlType(type);
    ControlsManager::I->Toggle(true);
}

Camera& WorldCamera() {
    return *CameraManager::I->WorldCamera()->GetCamera();
}

/// Answers the parent that it had.
Ref<Transform> Attach(Transform& rider, Ref<Transform> holder) {
    // Must be read before `SetParent` replaces it. The rider's local scale is left as it is.
    const Ref<Transform> previous = rider.Parent();
    rider.SetParent(holder);
    rider.SetLocalPosition(Vec3::ZERO);
    rider.SetLocalRotation(Quat::IDENTITY);
    return previous;
}

}  // namespace

REGISTER_COMPONENT(CutsceneHandler);

void CutsceneHandler::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("key", key);
    fields("cutsceneAddress", cutsceneAddress);
    fields("spawnPoint", spawnPoint);
    fields("onlyOnce", onlyOnce);
    fields("playOnLevelLoaded", playOnLevelLoaded);
    fields("pausePawns", pausePawns);
    fields("disablePlayerInteractions", disablePlayerInteractions);
    fields("hidePlayerSkin", hidePlayerSkin);
    fields("disableGameCamera", disableGameCamera);
    fields("playerCutsceneType", playerCutsceneType);
    fields("finishCameraFOV", finishCameraFOV);
    fields("delayBeforeShowUI", delayBeforeShowUI);
    fields.Optional("construction", construction);
    fields("disableOnPlay", disableOnPlay);
    fields("enableOnFinish", enableOnFinish);
    fields("actionsOnPlay", actionsOnPlay);
    fields("actionsOnFinish", actionsOnFinish);
    fields.Optional("cutsceneClip", cutsceneClip);
    fields("shadowDistance", shadowDistance);
    fields("shadowIntensity", shadowIntensity);
    fields("meshRenderers", _meshRenderers);
    fields.Inspect("cutscenePlaying", _cutscenePlaying);
    fields.Method("Play", &CutsceneHandler::PlayUnforced);
    fields.Method("ForcePlay", &CutsceneHandler::ForcePlay);
    fields.Method("Finish", &CutsceneHandler::Finish);
}

void CutsceneHandler::Initialize(Ref<Level> level, Action<> onInitialized) {
    LevelElement::Initialize(level, onInitialized);
    if (cutsceneClip && !Seen()) Audio::Preload(cutsceneClip);
    if (playOnLevelLoaded) EventManager::Events.LevelLoaded.Add(this, &CutsceneHandler::PlayUnforced);
    // Runs whether or not the cutscene was seen; `RestoreSequence` decides once the construction
    // knows its progress.
    if (construction) _waitSequence.Run(RestoreSequence());
}

void CutsceneHandler::OnDeactivated() {
    LevelElement::OnDeactivated();
    // A routine left running would later resume and act on a deactivated handler.
    for (ProcessHandle* process : {&_waitSequence, &_waitForPlayerSkinSequence, &_playSequence, &_showUISequence}) {
        process->Kill();
    }
}

void CutsceneHandler::OnUpdate(float deltaTime, bool force) {
    // The sequence changes only the instance's fields; they reach the shaders here. Without an
    // instance the sky is left alone.
    if (_cutsceneInstance) _cutsceneInstance->UpdateColors();
}

bool CutsceneHandler::Seen() const {
    return CollectionExt::Contains(SaveManager::I->Game()->CutscenesPlayed(), key);
}

// Brings the level to the state after the cutscene without playing it: both events are raised, in
// the order of a real run, but no template is loaded and no UI is touched.
Routine CutsceneHandler::RestoreSequence() {
    co_yield Wait::Until([this] { return construction->Initialized(); });
    if (!PlayedByConstruction() && !Seen()) co_return;
    actionsOnPlay.Raise();
    actionsOnFinish.Raise();
}

// Tells from the construction's progress whether it has already triggered this handler, even if
// the key was not saved. A stage counts once the construction is past it: wired to stage 1, the
// answer is false at current stage 1 and true at 2. The first wired stage decides.
bool CutsceneHandler::PlayedByConstruction() const {
    if (construction->Completed() && IsWiredTo(construction->onComplete.action)) return true;
    for (int stage = 0; stage < construction->StageCount(); ++stage) {
        if (IsWiredTo(construction->StageRequirements()[stage].onComplete)) return stage < construction->CurrentStage();
    }
    return false;
}

// The name must match the one registered in `Describe`. Renaming "Play" there alone would make
// each wired event look unrelated; an event wired to "ForcePlay" does not count.
bool CutsceneHandler::IsWiredTo(const WiredEvent& event) const {
    return std::ranges::any_of(event.WiredTargets(), [this](const WiredEvent::Target& target) {
        return target.object == GetObject() && target.method == "Play";
    });
}

void CutsceneHandler::Play(bool force) {
    // Forcing gets past the seen check but not past a cutscene that is already playing.
    if (_cutscenePlaying || (onlyOnce && !force && Seen())) return;
    OverrideShadows();
    // Set before the load is requested, because the callback drops its result while this is false.
    _cutscenePlaying = true;
    GameManager::I->StartGame(false);
    HideUI();
    SuspendPlay();
    const auto onLoaded = [this, request = ++_request](Template<Cutscene> loaded) {
        // Drops a load whose cutscene was skipped. If request 1 is skipped and `Play` is called
        // again, `_request` is 2, so the late result of 1 is ignored although `_cutscenePlaying`
        // is true again.
        if (request != _request || !_cutscenePlaying) return;
        // With no template there is nothing to show, and `Finish` gives back the controls, the UI
        // and the pawns.
        if (!loaded) return Finish();
        _waitForPlayerSkinSequence.Run(WaitForPlayerSkin(loaded));
    };
    AssetManager::LoadTemplate<Cutscene>(cutsceneAddress, {this, onLoaded}, true);
}

void CutsceneHandler::OverrideShadows() {
    // Remembered even without an override, since `RestoreShadows` writes it back unconditionally.
    _defaultShadowDistance = Quality::Current().shadowDistance;
    if (shadowDistance.Enabled()) Quality::Current().shadowDistance = shadowDistance.Value();
    if (shadowIntensity.Enabled()) SetShadowIntensity(shadowIntensity.Value());
}

void CutsceneHandler::RestoreShadows() {
    Quality::Current().shadowDistance = _defaultShadowDistance;
    // The intensity returns to the fixed default; the value each renderer had before is not
    // remembered.
    if (shadowIntensity.Enabled()) SetShadowIntensity(DEFAULT_SHADOW_INTENSITY);
}

void CutsceneHandler::SetShadowIntensity(float intensity) {
    for (const Ref<MeshRenderer>& renderer : _meshRenderers) {
        if (renderer) renderer->Properties().SetFloat(ShadowIntensityName, intensity);
    }
}

void CutsceneHandler::HideUI() {
    GameUI& ui = *GameUI::I;
    // The UI of an earlier cutscene may still be waiting out its delay; it must not appear over
    // this one.
    _showUISequence.Kill();
    ui.CloseCurrentScreen(false);
    ui.characterPanel->Hide(false);
    // Both states are read before the panels are hidden, so that `ShowUISequence` brings back just
    // those that were showing.
    _resourcePanelEnabledPreviously = ui.resourcePanel->Active();
    _ticketPanelEnabledPreviously = ui.ticketPanel->Active();
    ui.resourcePanel->Hide(true);
    ui.ticketPanel->Hide(true);
    SwitchControls(ControlsType::SkipCutscene);
    ui.skipButton->Show(this);
}

Routine CutsceneHandler::ShowUISequence() {
    // The skip controls stay in force during the delay; touch controls return together with the
    // gameplay screen.
    if (delayBeforeShowUI > 0) co_yield Wait::Seconds(delayBeforeShowUI);
    GameUI& ui = *GameUI::I;
    ui.skipButton->Hide();
    SwitchControls(ControlsType::Touch);
    ui.OpenScreen(GameScreenType::Gameplay);
    ui.characterPanel->Show(true, true);
    if (_resourcePanelEnabledPreviously) ui.resourcePanel->Show(true);
    if (_ticketPanelEnabledPreviously) ui.ticketPanel->Show(true);
}

// Each step depends on its own flag, and `ResumePlay` tests the same flags. A new step here needs
// its counterpart there.
void CutsceneHandler::SuspendPlay() {
    if (disablePlayerInteractions) {
        PawnActions& actions = *GetLevel()->GetPlayer()->Actions();
        actions.EnableActions(false);
        actions.SetActionCooldown(ENDLESS_COOLDOWN);
    }
    if (pausePawns) {
        // Pawns may already be paused for another reason, so the earlier state is put back
        // afterwards instead of a plain unpause.
        _initialPawnPauseState = GetLevel()->PawnsPaused();
        GetLevel()->TogglePawnPause(true);
    }
    if (disableGameCamera) {
        _initialCameraState = WorldCamera().Enabled();
        WorldCamera().SetEnabled(false);
    }
}

void CutsceneHandler::ResumePlay() {
    const Ref<Player> player = GetLevel()->GetPlayer();
    if (disablePlayerInteractions) {
        player->Actions()->ClearActionCooldown();
        player->Actions()->EnableActions(true);
    }
    if (pausePawns) GetLevel()->TogglePawnPause(_initialPawnPauseState);
    if (disableGameCamera) WorldCamera().SetEnabled(_initialCameraState);
    // A skip can come before the player has a skin, and then there is no animator to reset.
    if (playerCutsceneType != 0 && player->SkinSet()) {
        player->Skin()->GetAnimator()->SetInteger(AnimHash::CUTSCENE_TYPE, 0);
    }
    // Applied after every cutscene, whether or not the game camera was disabled.
    CameraManager::I->WorldCamera()->SetFOV(finishCameraFOV);
    GetLevel()->UpdatePet();
}

Routine CutsceneHandler::WaitForPlayerSkin(Template<Cutscene> cutsceneTemplate) {
    // `StartCutscene` uses the skin, its animator and its renderer without checking, so it has to
    // wait for them.
    co_yield Wait::Until([this] { return GetLevel()->GetPlayer()->SkinSet(); });
    StartCutscene(cutsceneTemplate);
}

void CutsceneHandler::StartCutscene(Template<Cutscene> cutsceneTemplate) {
    EventManager::Events.OnCutsceneStarted.Raise();
    PawnSkin& skin = *GetLevel()->GetPlayer()->Skin();
    if (playerCutsceneType != 0) {
        skin.GetAnimator()->SetInteger(AnimHash::CUTSCENE_TYPE, playerCutsceneType);
        skin.NormalizeScale(true);
    }
    // The instance is a child of this handler but takes its place and rotation from the spawn
    // point.
    _cutsceneInstance =
        Instantiate<Cutscene>(cutsceneTemplate, spawnPoint->Position(), spawnPoint->Rotation(), GetTransform());
    _cutsceneInstance->GetTransform()->SetLocalScale(spawnPoint->LocalScale());
    // Must be set before the sequence starts, because `Cutscene::Play` copies this renderer's mesh
    // onto the doubles.
    _playerSkinnedMeshRenderer = skin.SkinnedMeshRenderer();
    _playSequence.Run(PlaySequence());
    if (hidePlayerSkin) TogglePlayerSkin(false);
    for (const Ref<SceneObject>& object : disableOnPlay) object->SetActive(false);
    actionsOnPlay.Raise();
    GetLevel()->DeleteCurrentPet();
    if (_cutsceneInstance->PlayerHolder().Enabled()) SeatPlayer(_cutsceneInstance->PlayerHolder().Value());
}

Routine CutsceneHandler::PlaySequence() {
    // A cutscene that plays on level load is created behind the loading screen; waiting here keeps
    // its beginning from being missed.
    co_yield Wait::Until([] { return GameUI::I->loadingScreen->LoadingComplete(); });
    _cutsceneInstance->Play(this);
    SoundManager::I->PlayCutscene(cutsceneClip);
}

void CutsceneHandler::TogglePlayerSkin(bool visible) {
    const Player& player = *GetLevel()->GetPlayer();
    // The skin is hidden by a zero scale and not by deactivation, so its object and animator stay
    // active.
    player.SkinTransform()->SetLocalScale(visible ? Vec3::ONE : Vec3::ZERO);
    player.UI()->SetEnabled(visible);
    if (visible) {
        player.Skin()->GetPawnParticles()->SetScalingModeToDefault();
    } else {
        // Hierarchy scaling makes the particles follow the zero scale and vanish with the skin.
        player.Skin()->GetPawnParticles()->SetScalingMode(ParticleScaling::Hierarchy);
        player.UI()->ToggleHealthBar(false);
    }
}

void CutsceneHandler::SeatPlayer(Ref<Transform> holder) {
    Player& player = *GetLevel()->GetPlayer();
    player.TogglePhysics(false);
    // Player and skin are each attached directly to the holder, so each needs its own parent
    // remembered.
    _initialPlayerParent = Attach(*player.GetTransform(), holder);
    _initialPlayerSkinParent = Attach(*player.SkinTransform(), holder);
}

void CutsceneHandler::Finish() {
    // Clears the flag and tests its old value in one step. When a skip and the end of the sequence
    // both call this, the second call does nothing.
    if (!std::exchange(_cutscenePlaying, false)) return;
    // Both routines must stop before the instance goes, or they could create or play a cutscene
    // that has ended.
    _waitForPlayerSkinSequence.Kill();
    _playSequence.Kill();
    _showUISequence.Run(ShowUISequence());
    for (const Ref<SceneObject>& object : enableOnFinish) object->SetActive(true);
    actionsOnFinish.Raise();
    ResumePlay();
    // There is no instance if the skip came before the template or the skin was ready; the player
    // was not seated then either.
    if (_cutsceneInstance) DismissCutscene();
    SaveManager::I->Game()->CutscenesPlayed().push_back(key);
    SaveManager::I->Game()->Save(true);
    SoundManager::I->TerminateCutsceneAudio();
    RestoreShadows();
    EventManager::Events.OnCutsceneEnded.Raise();
}

void CutsceneHandler::DismissCutscene() {
    // Cleared first, so that `OnUpdate` no longer pushes the animated colours over the restored
    // ones.
    const Ref<Cutscene> cutscene = std::exchange(_cutsceneInstance, nullptr);
    Player& player = *GetLevel()->GetPlayer();
    if (hidePlayerSkin) TogglePlayerSkin(true);
    if (cutscene->PlayerHolder().Enabled()) {
        player.TogglePhysics(true);
        // The player and the skin have to leave the holder before the cutscene that owns it is
        // destroyed.
        player.GetTransform()->SetParent(_initialPlayerParent);
        player.SkinTransform()->SetParent(_initialPlayerSkinParent);
    }
    if (const auto& point = cutscene->FinishGameCameraPoint(); point.Enabled()) {
        CameraManager::I->WorldCamera()->GetTransform()->SetPose(point.Value()->Position(), point.Value()->Rotation());
    }
    // Comes after the return to the old parent, so the final place is not disturbed by the change
    // of parent.
    if (const Ref<Transform> place = cutscene->PlayerPosition().Value()) player.MoveTo(place);
    cutscene->RestoreColors();
    Destroy(cutscene->GetObject());
    AssetManager::UnloadAsset(cutsceneAddress);
}
