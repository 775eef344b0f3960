#pragma once

#include "characters/equipment/equipment_types.h"
#include "engine/render/screen.h"
#include "ui/core/game_screen.h"

class BonusModifierButton;
class CustomButton;
class ExpandableButton;
class GameplayScreenButtons;
class GameplayScreenLandscapeControlBlock;
class Image;
class InventoryItemPanel;
class ObjectivePanel;
class ChallengePanel;
class Level;
class LimitedOfferButtonActivator;
class SingleResourceOfferButton;
class ToolsTimedOfferButton;
class LevelMapButton;
class RectTransform;
class Refinery;
class RefineryOverviewButton;
class SeasonEventButton;
class SeasonEventModifierCard;
namespace UI::Elements {
class SeasonEventLimitedOfferButton;
}
class VerticalLayout;
class HomeQuestPanel;
namespace Data::Pawns {
class PawnData;
}
namespace Qivra::TilePass {
class TilePassButton;
}
namespace Qivra::UI::Elements {
class QuestPanel;
}
namespace UI::Elements {
class AchievementCompletedPanel;
}
namespace UI::Joystick {
class Joystick;
}

/// The HUD: the joystick, the panels and the feature buttons that show while the player walks a planet.
class GameplayScreen : public GameScreen {
public:
    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;

    /// The variant in use.
    Ref<UI::Joystick::Joystick> GetJoystick() const { return _joystick; }
    /// The one of the current orientation.
    Ref<InventoryItemPanel> GetInventoryItemPanel() const;
    Ref<SceneObject> ActionPanel() const { return actionPanel; }
    Ref<SceneObject> DailyPanel() const;
    Ref<SceneObject> DailyPuzzleButton() const { return dailyPuzzleButton; }
    Ref<ObjectivePanel> GetObjectivePanel() const { return objectivePanel; }
    Ref<LevelMapButton> GetLevelMapButton() const { return levelMapButton; }
    Ref<HomeQuestPanel> GetHomeQuestPanel() const { return _homeQuestPanel; }
    /// The booster-wheel button of the current orientation; absent in a layout without one.
    Ref<::BonusModifierButton> BonusModifierButton() const;

    // The player's character
    /// Enables or disables the inventory button.
    void SetInventoryPanelActive(bool value);
    void PlayerDataUpdated(const Asset<Data::Pawns::PawnData>& data);
    void RefreshTools(ToolType toolType);
    void RefreshArmors(ArmorType armorType);

    /// Sorts the active feature buttons into their rows; call it when one of them has come or gone.
    void ArrangeControlBlock();

    // Offers and daily features
    void RefreshNoAdsButton();
    void RefreshCharacterButton();
    void ShowExtraOfferButton();
    void ShowShopButton();
    void CheckDailyOffers();
    bool DailyRewardAvailable() const;
    /// Shows the calendar's button as soon as there is a reward to open.
    Routine WaitForDailyRewards();
    void VipSorry();
    /// Queues the season event's starting or ended popup when one is due.
    void TryOpenSeasonEventPopups();

    // The home planet
    void CheckHomePlanet();
    void ToggleHomePanel(bool enable, bool force);
    void HomePlanetWelcome();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    /// The countdowns of the limited-offer buttons.
    void OnFrame() override;

    void ChooseJoystick();
    void InitializePanels();
    void Subscribe();
    void SetUpEquipmentPanels();
    void ShowUnlockedButtons();
    void ShowPanels();
    void WhatsNewPopup();

    void InitializeSeasonEventWidgets();
    void SetupSeasonEventWidgets();
    void ShowSeasonEventBuff();
    void HideSeasonEventBuff();
    Routine TickSeasonEventWidgets();

    void OnOrientationChanged(Screen::Orientation orientation);
    void CheckGoldenTools(Screen::Orientation orientation);
    void PlaceBottomPanel(Screen::Orientation orientation);
    void OnAdsRemoved();

    void ShowRefineryUpgradeButton(Ref<Refinery> refinery);
    void HideRefineryUpgradeButton(Ref<Refinery> refinery);
    void ToggleRefineryUpgradeButton(bool show);

    void ShowHomeControls(bool show);

