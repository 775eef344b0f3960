/*
 * Drives the screen shown during play: its joystick, panels, offer buttons and refinery upgrade
 * button. Initialize does the one-time work and subscribes to events, while Open refreshes
 * everything from the save, the remote configuration and the current level. Open sets _level and
 * _hubActive before the steps that read them. Several widgets exist in a portrait and a landscape
 * form, and the orientation decides which one the getters return. Widgets that a layout may lack
 * are tested for null or go through TrySetActive.
 */
#include "ui/screens/hud/gameplay_screen.h"

#include "refining/limited/overview/refinery_overview.h"

#include "audio_input/joystick/joystick.h"
#include "characters/config/pawn_data.h"
#include "characters/hud/inventory_item_panel.h"
#include "daily/booster_wheel/bonus_modifier_button.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/object_ext.h"
#include "home/quests/home_quest_panel.h"
#include "persistence/preference_keys.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "platform/device/preferences.h"
#include "progression/achievements/achievement_completed_panel.h"
#include "progression/challenges/challenge_panel.h"
#include "progression/objectives/objective_panel.h"
#include "progression/quests/quest_panel.h"
#include "progression/tile_pass/tile_pass_screen.h"
#include "purchases/offers/limited_offer_buttons.h"
#include "purchases/offers/single_resource_offer.h"
#include "purchases/popups/tool_offer_pop_up.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "season_events/ui/season_event_button.h"
#include "season_events/ui/season_event_limited_offer_button.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/device_info.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "travel/maps/level_map_button.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen_buttons.h"
#include "ui/screens/hud/gameplay_screen_landscape_control_block.h"
#include "ui/screens/play_screen.h"
#include "ui/transitions/transitions.h"
#include "ui/whats_new/whats_new_pop_up.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/expandable_button.h"
#include "world/level/level.h"

REGISTER_COMPONENT(GameplayScreen);

using SceneObjectExt::TrySetActive;

namespace {

// The two heights of the bottom panel; PlaceBottomPanel chooses between them.
constexpr float BOTTOM_PANEL_ABOVE_BANNER = 360;
constexpr float BOTTOM_PANEL_WITHOUT_BANNER = 160;
constexpr float UPGRADE_BUTTON_GROW_DURATION = 0.15f;

// The purchase is kept as an integer preference, and no value but 1 counts as bought.
bool NoAdsPurchased() {
    return Platform::Preferences().GetInt(PreferenceKeys::NO_ADS_PURCHASED) == 1;
}

// Asks GameUI for the level and does not use _level, which is set in Open; that is why
// InitializePanels can call it earlier.
bool LevelIs(LevelType type) {
    return GameUI::I->CurrentLevelData()->Type() == type;
}

}  // namespace

void GameplayScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("joystick", joystick);
    fields("joystickRedesigned", joystickRedesigned);
    fields("objectivePanel", objectivePanel);
    fields("challengePanel", challengePanel);
    fields("questPanel", questPanel);
    fields("tilePassButton", tilePassButton);
    fields("achievementCompletedPanel", achievementCompletedPanel);
    fields("inventoryItemPanel", inventoryItemPanel);
    fields("inventoryItemPanelLandscape", inventoryItemPanelLandscape);
    fields("inventoryButtonObject", inventoryButtonObject);
    fields("actionPanel", actionPanel);
    fields("dailyPanel", dailyPanel);
    fields("bottomRectTransform", bottomRectTransform);
    fields("exitButton", exitButton);
    fields("refineryUpgradeButton", refineryUpgradeButton);
    fields("refineryOverview", refineryOverview);
    fields("gamepayScreenButtons", gamepayScreenButtons);
    fields("controlBlock", controlBlock);
    fields("controlPanelLayoutGroup", controlPanelLayoutGroup);
    fields("controlPanelLayoutGroupSpacingPortrait", controlPanelLayoutGroupSpacingPortrait);
    fields("controlPanelLayoutGroupSpacingLandscape", controlPanelLayoutGroupSpacingLandscape);
    fields("inventoryItemPanelRect", inventoryItemPanelRect);
    fields("inventoryItemPanelRectLandscape", inventoryItemPanelRectLandscape);
    fields("inventoryButtonRect", inventoryButtonRect);
    fields("controlPanelRect", controlPanelRect);
    // From here on a widget may be missing from the layout, so code that uses one has to cope with
    // null.
    fields.Optional("dailyRewardsButton", dailyRewardsButton);
    fields.Optional("dailyActivityButton", dailyActivityButton);
    fields.Optional("dailyPuzzleButton", dailyPuzzleButton);
    fields.Optional("noAdsButtonObject", noAdsButtonObject);
    fields.Optional("shopButtonObject", shopButtonObject);
    fields.Optional("characterButtonObject", characterButtonObject);
    fields.Optional("specialOfferButton", specialOfferButton);
    fields.Optional("specialOfferButtonImage", specialOfferButtonImage);
    fields.Optional("iapButton", iapButton);
    fields.Optional("iapButtonLandscape", iapButtonLandscape);
    fields.Optional("limitedOfferActivator", limitedOfferActivator);
    fields.Optional("singleResourceOfferButton", singleResourceOfferButton);
    fields.Optional("toolsTimedOfferButton", toolsTimedOfferButton);
    fields.Optional("bonusButtonPortrait", bonusButtonPortrait);
    fields.Optional("bonusButtonLandscape", bonusButtonLandscape);
    fields.Optional("homePanel", homePanel);
    fields.Optional("homeQuestPanel", _homeQuestPanel);
    fields.Optional("homeEditorButtonIconRect", homeEditorButtonIconRect);
    fields.Optional("hubPanel", hubPanel);
    fields.Optional("levelMapButton", levelMapButton);
    fields.Optional("dailyOfferButton", dailyOfferButton);
    fields.Optional("vipDailyOfferButton", vipDailyOfferButton);
    fields.Optional("seasonEventButton", seasonEventButton);
    fields.Optional("seasonEventModifierCard", seasonEventModifierCard);
    fields.Optional("seasonEventLimitedOfferButton", seasonEventLimitedOfferButton);

    fields.Method("PauseButton", &GameplayScreen::PauseButton);
    fields.Method("HomeEditButton", &GameplayScreen::HomeEditButton);
    fields.Method("HomeMoreButton", &GameplayScreen::HomeMoreButton);
    fields.Method("ExitButton", &GameplayScreen::ExitButton);
    fields.Method("InventoryButton", &GameplayScreen::InventoryButton);
    fields.Method("NoAdsButton", &GameplayScreen::NoAdsButton);
    fields.Method("ExtraOfferButton", &GameplayScreen::ExtraOfferButton);
    fields.Method("CharacterButton", &GameplayScreen::CharacterButton);
    fields.Method("DailyRewardsButton", &GameplayScreen::DailyRewardsButton);
    fields.Method("DailyBonusButton", &GameplayScreen::DailyBonusButton);
    fields.Method("VipDailyOfferButton", &GameplayScreen::VipDailyOfferButton);
    fields.Method("DailyPuzzleButtonPressed", &GameplayScreen::DailyPuzzleButtonPressed);
    fields.Method("RefineryUpgradeButton", &GameplayScreen::RefineryUpgradeButton);
}

void GameplayScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    ChooseJoystick();
    _inventoryButton = inventoryButtonObject->GetComponent<CustomButton>();
    _dailyPanelPosition = dailyPanel->AnchoredPosition();
    InitializePanels();
    // The orientation handler is subscribed further down and reacts to changes, so the first
    // placement is made by hand.
    PlaceBottomPanel(ScreenExtension::OrientationSimplified());
    gamepayScreenButtons->Initialize();
    Subscribe();
    InitializeSeasonEventWidgets();
}

// Exactly one of the two joysticks is left active. _joystick points to it, and Open uses that
// pointer, so this must run before the first opening.
void GameplayScreen::ChooseJoystick() {
    const bool redesigned = Remotes::Config().joystickRedesigned == 1;
    joystickRedesigned->SetActive(redesigned);
    joystick->SetActive(!redesigned);
    _joystick = redesigned ? joystickRedesigned : joystick;
}

void GameplayScreen::InitializePanels() {
    // ShowPanels repeats this test at each opening. The two must agree, or SetVisible would be
    // called on an objective panel that was not initialized.
    if (LevelIs(LevelType::Home) || LevelIs(LevelType::Challenge)) {
        objectivePanel->Hide();
    } else {
        objectivePanel->Initialize();
    }
    // Initialized for challenge levels alone, although ShowPanels toggles the panel on every
    // level, with false on the others.
    if (LevelIs(LevelType::Challenge)) challengePanel->Initialize(_gameUI);
    if (LevelIs(LevelType::Challenge)) {
        questPanel->GetObject()->SetActive(false);
    } else {
        questPanel->Initialize();
    }
    tilePassButton->Initialize();
    achievementCompletedPanel->Initialize();
    if (_homeQuestPanel) _homeQuestPanel->Initialize();
    if (toolsTimedOfferButton) toolsTimedOfferButton->Initialize();
    // Either form of the inventory panel may be absent, so each is tested.
    for (const auto& panel : {inventoryItemPanel, inventoryItemPanelLandscape}) {
        if (panel) panel->Initialize();
    }
}

