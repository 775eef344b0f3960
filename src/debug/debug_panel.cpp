/*
 * Runs the developer panel: it opens and closes the controls, keeps the overlays up to date and
 * passes key presses on to the shortcuts. Creation registers the instance, restores the overlays
 * from the shared switches and subscribes to milestones and objectives; teardown undoes the
 * subscriptions. Starting fills the labels, in debug mode only. Each frame then drains the
 * captured log, handles the keyboard and updates the overlays, in that order. Opening the panel
 * stops game time, and closing it brings back the earlier speed.
 */
#include "debug/debug_panel.h"

#include <cmath>

#include "debug/debug_manager.h"
#include "debug/debug_panel_lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/settings.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/objectives/objective_manager.h"
#include "shell/analytics/milestone_tracker.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(DebugPanel);

namespace {

// The preference works by its presence: OnStarted asks whether the key exists and never reads a
// value.
constexpr char LOCAL_TIME_PREFERENCE[] = "debugLocalTime";
constexpr float FPS_SMOOTHING = 0.1f;

}  // namespace

void DebugPanel::Describe(Fields& fields) {
    fields("controlCanvas", controlCanvas);
    fields("infoCanvas", infoCanvas);
    fields("panel", panel);
    fields("debugLog", debugLog);
    fields("maxAxeLevel", maxAxeLevel);
    fields("maxPickAxeLevel", maxPickAxeLevel);
    fields("maxSwordLevel", maxSwordLevel);
    fields("maxHelmetLevel", maxHelmetLevel);
    fields("maxChestPlateLevel", maxChestPlateLevel);
    fields("challengesId", challengesId);
    fields("planetsToTeleport", planetsToTeleport);
    fields("planetResources", planetResources);
    fields("resourcePanel", resourcePanel);
    fields("fpsText", fpsText);
    fields("timerText", timerText);
    fields("stopwatchLabel", stopwatchLabel);
    fields("infoText", infoText);
    fields("cloudSaveTimerLabel", cloudSaveTimerLabel);
    fields("milestoneLabel", milestoneLabel);
    fields("objectiveLabel", objectiveLabel);
    fields("bannerPreview", bannerPreview);
    fields("consoleText", consoleText);
    fields("consoleCounter", consoleCounter);
    fields("versionLabel", versionLabel);
    fields("playerSpeedLabel", playerSpeedLabel);
    fields("dumpSpeedLabel", dumpSpeedLabel);
    fields("resourceLabel", resourceLabel);
    fields("resourceSpriteLabel", resourceSpriteLabel);
    fields("toolLabel", toolLabel);
    fields("armorLabel", armorLabel);
    fields("skinLabel", skinLabel);
    fields("levelIdLabel", levelIdLabel);
    fields("levelAssetLabel", levelAssetLabel);
    fields("graphicsLabel", graphicsLabel);
    fields("ditheringLabel", ditheringLabel);
    fields("performanceLabel", performanceLabel);
    fields("progressInfoToggle", progressInfoToggle);
    fields("achievementUpdateToggle", achievementUpdateToggle);
    fields("localTimeButton", localTimeButton);
    fields("noAdsIndicator", noAdsIndicator);
    fields("instantConstructionButton", instantConstructionButton);
    fields("levelInput", levelInput);
    fields("resourceInput", resourceInput);
    fields("toolLevelInput", toolLevelInput);
    fields("armorLevelInput", armorLevelInput);
    fields("saveIdInput", saveIdInput);
    fields("autoSaveSwitchLabel", autoSaveSwitchLabel);
    fields("autoSaveLoadLabel", autoSaveLoadLabel);
    fields("autoSaveCountLabel", autoSaveCountLabel);
    fields("autoSavePrevious", autoSavePrevious);
    fields("autoSaveNext", autoSaveNext);
    fields("autoSaveLoad", autoSaveLoad);
    fields("saveNameLabel", saveNameLabel);
    fields("savePrevious", savePrevious);
    fields("saveNext", saveNext);
    fields("saveLoad", saveLoad);

    fields.Method("OpenPanel", &DebugPanel::OpenPanel);
    fields.Method("ClosePanel", &DebugPanel::ClosePanel);
    fields.Method("RestartLevel", &DebugPanel::RestartLevel);
    fields.Method("ToggleShortcuts", &DebugPanel::ToggleShortcuts);
    fields.Method("ToggleFPS", &DebugPanel::ToggleFPS);
    fields.Method("ToggleTimer", &DebugPanel::ToggleTimer);
    fields.Method("ToggleInfo", &DebugPanel::ToggleInfo);
    fields.Method("ToggleMilestone", &DebugPanel::ToggleMilestone);
    fields.Method("ToggleCloudSaveTimer", &DebugPanel::ToggleCloudSaveTimer);
    fields.Method("ToggleBannerPreview", &DebugPanel::ToggleBannerPreview);
    fields.Method("ToggleLogConsole", &DebugPanel::ToggleLogConsole);
    fields.Method("ToggleProgressInfo", &DebugPanel::ToggleProgressInfo);
    fields.Method("ToggleStopwatch", &DebugPanel::ToggleStopwatch);
    fields.Method("CopyLastException", &DebugPanel::CopyLastException);
    DescribeActions(fields);
}

