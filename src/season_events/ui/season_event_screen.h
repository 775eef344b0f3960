#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/screen.h"
#include "foundation/processes/process_handle.h"
#include "ui/core/game_screen.h"

class CountdownLabel;
class Image;
namespace UI::PopUps::ActivatePetPopUp {
class PetPreviewLoader;
}
namespace Qivra::UI::Elements {
class Preview;
}
class RectTransform;
class SceneObject;
class SeasonBuffIcon;
class SeasonEventData;
class SeasonEventManager;
class SeasonEventTabsModule;
class Sprite;
class Text;

/// The base of the three contents of the event screen. `Setup` runs at every activation of its tab and builds the
/// items the first time through `Initialize`.
class SeasonTabContent : public Component {
public:
    /// Every activation of the tab.
    virtual void Setup() { Initialize(); }
    /// Makes the items, once.
    virtual void Initialize() {}
    const Template<SceneObject>& TabItemsTemplate() const { return tabItemsTemplate; }
    std::vector<Ref<SceneObject>>& ItemsSpawned() { return _itemsSpawned; }

    void Describe(Fields& fields) override;

protected:
    Template<SceneObject> tabItemsTemplate;
    std::vector<Ref<SceneObject>> _itemsSpawned;
};

/// One tab of a row: its look and the content it shows.
class SeasonEventTab : public Component {
public:
    void Setup(Ref<SeasonEventTabsModule> tabsModule);
    void Activate(const Asset<Sprite>& backgroundSprite);
    void Disable(const Asset<Sprite>& backgroundSprite);
    /// The tab's button.
    void Select();
    int Index() const { return index; }

    void Describe(Fields& fields) override;

private:
    void TakeActivePlaces();
    /// Puts the icon, the label and the dot where the state asks in the orientation of now.
    void Place();

    int index = 0;
    Ref<SeasonTabContent> content;
    Ref<Image> icon;
    Ref<Image> background;
    Ref<RectTransform> label;
    Color inactiveColor;
    Vector2 activePositionPortraitOffset;
    Vector2 activePositionLandscapeOffset;
    Ref<RectTransform> breadcrumb;

    Vector2 sizeOnInitialize;  ///< The icon's full size, taken at each deactivation.
    bool _isActive = true;
    /// Where the icon and the label of the active tab stand: as authored, taken before the first change.
    struct Places {
        Vector2 icon, label;
    };
    std::optional<Places> _activePlaces;
    Ref<SeasonEventTabsModule> _tabsModule;
};

/// A row of tabs with exactly one active.
class SeasonEventTabsModule : public Component {
public:
    /// -1 keeps the tab that was active.
    void Setup(int defaultIndex);
    void EnableByIndex(int tabIndex);
    void DisableByIndex(int tabIndex);
    void DisableAll();
    int CurrentActive() const { return _currentActive; }

    void Describe(Fields& fields) override;

private:
    Ref<SeasonEventTab> TabOf(int tabIndex) const;

    std::vector<Ref<SeasonEventTab>> tabsArray;
    Asset<Sprite> activeBacground;
    Asset<Sprite> inactiveBackground;
    int _currentActive = 1;
};

/// The header's bar of the pass level.
class SeasonProgressBar : public Component {
public:
    void Setup();
    void UpdateProgress();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;

    Ref<RectTransform> background;
    Ref<RectTransform> fillProgress;
    Ref<Text> nextLevel;
    Ref<Text> experience;
    Ref<Image> resourceIcon;
    Ref<SeasonEventManager> _eventManager;
};

/// The full screen of the running event: its header and the pass, shop and activity tabs.
class SeasonEventScreen : public GameScreen {
public:
    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void CloseScreen();
    void GetMoreCurrency();
    void OpenInfoPopUp();
    void SetTimerBasedOnStatus();

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void Teardown() override;
    void SetupPreview();
    /// Both rows follow the one that was in view.
    void KeepTabsInStep(Screen::Orientation orientation);
    /// Counts down in unscaled seconds to the event's end, or in its claim days to the close of the screen.
    void SetDayLeft();

    Ref<SeasonEventTabsModule> tabsPortrait;
    Ref<SeasonEventTabsModule> tabsLandscape;
    int defaultOpennedTabIndex = -1;
    Ref<SeasonProgressBar> progressBar;
    Ref<Text> petName;
    Ref<Qivra::UI::Elements::Preview> petSkinPreview;
    Ref<Image> background;
    Ref<SceneObject> timeLeftObject;
    Ref<Text> timeLeft;
    Ref<CountdownLabel> timeLeftCountdown;  ///< On `timeLeft`.
    Ref<SceneObject> eventTimeFinishedObject;
    Ref<SceneObject> eventFinishedLabel;
    Ref<Text> eventFinishedTimeLeft;
    Ref<CountdownLabel> eventFinishedCountdown;  ///< On `eventFinishedTimeLeft`.
    Ref<Text> eventTitle;
    Ref<SeasonBuffIcon> buffIcon;

    std::string _additionalText = "screenWillClose";
    Shared<SeasonEventData> _currentEventData;
    Ref<SeasonEventManager> _eventManager;
    Shared<UI::PopUps::ActivatePetPopUp::PetPreviewLoader> _petPreviewLoader;
    ProcessManagement::ProcessHandle _loadPreviewProcess{"SeasonEventScreen/Preview load process"};
};