void GameplayScreen::Subscribe() {
    auto& events = EventManager::Events;
    events.OnDailyBonusPopUpClose.Add(this, &GameplayScreen::CheckDailyOffers);
    events.OnRefineryInteractionEnter.Add(this, &GameplayScreen::ShowRefineryUpgradeButton);
    events.OnRefineryInteractionExit.Add(this, &GameplayScreen::HideRefineryUpgradeButton);
    // Both purchases share a handler that reads the stored no-ads flag again. The flag must
    // therefore be stored before the event is raised, or the bottom panel stays where it is.
    events.OnNoAdsBought.Add(this, &GameplayScreen::OnAdsRemoved);
    events.OnVIPBought.Add(this, &GameplayScreen::OnAdsRemoved);
    events.OnCutsceneEnded.Add(this, &GameplayScreen::CheckHomePlanet);
    // A turn has two separate handlers: one for spacing and placement, one for the golden tools of
    // the panel that comes into view.
    EventManager::UI.OnOrientationChanged.Add(this, &GameplayScreen::OnOrientationChanged);
    EventManager::UI.OnOrientationChanged.Add(this, &GameplayScreen::CheckGoldenTools);
}

void GameplayScreen::OnFrame() {
    if (limitedOfferActivator) limitedOfferActivator->OnUpdate();
}

void GameplayScreen::OnDeactivated() {
    // Close leaves the growth of the upgrade button running, so it is ended here, before the base
    // class deactivates.
    _toggleRefineryUpgradeButtonProcess.Kill();
    _seasonEventTimerProcess.Kill();
    GameScreen::OnDeactivated();
}

void GameplayScreen::Open(bool animate) {
    // A second call while the screen is open does nothing, so the set-up below is not repeated.
    if (Opened()) return;
    GameScreen::Open(animate);
    _level = LevelManager::CurrentLevel;
    // Has to be known before ShowUnlockedButtons and ShowPanels, which use it for the upgrade
    // button and the hub panel. The refinery handlers ignore their events while it is false.
    _hubActive = _level->GetLevelPlanetData()->type == PlanetType::Hub;

    refineryOverview->Setup();
    _joystick->OnOpen();
    if (_homeQuestPanel) _homeQuestPanel->SetParent(actionPanel->GetTransform());
    SetUpEquipmentPanels();
    ShowUnlockedButtons();
    SetupSeasonEventWidgets();
    WhatsNewPopup();
    CheckDailyOffers();
    ShowPanels();
    // Comes after the steps that switch buttons on and off, so the block is arranged from their
    // final state.
    ArrangeControlBlock();
}

void GameplayScreen::SetUpEquipmentPanels() {
    // Both forms are filled at opening, whichever is in view; RefreshTools and RefreshArmors later
    // touch just the one for the present orientation.
    for (const auto& panel : {inventoryItemPanel, inventoryItemPanelLandscape}) {
        if (!panel) continue;
        panel->Setup();
        panel->RefreshTools(ToolType::None, true);
        panel->RefreshArmors();
    }
}

void GameplayScreen::ShowUnlockedButtons() {
    exitButton->SetActive(LevelIs(LevelType::Challenge));
    if (limitedOfferActivator) limitedOfferActivator->Refresh();
    if (singleResourceOfferButton) singleResourceOfferButton->Setup();
    // The same setting has opposite effects: at 1 it shows these purchase buttons and makes
    // RefreshNoAdsButton hide the no-ads button.
    const bool reviewButtons = Remotes::Config().reviewButtons == 1;
    TrySetActive(iapButton, reviewButtons);
    TrySetActive(iapButtonLandscape, reviewButtons);
    // Appears once the save lists at least one unlocked level.
    inventoryButtonObject->SetActive(!SaveManager::I->Game()->UnlockedLevelSaveIds().empty());
    TrySetActive(dailyActivityButton, SaveManager::I->DailyActivity()->DailyActivityAvailable());
    // The button starts hidden and is left to the routine below. A wait from an earlier opening is
    // stopped first, so that two do not run side by side.
    TrySetActive(dailyRewardsButton, false);
    _dailyRewardsWait.Stop();
    if (dailyRewardsButton) _dailyRewardsWait = StartRoutine(WaitForDailyRewards());
    TrySetActive(dailyPuzzleButton, DailyPuzzle::DailyPuzzleManager::I->PuzzleEventActive());
    for (const Ref<::BonusModifierButton>& button : {bonusButtonPortrait, bonusButtonLandscape}) {
        if (button) button->Setup(false);
    }
    TrySetActive(shopButtonObject, SaveManager::I->Game()->CanShowShop());
    if (levelMapButton) levelMapButton->Setup(_level);
    TrySetActive(specialOfferButton, false);
    RefreshNoAdsButton();
    RefreshCharacterButton();
    // If a refinery is still remembered from before the screen was closed, its button comes back
    // on reopening. Outside the hub it stays hidden.
    ToggleRefineryUpgradeButton(_hubActive && _interactedRefinery);
}

