#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;
class InfoPopup;
class RectTransform;
class SceneObject;
class SeasonEventManager;
class Sprite;
class Text;

/// The HUD's entry to the season event: the event's countdown, and the screen or the starting popup on a tap.
class SeasonEventButton : public Component {
public:
    /// Skips the construction gate.
    static inline bool IgnoreConstructionCheck = false;

    /// Whether the feature is unlocked for this player and running in this scene.
    static bool IsButtonEnabled();

    void Initialize();
    /// Shows or hides the button and starts the countdown of the status.
    void Setup();
    void OpenEventPassScreenButton();

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void Teardown() override;
    void ShowTimerTitle(bool shown, const char* titleKey);
    /// The offline mark follows the connection as it drops and comes back.
    void ShowConnection();

    Ref<Text> titleText;
    Ref<Text> timerText;
    Ref<Text> timerTitleText;
    Ref<SceneObject> noInternet;
    Ref<InfoPopup> noInternetPopUp;
    Ref<RectTransform> rectTransform;
    float startsInHeightOffset = 30;

    float _initialContentHeight = 0;
    float _timeLeft = 0;  ///< Seconds of game time.
    bool _counting = false;
    Ref<SeasonEventManager> _eventManager;
};

/// The HUD card of the running shop buff.
class SeasonEventModifierCard : public Component {
public:
    /// The look of one rarity.
    struct CardData {
        Asset<Sprite> cardSprite;
        Color iconColor;

        void Describe(Fields& fields);
    };

    void Setup();
    void SetActive();
    void SetInactive();
    void SetTimer(const std::string& timeText);

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> cardPanel;
    Ref<SceneObject> title;
    Ref<Image> activeCard;
    Ref<Image> activeCardIcon;
    Ref<Text> timer;
    Ref<Text> label;
    std::vector<CardData> cardData;
    Ref<Text> buffPercent;
};
