#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Animator;
class AnimatorEventHandler;
class Image;
class InfoPopup;
class LevelPlanetData;
class PortalScreen;
class Sprite;
class Text;
namespace Qivra::UI::Elements {
class PlanetQuestProgressTracker;
}

/// One planet on the portal screen. Its back tells what is found there.
class PortalHubCard : public Component {
public:
    /// An empty key makes a card that is still to come.
    void Initialize(const std::string& key, Ref<PortalScreen> portalHubScreen);
    void Setup(const std::string& currentKey);
    void ToggleInfoButton();
    void SelectButton();
    /// The quests that can be done on this planet, once the quests have started.
    void SetupQuestTrackers();
    void RefreshQuestTrackersProgress();
    void ReleaseTextures();

    bool Current() const { return _current; }
    /// Empty without a planet.
    const std::string& LevelKey() const { return _levelKey; }
    const std::string& Key() const { return _key; }
    const Asset<LevelPlanetData>& GetData() const { return _levelPlanetData; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    std::string LockedText() const;
    std::string Title() const;
    bool IsHome() const;
    bool Available() const;
    void SetUnlocked();
    void UpdateInfo();
    void ShowPlanet();
    void ShowLocked();
    void ShowSide(bool back);
    void LoadDescription();

    Ref<InfoPopup> infoPopup;
    Ref<Qivra::UI::Elements::PlanetQuestProgressTracker> questTracker;
    Ref<SceneObject> selectedContent;
    Ref<SceneObject> infoButton;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<Image> cardIcon;
    Ref<Image> infoIcon;
    Ref<Image> background;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Asset<Sprite> infoIconOpenSprite;
    Asset<Sprite> infoIconCloseSprite;
    Color cardColorCurrent;
    Color cardColorDefault;
    bool disabled = false;

    std::string _key;
    std::string _levelKey;
    Asset<LevelPlanetData> _levelPlanetData;
    Ref<PortalScreen> _portalHubScreen;
    bool _current = false;
    bool _unlocked = false;
    bool _infoEnabled = false;
    float _descriptionFontSize = 0;  ///< As authored.
};