void DebugPanel::OnCreated() {
    // The newest panel wins here. Whether the old one is torn down at once or later, `I` ends up
    // as this panel, because Teardown clears `I` only when it still points to the panel being torn
    // down.
    if (I && I != this) I->DestroyObject();
    I = this;
    // Without a game UI the canvases keep the camera they came with.
    if (GameUI::I && GameUI::I->uiCamera) {
        controlCanvas->SetCamera(GameUI::I->uiCamera);
        infoCanvas->SetCamera(GameUI::I->uiCamera);
    }
    isPanelOpened = false;
    ShowOverlays();
    controlCanvas->GetObject()->SetActive(false);
    infoCanvas->GetObject()->SetActive(true);
    // Set without notifying, so that showing the current state does not run the toggles' handlers
    // as if someone had pressed them.
    progressInfoToggle->SetIsOnWithoutNotify(progressInfoEnabled);
    achievementUpdateToggle->SetIsOnWithoutNotify(Qivra::Achievements::AchievementManager::UpdateAllowed);
    milestoneLabel->SetText(milestone);
    objectiveLabel->SetText(objective);
    MilestoneTracker::OnMilestoneCompleted.Add(this, &DebugPanel::UpdateMilestone);
    _objectives = ObjectiveManager::I;
    if (_objectives) _objectives->OnObjectiveSet.Add(this, &DebugPanel::UpdateObjective);
}

// Brings the objects in line with the switches, which outlive a single panel, so that a new panel
// shows the overlays its predecessor had on.
void DebugPanel::ShowOverlays() {
    stopwatchLabel->GetObject()->SetActive(timerLabelEnabled);
    fpsText->GetObject()->SetActive(fpsEnabled);
    timerText->GetObject()->SetActive(timerEnabled);
    infoText->GetObject()->SetActive(infoEnabled || milestoneEnabled);
    cloudSaveTimerLabel->GetObject()->SetActive(cloudSaveTimerEnabled);
    bannerPreview->SetActive(bannerPreviewEnabled);
    ShowProgressInfo();
}

// The two labels give way to the open controls, so this must run again whenever `_panelEnabled` or
// the switch changes.
void DebugPanel::ShowProgressInfo() {
    const bool shown = progressInfoEnabled && !_panelEnabled;
    milestoneLabel->GetObject()->SetActive(shown);
    objectiveLabel->GetObject()->SetActive(shown);
}

void DebugPanel::OnStarted() {
    if (!DebugManager::DebugMode()) return;
    // Must come before ColourStartButtons, which takes the colour of the local time button from
    // this flag.
    DebugManager::Profile().useLocalTime = Platform::Preferences().HasKey(LOCAL_TIME_PREFERENCE);
    versionLabel->SetText("Game Version - " + std::string(Trim(Platform::Settings().applicationVersion)));
    playerSpeedLabel->SetText(Format("X{0}", PlayerSpeedMultiplier));
    dumpSpeedLabel->SetText(Format("X{0}", ResourceDumpSpeed));
    _resourceTypeCount = static_cast<int>(EnumValues<ResourceType>().size());
    ColourStartButtons();
    debugLog->SetActive(debugLogEnabled);
    consoleCounter->SetText(Format("TOTAL: {0}", totalException));
    consoleText->SetText("");
    ShowItemKinds();
    resourcePanel->Hide();
    RefreshAutoSaveSwitchLabel();
    FillTeleportList();
    FillPlanetResources();
    CheckGraphics();
    CheckDithering();
    CheckPerformanceData();
}

