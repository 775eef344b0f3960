#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debug/debug_switches.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class CustomButton;
class Canvas;
class DebugPanelPlanetResource;
class DebugPanelResourcePanel;
class DebugPanelScrollTeleport;
class Image;
class ObjectiveManager;
class Text;
class TextField;
class Toggle;
enum class ResourceType;
namespace Log {
class Capture;
}

/// The developer panel: a scene of its own beside the game scene, in debug mode. Its control canvas (hidden at first)
/// holds the developer's controls and freezes the game while it is open; its info canvas is always on and carries the
/// overlays. On a keyboard it answers shortcuts. The process-wide switches are those of `DebugPanelSwitches`.
class DebugPanel : public Component, public DebugPanelSwitches {
public:
    /// The registered panel; absent once the game scene is reloaded.
    static inline Ref<DebugPanel> I;
    /// Seconds of game time between two snapshots.
    static constexpr float AUTO_SAVE_INTERVAL = 60;
    static constexpr Color SWITCH_ON{0.9f, 0.186f, 0.18f, 1};
    static constexpr Color SWITCH_OFF{0.18f, 0.91f, 0.197f, 1};

    void Describe(Fields& fields) override;

    void OpenPanel() { SetPanelActive(true); }
    void ClosePanel() { SetPanelActive(false); }
    void SetPanelActive(bool active);
    /// Off while a text input has the focus, so that typing an R does not restart the level.
    void ToggleShortcuts(bool enable) { _shortcutsDisabled = !enable; }
    /// Closes the panel and restarts the scene.
    void RestartLevel();

    bool PanelEnabled() const { return _panelEnabled; }
    /// Game time at which the run timer started; it shows only once this is above 0.
    float TimerStartTime() const { return _timerStartTime; }
    void SetTimerStartTime(float value) { _timerStartTime = value; }

    // Overlays.
    void ToggleFPS();
    void ToggleTimer();
    void ToggleInfo();
    void ToggleMilestone();
    void ToggleCloudSaveTimer();
    void ToggleBannerPreview();
    void ToggleLogConsole();
    void ToggleProgressInfo(bool enabled);
    void ToggleStopwatch();
    void CopyLastException();
    void UpdateMilestone(const std::string& name);
    void UpdateObjective(std::string name);

    // Snapshots and debug saves (debug_panel_saves.cpp).
    void ToggleAutoSave();
    void SwitchAutoSave(bool next);
    void LoadAutoSave();
    void DeleteAutoSaves();
    void SwitchSaveIndex(bool next);
    void LoadDebugSave();
    /// Starts again as a new player: fresh records, no snapshots, no preferences, signed out.
    void ResetAll();
    /// Loads the cloud saves of the account id typed in the save-id input, signed out of the device's own; the game
    /// then uploads nothing.
    void LoadCloudSave();

    // Levels, resources and items (debug_panel_actions.cpp).
    void ResetCurrentLevel();
    void ConstructAll();
    void ConstructNext();
    void PreviousLevel();
    void PreviousLevelByIndex();
    void NextLevelByIndex();
    void LevelByIndex();
    void SkipTutorial();
    void ResetHomeQuests();
    void MoveToLevel(const std::string& levelId);
    void AddResources();
    void ClearResources();
    void AddTickets(int amount);
    void AddResourceCrates();
    void AddResourceTokens();
    void AddCustomResources();
    void AddCustomResourcesValue(int amount);
    void IncreaseDailyRewards();
    void AddPrestige();
    void RemovePrestige();
    void UpgradeTools();
    void UpgradeArmors();
    void ClearTools();
    void ClearArmors();
    void MakeArmorToolsMax();
    void MakeToolCustomLevel();
    void MakeArmorCustomLevel();
    void SwitchToolIndex(bool next);
    void SwitchArmorIndex(bool next);
    void ClearRefineryUpgrades();
    void ShowResourcePanel();
    void SetupResource(ResourceType resource);
    void SwitchResource(bool next);

    // Play, features and display (debug_panel_features.cpp).
    void ToggleFastForward();
    void FastForward();
    void LocalTimeButton();
    void GiveGoldenTools();
    void ActivateGoldenToolPopup();
    void GoldenToolsPopUp();
    void OfflineResourcesPopUp();
    void DebugCompleteCurrentPuzzle();
    void DebugRegeneratePuzzle();
    void DebugCompleteAllPuzzles();
    void ToggleGodMode();
    void KillNearby();
    void IncreasePlayerSpeed();
    void DecreasePlayerSpeed();
    void IncreaseDumpSpeed();
    void DecreaseDumpSpeed();
    void SwitchSkinIndex(bool next);
    void SetSkin();
    void UnlockPet();
    void ResetQuests();
    void CompleteObjective();
    void ResetChallenges();
    void OpenAllChallenges();
    void ResetChallengeTimer();
    void OpenSystemAchievements();
    void CompleteNextAchievement();
    void ToggleAchievementUpdateAllowed(bool allowed);
    void RemoveVip();
    void RemoveNoAds();
    void EnableBanner();
    void TurnOffBanner();
    void ToggleUI();
    void DisableUI();
    void ToggleWorldUI();
    void ToggleInstantConstruction();
    void ToggleOrientation();
    void OpenHomeResourceScreen();
    void ToggleGraphics();
    void CheckGraphics();
    void TogglePointLights();
    void ToggleDithering();
    void CheckDithering();
    void TogglePerformanceData();
    void CheckPerformanceData();
    void TestNotification();
    void LogDumpProcesses();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void Teardown() override;