    // Button handlers
    void PauseButton();
    void ExitButton();
    void InventoryButton();
    void NoAdsButton();
    void CharacterButton();
    void DailyRewardsButton();
    void DailyBonusButton();
    void VipDailyOfferButton();
    void DailyPuzzleButtonPressed();
    void RefineryUpgradeButton();
    void HomeEditButton();
    /// Opens the blueprint shop from play on the home planet.
    void HomeMoreButton();
    void ExtraOfferButton();

    Ref<UI::Joystick::Joystick> joystick;
    Ref<UI::Joystick::Joystick> joystickRedesigned;
    Ref<ObjectivePanel> objectivePanel;
    Ref<ChallengePanel> challengePanel;
    Ref<Qivra::UI::Elements::QuestPanel> questPanel;
    Ref<Qivra::TilePass::TilePassButton> tilePassButton;
    Ref<UI::Elements::AchievementCompletedPanel> achievementCompletedPanel;
    Ref<InventoryItemPanel> inventoryItemPanel;
    Ref<InventoryItemPanel> inventoryItemPanelLandscape;
    Ref<SceneObject> inventoryButtonObject;
    Ref<SceneObject> actionPanel;
    Ref<RectTransform> dailyPanel;
    Ref<RectTransform> bottomRectTransform;
    Ref<SceneObject> exitButton;
    Ref<SceneObject> refineryUpgradeButton;
    Ref<RefineryOverviewButton> refineryOverview;
    Ref<LevelMapButton> levelMapButton;
    Ref<GameplayScreenButtons> gamepayScreenButtons;
    Ref<GameplayScreenLandscapeControlBlock> controlBlock;
    Ref<VerticalLayout> controlPanelLayoutGroup;
    float controlPanelLayoutGroupSpacingPortrait = 0;
    float controlPanelLayoutGroupSpacingLandscape = 0;

    /// The containers that the home tutorial hides.
    Ref<RectTransform> inventoryItemPanelRect, inventoryItemPanelRectLandscape, inventoryButtonRect, controlPanelRect;

    /// A layout may leave any of these out.
    Ref<SceneObject> dailyRewardsButton, dailyActivityButton, dailyPuzzleButton;
    Ref<SceneObject> noAdsButtonObject, shopButtonObject, characterButtonObject, specialOfferButton;
    Ref<SceneObject> iapButton, iapButtonLandscape;
    Ref<LimitedOfferButtonActivator> limitedOfferActivator;
    Ref<Image> specialOfferButtonImage;
    Ref<SingleResourceOfferButton> singleResourceOfferButton;
    Ref<ToolsTimedOfferButton> toolsTimedOfferButton;
    Ref<::BonusModifierButton> bonusButtonPortrait, bonusButtonLandscape;
    Ref<SceneObject> homePanel, hubPanel;
    Ref<HomeQuestPanel> _homeQuestPanel;
    Ref<RectTransform> homeEditorButtonIconRect;  ///< What the home tutorial's first arrow points at.
    Ref<ExpandableButton> dailyOfferButton, vipDailyOfferButton;
    Ref<SeasonEventButton> seasonEventButton;
    Ref<SeasonEventModifierCard> seasonEventModifierCard;
    Ref<UI::Elements::SeasonEventLimitedOfferButton> seasonEventLimitedOfferButton;

    Ref<UI::Joystick::Joystick> _joystick;
    Ref<CustomButton> _inventoryButton;
    Ref<Level> _level;
    Asset<Data::Pawns::PawnData> _currentPlayerData;
    Ref<Refinery> _interactedRefinery;  ///< On a hub, the one in whose zone the player stands.
    Vector2 _dailyPanelPosition;        ///< As authored.
    bool _homePlanetActive = false;
    bool _homePanelActive = false;
    bool _hubActive = false;
    RoutineToken _vipDailyOfferAppearance, _dailyOfferAppearance;
    RoutineToken _dailyRewardsWait;
    ProcessHandle _toggleRefineryUpgradeButtonProcess{"GameplayScreen/Toggle Refinery Upgrade Button"};
    ProcessHandle _seasonEventTimerProcess{"GameplayScreen/Season Event Timers"};
};
