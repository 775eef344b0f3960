/*
 * Ties the upgrade screen to one refinery and keeps its widgets in step with each upgrade. Setup
 * stores the refinery and hands its data to both buttons and the info panel, then draws them once.
 * After an upgrade, RefineryUpgraded recomputes the refinery's data, refreshes what is shown at
 * the refinery, and raises onUpgraded, to which Initialize has subscribed the same three widgets.
 * Setup must therefore come before RefineryUpgraded, which uses the stored refinery and data
 * without checking them.
 */
#include "refining/upgrades/refinery_upgrade_screen.h"

#include "engine/data/fields.h"
#include "home/quests/home_quest_panel.h"
#include "refining/new_ui/new_refinery_ui.h"
#include "refining/refineries/labels/refinery_ui.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "refining/upgrades/refinery_upgrade_button.h"
#include "refining/upgrades/refinery_upgrade_data.h"
#include "refining/upgrades/refinery_upgrade_info_panel.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"

REGISTER_COMPONENT(RefineryUpgradeScreen, GameScreen);

void RefineryUpgradeScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields.Optional("actionPanel", _actionPanel);
    fields("upgradeInfoPanel", upgradeInfoPanel);
    fields("conversionRateUpgradeButton", conversionRateUpgradeButton);
    fields("productionTimeUpgradeButton", productionTimeUpgradeButton);
    fields.Method("CloseButton", &RefineryUpgradeScreen::CloseButton);
    fields.Method("RefineryUpgraded", &RefineryUpgradeScreen::RefineryUpgraded);
}

void RefineryUpgradeScreen::Initialize(Ref<GameUI> gameUI) {
    onUpgraded.Add(conversionRateUpgradeButton, &ConversionRateUpgradeButton::UpdateButtonData);
    onUpgraded.Add(productionTimeUpgradeButton, &ProductionTimeUpgradeButton::UpdateButtonData);
    onUpgraded.Add(upgradeInfoPanel, &RefineryUpgradeInfoPanel::UpdateInfoData);
    GameScreen::Initialize(gameUI);
}

UIType RefineryUpgradeScreen::GetUIType() const {
    // Without a refinery the type is Default, so this can be asked before Setup.
    return refinery ? refinery->GetUIType() : UIType::Default;
}

void RefineryUpgradeScreen::Setup(Ref<Refinery> target) {
    refinery = target;
    refineryData = refinery->Data();
    refineryUpgradeData = refineryData->upgradeData;
    productionTimeUpgradeButton->Setup(refineryData, refineryUpgradeData);
    conversionRateUpgradeButton->Setup(refineryData, refineryUpgradeData);
    upgradeInfoPanel->Setup(refineryData, refineryUpgradeData);
    upgradeInfoPanel->UpdateInfoData();
    productionTimeUpgradeButton->UpdateButtonData();
    conversionRateUpgradeButton->UpdateButtonData();
    // CloseButton makes the opposite call under the same conditions, so the label's buttons are
    // off only while the screen is in use.
    if (GetUIType() == UIType::Default && refinery->UI()) refinery->UI()->ToggleButtons(false, true);
}

void RefineryUpgradeScreen::Open(bool animate) {
    EventManager::Events.OnActiveResourcesChanged.Raise({ResourceType::Wood});
    GameScreen::Open(animate);
    const auto gameplay = _gameUI->GetGameplayScreen();
    // The action panel is an optional field; without it the quest panel stays under its present
    // parent.
    if (_actionPanel && gameplay && gameplay->GetHomeQuestPanel()) {
        gameplay->GetHomeQuestPanel()->SetParent(_actionPanel);
    }
}

void RefineryUpgradeScreen::CloseButton() {
    if (GetUIType() == UIType::Default && refinery && refinery->UI()) refinery->UI()->ToggleButtons(true, true);
    _gameUI->OpenScreen(GameScreenType::Gameplay);
}

void RefineryUpgradeScreen::RefineryUpgraded() {
    // Comes first because the label, the animator and the widgets below are all refreshed from the
    // recomputed data.
    refineryData->UpdateRefineryData();
    if (GetUIType() == UIType::New) {
        if (refinery->NewUI()) refinery->NewUI()->UpdateProductIcon();
    } else if (const Ref<RefineryUI> label = refinery->UI()) {
        // A conversion step changes the product's amount but not the tier, so the label would keep the old one.
        label->UpdateProductData();
        label->UpdateButtons(true);
        label->UpdateProducts();
        label->UpdateRequirements(true);
    }
    refinery->RefreshAnimatorSpeed();
    // Raised last, so the buttons and the panel redraw after the refinery and its label are up to
    // date.
    onUpgraded.Raise();
}

void RefineryUpgradeScreen::Teardown() {
    // Drops the listeners that Initialize added; otherwise a second Initialize would register each
    // widget twice.
    onUpgraded.RemoveAll();
    GameScreen::Teardown();
}