// The capture exists only while the panel is active; ReadLog does nothing without one.
void DebugPanel::OnActivated() {
    _log = std::make_unique<Log::Capture>();
}

void DebugPanel::OnDeactivated() {
    _log.reset();
}

void DebugPanel::Teardown() {
    MilestoneTracker::OnMilestoneCompleted.Remove(this, &DebugPanel::UpdateMilestone);
    if (_objectives) _objectives->OnObjectiveSet.Remove(this, &DebugPanel::UpdateObjective);
    _log.reset();
    if (I == this) I = nullptr;
}

void DebugPanel::SetPanelActive(bool active) {
    // Outside debug mode a call hides the control root whichever state was asked for, and leaves
    // the time scale alone.
    if (!DebugManager::DebugMode()) {
        if (GetObject()->ActiveInHierarchy()) {
            panel->SetActive(false);
            _panelEnabled = false;
        }
        return;
    }
    _panelEnabled = active;
    controlCanvas->GetObject()->SetActive(active);
    if (active) {
        // The speed is stored before it is set to 0. Opened at speed 3, the panel stores 3 and
        // closing sets 3 again. If time already stood still when the panel opened, the stored
        // value is 0 and closing leaves the scale as it is.
        _previousTimeScale = Time::Scale();
        Time::SetScale(0);
    } else if (_previousTimeScale > 0) {
        Time::SetScale(_previousTimeScale);
    }
    isPanelOpened = active;
    RefreshDebugSaveControls();
    ShowResourceSprite();
    if (active) RefreshAutoSaveControls();
    ShowLevelLabels();
    ShowProgressInfo();
}

// Closing comes first because it restores the time scale; otherwise the scene would restart with
// time stopped.
void DebugPanel::RestartLevel() {
    ClosePanel();
    if (GameManager::I) GameManager::I->RestartScene();
}

void DebugPanel::OnFrame() {
    if (!DebugManager::DebugMode()) return;
    // Read before the early return below, so that captured lines do not pile up while shortcuts
    // are off or someone is typing.
    ReadLog();
    // What is typed into a text field is the field's, capitals included.
    const bool typing = static_cast<bool>(TextField::Focused());
    if (_shortcutsDisabled || typing) {
        // With the shortcuts off, left Shift and R still restarts the level, unless a text field
        // has the focus.
        if (!typing && Input::KeyHeld(Key::LeftShift) && Input::KeyPressed(Key::R)) RestartLevel();
        return;
    }
    // A held Control, Alt or Command blocks the shortcuts but not the overlays.
    if (!ModifierHeld()) RunShortcut();
    UpdateOverlays();
}

void DebugPanel::UpdateOverlays() {
    if (fpsEnabled) {
        // Moves a tenth of the way towards the latest frame time, which steadies the number. From
        // 0.020 s, a frame of 0.030 s gives 0.021 s, shown as 48. The average starts at 0, so the
        // first readings are far too high: a first frame of 0.020 s gives 0.002 s, or 500.
        _fpsDeltaTime += (Time::UnscaledDelta() - _fpsDeltaTime) * FPS_SMOOTHING;
        fpsText->SetText(Format("{0:F0}", _fpsDeltaTime > 0 ? 1 / _fpsDeltaTime : 0.0f));
    }
    if (timerEnabled && _timerStartTime > 0) {
        const double elapsed = Time::Now() - _timerStartTime;
        const auto milliseconds = static_cast<long long>(elapsed * 1000);
        // Whole seconds within the hour, starting again at 0 after 3600. An elapsed time of
        // 3725.25 s is 3725250 ms and shows as "125.250"; the three digits keep 5 ms from reading
        // as ".5".
        const long long minutesAndSeconds = (milliseconds / 1000) % 3600;
        timerText->SetText(Format("{0}.{1:D3}", minutesAndSeconds, milliseconds % 1000));
    }
    // Measured in game time, so the wait stands still while the open panel has stopped time. The
    // last moment starts at 0: a new panel that finds game time already past 60 takes a snapshot
    // on its first pass.
    if (autosaveEnabled && Time::Now() > _lastAutoSaveTime + AUTO_SAVE_INTERVAL) {
        _lastAutoSaveTime = Time::Now();
        TakeSnapshot();
    }
    if (timerLabelEnabled) {
        // Adds scaled time, so the stopwatch halts with the game and runs faster in fast forward.
        // Under the default rounding mode a half goes to the even number: 2.5 shows as 2 and 3.5
        // as 4.
        stopwatch += Time::Delta();
        stopwatchLabel->SetText(Format("{0}", static_cast<long long>(std::nearbyint(stopwatch))));
    }
}

