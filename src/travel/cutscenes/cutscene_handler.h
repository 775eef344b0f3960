#pragma once

#include "engine/core/scene_event.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class AudioClip;
class Construction;
class Cutscene;
class MeshRenderer;

/// Owns one cutscene of a level: takes the game into it, plays it, puts everything back and remembers that it was seen.
class CutsceneHandler : public LevelElement, public IUpdate {
public:
    int ExecutionOrder() const override { return 10; }
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnUpdate(float deltaTime, bool force) override;

    /// Ignored while it plays, and unless forced for one that plays only once and was seen.
    void Play(bool force = false);
    void ForcePlay() { Play(true); }
    /// At the end of the sequence, or at any moment after `Play` to skip it.
    void Finish();

    const std::string& Key() const { return key; }
    Ref<MeshRenderer> PlayerSkinnedMeshRenderer() const { return _playerSkinnedMeshRenderer; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void PlayUnforced() { Play(); }
    bool Seen() const;

    // After a load
    Routine RestoreSequence();
    bool PlayedByConstruction() const;
    bool IsWiredTo(const WiredEvent& event) const;

    // Going in
    void OverrideShadows();
    void HideUI();
    void SuspendPlay();
    Routine WaitForPlayerSkin(Template<Cutscene> cutsceneTemplate);
    void StartCutscene(Template<Cutscene> cutsceneTemplate);
    Routine PlaySequence();
    void TogglePlayerSkin(bool visible);
    void SeatPlayer(Ref<Transform> holder);

    // Coming out
    void ResumePlay();
    void DismissCutscene();
    void RestoreShadows();
    void SetShadowIntensity(float intensity);
    Routine ShowUISequence();

    std::string key;
    std::string cutsceneAddress;
    Ref<Transform> spawnPoint;
    bool onlyOnce = true;
    bool playOnLevelLoaded = false;  ///< Behind the loading screen, in place of the main menu.
    bool pausePawns = true;
    bool disablePlayerInteractions = false;
    bool hidePlayerSkin = false;
    bool disableGameCamera = true;
    int playerCutsceneType = 1;  ///< The player animator's "CutsceneType"; 0 leaves it alone.
    float finishCameraFOV = 30;
    float delayBeforeShowUI = 0;     ///< Seconds of game time.
    Ref<Construction> construction;  ///< Whose completion plays it.
    std::vector<Ref<SceneObject>> disableOnPlay;
    std::vector<Ref<SceneObject>> enableOnFinish;
    SceneEvent<> actionsOnPlay;  ///< With a construction, both are raised again at every later load.
    SceneEvent<> actionsOnFinish;
    Asset<AudioClip> cutsceneClip;
    Optional<float> shadowDistance;
    Optional<float> shadowIntensity;  ///< Of `_meshRenderers`.
    std::vector<Ref<MeshRenderer>> _meshRenderers;

    bool _cutscenePlaying = false;  ///< From the request on.
    int _request = 0;               ///< Tells the load of this request from that of a skipped one.
    Ref<Cutscene> _cutsceneInstance;
    Ref<MeshRenderer> _playerSkinnedMeshRenderer;
    float _defaultShadowDistance = 0;
    bool _resourcePanelEnabledPreviously = false;
    bool _ticketPanelEnabledPreviously = false;
    bool _initialPawnPauseState = false;
    bool _initialCameraState = true;
    Ref<Transform> _initialPlayerParent;
    Ref<Transform> _initialPlayerSkinParent;
    ProcessHandle _waitSequence{"CutsceneHandler/WaitSequence"};
    ProcessHandle _waitForPlayerSkinSequence{"CutsceneHandler/WaitForPlayerSkinSequence"};
    ProcessHandle _playSequence{"CutsceneHandler/PlaySequence"};
    ProcessHandle _showUISequence{"CutsceneHandler/ShowUISequence"};
};