    /// Control, Alt or Command is held.
    static bool ModifierHeld();
    /// The first matching shortcut runs (debug_panel_shortcuts.cpp).
    void RunShortcut();
    void DriveWithArrows();
    void DescribeActions(Fields& fields);
    void ColourStartButtons();
    void ShowNoAdsIndicator();
    void TakeSnapshot();
    Routine ImportCloudSave(std::string accountId);
    void RefreshDebugSaveControls();
    void RefreshAutoSaveControls();
    void RefreshAutoSaveLabels();
    void RefreshAutoSaveSwitchLabel();
    void UpdateOverlays();
    void ReadLog();
    void ShowOverlays();
    void ShowProgressInfo();
    void ShowFactors();
    void ShowItemKinds();
    void ShowLevelLabels();
    void ShowResourceSprite();
    void FillTeleportList();
    void FillPlanetResources();
    /// The whole number typed in a field, 0 when it is none.
    static int ReadWholeNumber(const Ref<TextField>& field);

    // Canvases and roots.
    Ref<Canvas> controlCanvas;
    Ref<Canvas> infoCanvas;
    /// The control root.
    Ref<SceneObject> panel;
    Ref<SceneObject> debugLog;

    // Settings that come with the build.
    int maxAxeLevel = 0;
    int maxPickAxeLevel = 0;
    int maxSwordLevel = 0;
    int maxHelmetLevel = 0;
    int maxChestPlateLevel = 0;
    std::vector<std::string> challengesId;
    std::vector<Ref<DebugPanelScrollTeleport>> planetsToTeleport;
    std::vector<Ref<DebugPanelPlanetResource>> planetResources;
    Ref<DebugPanelResourcePanel> resourcePanel;

    // Overlays of the info canvas.
    Ref<Text> fpsText;
    Ref<Text> timerText;
    Ref<Text> stopwatchLabel;
    Ref<Text> infoText;
    Ref<Text> cloudSaveTimerLabel;
    Ref<Text> milestoneLabel;
    Ref<Text> objectiveLabel;
    Ref<SceneObject> bannerPreview;
    Ref<Text> consoleText;
    Ref<Text> consoleCounter;

    // Labels and controls of the control canvas.
    Ref<Text> versionLabel;
    Ref<Text> playerSpeedLabel;
    Ref<Text> dumpSpeedLabel;
    Ref<Text> resourceLabel;
    Ref<Text> resourceSpriteLabel;
    Ref<Text> toolLabel;
    Ref<Text> armorLabel;
    Ref<Text> skinLabel;
    Ref<Text> levelIdLabel;
    Ref<Text> levelAssetLabel;
    Ref<Text> graphicsLabel;
    Ref<Text> ditheringLabel;
    Ref<Text> performanceLabel;
    Ref<Toggle> progressInfoToggle;
    Ref<Toggle> achievementUpdateToggle;
    Ref<Image> localTimeButton;
    Ref<Image> noAdsIndicator;
    Ref<Image> instantConstructionButton;
    Ref<TextField> levelInput;
    Ref<TextField> resourceInput;
    Ref<TextField> toolLevelInput;
    Ref<TextField> armorLevelInput;
    Ref<TextField> saveIdInput;

    // Snapshots and debug saves.
    Ref<Text> autoSaveSwitchLabel;
    Ref<Text> autoSaveLoadLabel;
    Ref<Text> autoSaveCountLabel;
    Ref<CustomButton> autoSavePrevious;
    Ref<CustomButton> autoSaveNext;
    Ref<CustomButton> autoSaveLoad;
    Ref<Text> saveNameLabel;
    Ref<CustomButton> savePrevious;
    Ref<CustomButton> saveNext;
    Ref<CustomButton> saveLoad;

    bool _panelEnabled = false;
    bool _shortcutsDisabled = false;
    float _fpsDeltaTime = 0;       ///< Smoothed seconds of unscaled time per frame.
    float _previousTimeScale = 1;  ///< Times the normal speed.
    int _toolIndex = 0;
    int _armorIndex = 0;
    int _saveIndex = 0;
    int _resourceIndex = 0;
    int _skinIndex = 0;
    int _autoSaveIndex = 0;
    int _resourceTypeCount = 0;
    float _lastAutoSaveTime = 0;  ///< A moment of game time, in seconds.
    float _timerStartTime = 0;    ///< A moment of game time, in seconds.
    std::unique_ptr<Log::Capture> _log;
    Ref<ObjectiveManager> _objectives;
};
