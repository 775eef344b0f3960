#pragma once

#include "season_events/ui/season_event_screen.h"

struct EventActivity;
class CountdownLabel;
class CustomButton;
class InfoPopup;

/// A card's bar of the event currency earned today against the daily cap.
class ActivityProgressFill : public Component {
public:
    void Setup(int current, int total);

    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> fill;
    Ref<Image> icon;
    Ref<Text> progressText;
    Ref<RectTransform> mainActivity;
};

/// One activity: its picture, description and today's progress.
class SeasonActivityCard : public Component {
public:
    void Setup(const EventActivity* activity);

    void Describe(Fields& fields) override;

private:
    /// Tells what the bar counts.
    void ShowInfo();

    Ref<Image> activityIcon;
    Ref<Text> questDescription;
    Ref<Image> background;
    Asset<Sprite> availableBackground;
    Ref<SceneObject> lockImage, completedActivitiy;
    Ref<ActivityProgressFill> progressFill;
    Ref<InfoPopup> infoPopup;
    Ref<CustomButton> infoButton;  ///< Shows with the bar that it explains.
    bool _isLocked = false;
};

/// The event's activities with the countdown to their reset at UTC midnight; a banner outside the running event.
class SeasonActivityTab : public SeasonTabContent {
public:
    void Setup() override;
    void Initialize() override;
    void SetInfoBanner();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    /// The cards, then the countdown below their rows.
    void SetupItems();
    /// The countdown to the daily reset, in unscaled seconds.
    void StartTimer(std::int64_t ticksLeft);
    /// Counts down to the next daily reset, or shows no time while the server's time is unknown.
    void StartDayTimer();
    /// Brings the reset's time back once the connection returns while the tab stays open.
    void ResumeDayTimer();

    static constexpr float OffsetForDaysLeft = 240;  ///< From the foot of the last row to the countdown's middle.
    static constexpr float RowHeights = 370;         ///< A row of three cards and its gap.

    Ref<RectTransform> panelContent;      ///< Holds the cards.
    Ref<RectTransform> panelContentRect;  ///< What scrolls: the cards and the countdown.
    Ref<SceneObject> viewPort;
    Ref<Text> dayLeftLabel;
    Ref<CountdownLabel> dayLeftCountdown;  ///< On `dayLeftLabel`.
    Ref<Text> label;
    Ref<SceneObject> infoLabel;

    bool _initialized = false;
    bool _listening = false;
};