void DebugPanel::ReadLog() {
    if (!_log) return;
    // Each error replaces the text of the one before: three errors in a frame raise the total by
    // three, but only the last stays readable.
    for (std::string& line : _log->Take(Log::Severity::Error)) {
        consoleText->SetText(line);
        totalException++;
        consoleCounter->SetText(Format("TOTAL: {0}", totalException));
    }
    // Lines below an error are not shown; they must not pile up.
    _log->Take(Log::Severity::Warning);
    _log->Take(Log::Severity::Info);
}

// The switch changes first and the object follows it, so a panel created later restores the same
// state through ShowOverlays.
void DebugPanel::ToggleFPS() {
    fpsEnabled = !fpsEnabled;
    fpsText->GetObject()->SetActive(fpsEnabled);
}

void DebugPanel::ToggleTimer() {
    timerEnabled = !timerEnabled;
    timerText->GetObject()->SetActive(timerEnabled);
}

void DebugPanel::ToggleInfo() {
    infoEnabled = !infoEnabled;
    infoText->GetObject()->SetActive(infoEnabled);
}

void DebugPanel::ToggleMilestone() {
    milestoneEnabled = !milestoneEnabled;
    infoText->GetObject()->SetActive(milestoneEnabled);
}

void DebugPanel::ToggleCloudSaveTimer() {
    cloudSaveTimerEnabled = !cloudSaveTimerEnabled;
    cloudSaveTimerLabel->GetObject()->SetActive(cloudSaveTimerEnabled);
}

void DebugPanel::ToggleBannerPreview() {
    bannerPreviewEnabled = !bannerPreviewEnabled;
    bannerPreview->SetActive(bannerPreviewEnabled);
}

void DebugPanel::ToggleLogConsole() {
    debugLogEnabled = !debugLogEnabled;
    debugLog->SetActive(debugLogEnabled);
}

// Takes the wanted state instead of flipping it, as the toggle control has a state of its own.
// Switched on while the controls are open, the labels appear only once the panel closes.
void DebugPanel::ToggleProgressInfo(bool enabled) {
    progressInfoEnabled = enabled;
    ShowProgressInfo();
}

void DebugPanel::ToggleStopwatch() {
    timerLabelEnabled = !timerLabelEnabled;
    stopwatchLabel->GetObject()->SetActive(timerLabelEnabled);
    // Starts from 0 each time it is switched on; a hidden stopwatch does not count.
    if (timerLabelEnabled) stopwatch = 0;
}

void DebugPanel::CopyLastException() {
    // Copies what the console shows, which is the latest error or, before the first one, an empty
    // text.
    Platform::Device().SetClipboard(consoleText->GetText());
}

void DebugPanel::UpdateMilestone(const std::string& name) {
    // Stored as well as shown, because OnCreated fills the label from the stored name.
    milestone = name;
    milestoneLabel->SetText(milestone);
}

void DebugPanel::UpdateObjective(std::string name) {
    objective = std::move(name);
    objectiveLabel->SetText(objective);
}

void DebugPanel::ColourStartButtons() {
    localTimeButton->SetColor(DebugManager::Profile().useLocalTime ? SWITCH_ON : SWITCH_OFF);
    ShowNoAdsIndicator();
    instantConstructionButton->SetColor(instantConstruction ? SWITCH_ON : SWITCH_OFF);
}

int DebugPanel::ReadWholeNumber(const Ref<TextField>& field) {
    // Surrounding blanks are dropped: " 12 " gives 12, while an empty field or "abc" gives 0.
    // Callers cannot tell a typed 0 from text that is no number.
    return ParseInt(Trim(field->GetText())).value_or(0);
}
