/*
 * Loads the player's preferences, settles the ones that can't stand as stored, and applies the
 * screen orientation. The constructor sets defaults from the remote configuration, loading may
 * replace them, and `Initialize` then corrects the result. `SetupScreenOrientation` is separate
 * and changes no setting, so it has to be called for a changed orientation to show.
 */
#include "persistence/records/settings_save.h"

#include <algorithm>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/haptics/vibration.h"
#include "engine/data/fields.h"
#include "engine/render/screen.h"
#include "home/planet/home_planet.h"
#include "persistence/legacy/old_records.h"
#include "persistence/legacy/save_manager_old.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"
#include "shell/events/event_manager.h"
#include "shell/game/quality_tier_type.h"
#include "shell/publisher/remotes.h"
#include "ui/orientation/screen_extension.h"

// The configuration says enabled where the record says muted, so music and sound are inverted: a
// value of 0 gives muted = true. Haptics keep their sense.
SettingsSave::SettingsSave()
    : SaveBase(FORMAT),
      _musicMuted(Remotes::Config().audioMusicEnabled == 0),
      _soundMuted(Remotes::Config().audioSoundEnabled == 0),
      _hapticsEnabled(Remotes::Config().hapticsEnabled != 0) {}

void SettingsSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("q", _qualityTierIndex);
    fields("u", _musicVolume).Within(0, 1);
    fields("o", _soundVolume).Within(0, 1);
    fields("l", _language);
    fields("m", _musicMuted);
    fields("s", _soundMuted);
    fields("h", _hapticsEnabled);
    fields("dJ", _displayJoystick);
    fields("lo", _landscapeOrientation);
    fields("od", _displayObjectives);
}

void SettingsSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    // An index outside 0 to `High` counts as no choice, so later code never gets a tier that
    // doesn't exist from a loaded file.
    if (_qualityTierIndex < 0 || _qualityTierIndex > static_cast<int>(QualityTierType::High))
        _qualityTierIndex = NOT_CHOSEN;
    // Runs after loading, so the system language only fills in when neither the file nor a
    // migration gave one.
    if (_language == NOT_CHOSEN) _language = static_cast<int>(Platform::Device().Facts().systemLanguage);
    // Needs the loaded value, hence its place after the base call.
    Pellucor::Vibration::Toggle(_hapticsEnabled);

    // Landscape depends on an active VIP; without it, each load returns to portrait and marks the
    // record.
    if (!manager.Game()->VipActivated()) {
        _landscapeOrientation = false;
        Save(true);
    }
    // With the switch at 0 the objectives are forced on, whatever was stored.
    if (Remotes::Config().objectivesUiSwitch == 0) {
        _displayObjectives = true;
        Save(true);
    }
}

// The import goes first, so the version step below has the last word on the orientation.
void SettingsSave::Migrate(std::string_view data) {
    if (HasLegacyFormat()) ImportLegacyFormat(data);
    // 4.1.0: "lo" starts upright.
    if (SavedBefore("4.1.0")) _landscapeOrientation = false;
}

void SettingsSave::ImportLegacyFormat(std::string_view data) {
    const auto old = SaveManagerOld::LoadSave<SettingsSaveDataOld>(data, FileInfo().index);
    // Nothing readable leaves the constructor's defaults in place.
    if (!old) return;
    _qualityTierIndex = old->qualityTierIndex;
    _musicVolume = old->musicVolume;
    _soundVolume = old->soundVolume;
    _musicMuted = old->musicMuted;
    _soundMuted = old->soundMuted;
    _hapticsEnabled = old->hapticsEnabled;
    _language = old->language;
}

void SettingsSave::SetupScreenOrientation() const {
    // Without a camera manager only the camera part is skipped; the screen still turns.
    if (CameraManager::I) {
        GameCamera& camera = *CameraManager::I->WorldCamera();
        if (_landscapeOrientation) {
            const float editing = HomePlanet::Editing() ? 2 : 1;
            camera.SetOverrideFOV(Optional(camera.OverrideFOV().Value() * editing));
        } else {
            camera.SetDefaultOverrideFOV();
        }
    }
    const Screen::Orientation orientation =
        _landscapeOrientation ? Screen::Orientation::LandscapeLeft : Screen::Orientation::Portrait;
    ScreenExtension::SetOrientation(orientation);
    // Raised last, so listeners run after the camera and the screen have been set.
    EventManager::UI.OnOrientationChanged.Raise(orientation);
}