void GameplayScreen::ShowPanels() {
    TrySetActive(hubPanel, _hubActive);
    if (LevelIs(LevelType::Home) || LevelIs(LevelType::Challenge)) {
        objectivePanel->Hide();
    } else {
        objectivePanel->SetVisible(ObjectivePanel::DisplayObjectives(), 0.15f, true);
    }
    challengePanel->Toggle(LevelIs(LevelType::Challenge));
    achievementCompletedPanel->Setup();
}

// Queues the news popup or marks the version as seen, once the player has unlocked the configured
// level. Until then it returns without marking anything, so the question is asked again at a later
// opening.
void GameplayScreen::WhatsNewPopup() {
    const std::string& levelId = Remotes::Config().whatsNewAppearLevel;
    const auto& levels = AssetManager::Assets().levelRecords;
    // An id that matches no level record ends the check here, before the repository result is
    // dereferenced below.
    if (std::ranges::none_of(levels, [&](const auto& record) { return record->id == levelId; })) return;
    const auto save = SaveManager::I->Game();
    if (!save->LevelUnlocked(AssetManager::Repositories().levelRepository->Get(levelId)->saveId)) return;

    // With 1.2 as the last version and 1.3 running, the popup is queued if the setting is 1. If
    // the setting is 0, or the versions match, the version is marked as seen instead.
    if (save->LastVersion() != DeviceInfo::GameVersionInfo() && Remotes::Config().showWhatsNew == 1) {
        _gameUI->popPopUpManager->AddPopUpToSequence(PopUpType::WhatsNewPopUp);
    } else {
        UI::PopUps::WhatsNewPopUp::MarkVersionSeen();
    }
}

// The offer routines and the season timer are stopped before the base class closes, so they do not
// go on working on a closed screen. Closing a screen that is not open does nothing.
void GameplayScreen::Close(bool animate) {
    if (!Opened()) return;
    objectivePanel->SetVisible(false, 0, false);
    _vipDailyOfferAppearance.Stop();
    _dailyOfferAppearance.Stop();
    _seasonEventTimerProcess.Kill();
    GameScreen::Close(animate);
}

void GameplayScreen::ArrangeControlBlock() {
    controlBlock->Setup();
}

// May return null, since a layout can lack either form; callers test the result.
Ref<InventoryItemPanel> GameplayScreen::GetInventoryItemPanel() const {
    return ScreenExtension::IsPortrait() ? inventoryItemPanel : inventoryItemPanelLandscape;
}

void GameplayScreen::SetInventoryPanelActive(bool value) {
    if (value) {
        _inventoryButton->Enable();
    } else {
        _inventoryButton->Disable();
    }
}

void GameplayScreen::PlayerDataUpdated(const Asset<Data::Pawns::PawnData>& data) {
    // Data that is already held is dropped here, so repeated updates cost nothing and leave the
    // panel as it is.
    if (data == _currentPlayerData) return;
    _currentPlayerData = data;
    if (inventoryItemPanel) inventoryItemPanel->SetActive(data->inventoryPanelEnabled);
}

void GameplayScreen::RefreshTools(ToolType toolType) {
    if (const auto panel = GetInventoryItemPanel()) panel->RefreshTools(toolType);
}

void GameplayScreen::RefreshArmors(ArmorType armorType) {
    if (const auto panel = GetInventoryItemPanel()) panel->RefreshArmors();
}

void GameplayScreen::RefreshNoAdsButton() {
    // Three conditions must hold: the save records that the no-ads offer has been shown, the
    // review setting is not 1, and the purchase has not been made. It is worked out afresh on each
    // call, so call it again after one of them changes.
    const bool offered = SaveManager::I->Game()->ShowedNoAds() && Remotes::Config().reviewButtons != 1;
    TrySetActive(noAdsButtonObject, offered && !NoAdsPurchased());
}

