#pragma once

#include "persistence/save_base.h"

/// The player's preferences. Setters only store.
class SettingsSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"SettingsSave", "", "Settings", "4.1.0"};
    static constexpr int NOT_CHOSEN = -1;

    /// Takes the defaults for music, sound and haptics from the remote configuration.
    SettingsSave();

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    /// Turns the screen and the world camera to the saved orientation.
    void SetupScreenOrientation() const;

    /// "q": a `QualityTierType`, or `NOT_CHOSEN`
    int QualityTierIndex() const { return _qualityTierIndex; }
    void SetQualityTierIndex(int value) { _qualityTierIndex = value; }
    /// "u"
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float value) { _musicVolume = value; }
    /// "o"
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float value) { _soundVolume = value; }
    /// "l": a `TrelkitLanguage`
    int Language() const { return _language; }
    void SetLanguage(int value) { _language = value; }
    /// "m"
    bool MusicMuted() const { return _musicMuted; }
    void SetMusicMuted(bool value) { _musicMuted = value; }
    /// "s"
    bool SoundMuted() const { return _soundMuted; }
    void SetSoundMuted(bool value) { _soundMuted = value; }
    /// "h"
    bool HapticsEnabled() const { return _hapticsEnabled; }
    void SetHapticsEnabled(bool value) { _hapticsEnabled = value; }
    /// "dJ"
    bool DisplayJoystick() const { return _displayJoystick; }
    void SetDisplayJoystick(bool value) { _displayJoystick = value; }
    /// "lo"
    bool LandscapeOrientation() const { return _landscapeOrientation; }
    void SetLandscapeOrientation(bool value) { _landscapeOrientation = value; }
    /// "od"
    bool DisplayObjectives() const { return _displayObjectives; }
    void SetDisplayObjectives(bool value) { _displayObjectives = value; }

private:
    void Migrate(std::string_view data) override;
    void ImportLegacyFormat(std::string_view data);

    int _qualityTierIndex = NOT_CHOSEN;
    float _musicVolume = 1;
    float _soundVolume = 1;
    int _language = NOT_CHOSEN;
    bool _musicMuted = false;
    bool _soundMuted = false;
    bool _hapticsEnabled = true;
    bool _displayJoystick = true;
    bool _landscapeOrientation = false;
    bool _displayObjectives = true;
};