void GameplayScreen::OnOrientationChanged(Screen::Orientation orientation) {
    const bool portrait = orientation == Screen::Orientation::Portrait;
    controlPanelLayoutGroup->SetSpacing(portrait ? controlPanelLayoutGroupSpacingPortrait
                                                 : controlPanelLayoutGroupSpacingLandscape);
    // Sideways the feature buttons beyond the first few stand in a second row.
    ArrangeControlBlock();
    // Uses the orientation that came with the event, as the spacing above does, and does not query
    // the screen again.
    PlaceBottomPanel(orientation);
}

void GameplayScreen::CheckGoldenTools(Screen::Orientation orientation) {
    // Chosen by the event's orientation and not through GetInventoryItemPanel, so the result does
    // not depend on what the screen reports during the turn.
    const auto panel = orientation == Screen::Orientation::Portrait ? inventoryItemPanel : inventoryItemPanelLandscape;
    if (panel) panel->CheckGoldenToolsActive();
}

void GameplayScreen::PlaceBottomPanel(Screen::Orientation orientation) {
    // The panel is lowered when ads are bought and the orientation is not LandscapeLeft. Portrait
    // gives 160 with the purchase and 360 without it; LandscapeLeft gives 360 in both cases. Every
    // other orientation value is treated like portrait.
    const bool lowered = orientation != Screen::Orientation::LandscapeLeft && NoAdsPurchased();
    bottomRectTransform->SetAnchoredPosition({0, lowered ? BOTTOM_PANEL_WITHOUT_BANNER : BOTTOM_PANEL_ABOVE_BANNER});
}

void GameplayScreen::OnAdsRemoved() {
    PlaceBottomPanel(ScreenExtension::OrientationSimplified());
}

void GameplayScreen::ShowRefineryUpgradeButton(Ref<Refinery> refinery) {
    // Outside the hub, or at a refinery that cannot be upgraded, the event is ignored and any
    // remembered refinery is kept.
    if (!_hubActive || !refinery->Data()->upgradable) return;
    // Remembered for two later uses: the button's handler needs to know which refinery to open,
    // and ShowUnlockedButtons restores the button from it.
    _interactedRefinery = refinery;
    ToggleRefineryUpgradeButton(true);
}

void GameplayScreen::HideRefineryUpgradeButton(Ref<Refinery> refinery) {
    if (!_hubActive || !refinery->Data()->upgradable) return;
    if (_interactedRefinery == refinery) _interactedRefinery = nullptr;
    ToggleRefineryUpgradeButton(false);
}

void GameplayScreen::ToggleRefineryUpgradeButton(bool show) {
    refineryUpgradeButton->SetActive(show);
    // Hiding is immediate. Showing grows the button from nothing to full size in 0.15 seconds, and
    // does so on each call with true, even if the button was already visible.
    if (!show) return;
    const TransitionLocalScale grow(refineryUpgradeButton->GetTransform(), UPGRADE_BUTTON_GROW_DURATION, Vec3::ZERO,
                                    Vec3::ONE);
    _toggleRefineryUpgradeButtonProcess.Run(grow.GetTransition());
}

void GameplayScreen::RefineryUpgradeButton() {
    // A press that arrives when no refinery is remembered is ignored.
    if (_interactedRefinery) _gameUI->ShowRefineryUpgradeScreen(_interactedRefinery);
}

void GameplayScreen::PauseButton() {
    // A challenge is left through its own exit button.
    if (LevelIs(LevelType::Challenge)) {
        Log::Info("TODO: Are you sure you want to exit? (POPUP)");
        return;
    }
    // The game is paused before the pause screen is requested.
    GameManager::I->Pause();
    _gameUI->ShowPauseScreen(GameScreenType::Gameplay);
}

// Open shows the exit button on challenge levels alone, so this path needs no test of the level
// type.
void GameplayScreen::ExitButton() {
    ConfirmLeavingChallenge();
}

void GameplayScreen::InventoryButton() {
    _gameUI->OpenScreen(GameScreenType::InventoryScreen);
}

// The leading colons are needed because this method has the same name as the type; inside the
// class the plain name would find the method. The result is null when the layout lacks the button
// for the present orientation.
Ref<::BonusModifierButton> GameplayScreen::BonusModifierButton() const {
    return UI::OrientationSwitch::ScreenExtension::IsPortrait() ? bonusButtonPortrait : bonusButtonLandscape;
}
