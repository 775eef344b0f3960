/*
 * Keeps the HUD button in step with the save and with game events: Initialize takes the starting
 * state from the save, and the unlock and activation events change it afterwards through Toggle. A
 * click queues the golden-tool popup when there is internet and shows an info text otherwise. The
 * breadcrumb gets its node once the shop manager is initialised, either at once or through its
 * event. StopListening drops the subscriptions at teardown and at the start of each Initialize.
 */
#include "daily/golden_tools/golden_tools_button_controller.h"

#include "daily/golden_tools/golden_tool_controller.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/game_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(UI::Elements::GoldenToolsButtonController);

namespace UI::Elements {

void GoldenToolsButtonController::Describe(Fields& fields) {
    fields("goldenToolsButton", goldenToolsButton);
    fields("infoPopup", infoPopup);
    fields("noInternet", noInternet);
    fields("breadcrumbActivator", breadcrumbActivator);
}

void GoldenToolsButtonController::Initialize() {
    // Dropping earlier subscriptions first keeps each handler registered once if Initialize runs
    // again.
    StopListening();
    const GameSave& game = *SaveManager::I->Game();
    // Unlocked tools with 30 seconds left keep the button hidden; at 0 it is shown.
    Toggle(game.GoldenToolsUnlocked() && SaveManager::I->Time()->GoldenToolSecondsLeft() <= 0);
    noInternet->SetActive(!GameManager::I->InternetIsOn());
    EventManager::Events.OnGoldenToolsUnlocked.Add(this, &GoldenToolsButtonController::ShowButton);
    EventManager::Events.OnGoldenToolsActivated.Add(this, &GoldenToolsButtonController::OnGoldenToolsActivated);
    EventManager::Events.OnInternetAvailable.Add(this, &GoldenToolsButtonController::HideNoInternet);
    EventManager::Events.OnInternetUnavailable.Add(this, &GoldenToolsButtonController::ShowNoInternet);
    EventManager::Events.OnShopManagerInitialized.Add(this, &GoldenToolsButtonController::OnShopManagerInitialized);
    goldenToolsButton->OnClick().Add(this, &GoldenToolsButtonController::OnClick);
    // Covers a shop manager that was initialised before this subscribed. The call comes after Add,
    // so that the Remove inside it finds the subscription.
    OnShopManagerInitialized();
}

void GoldenToolsButtonController::OnShopManagerInitialized() {
    // Too early a call does nothing and leaves the subscription in place for the event; a
    // successful one ends it.
    if (!Shop::ShopManager::I->Initialized()) return;
    breadcrumbActivator->SetNodeName(GoldenTools::GoldenToolController::I->BreadcrumbLeaf());
    breadcrumbActivator->UpdateValue();
    EventManager::Events.OnShopManagerInitialized.Remove(this, &GoldenToolsButtonController::OnShopManagerInitialized);
}

void GoldenToolsButtonController::ShowNoInternet() {
    noInternet->SetActive(true);
}

void GoldenToolsButtonController::HideNoInternet() {
    noInternet->SetActive(false);
}

void GoldenToolsButtonController::Toggle(bool show) {
    // The remote setting is read at each change, so while it is not 1 neither the unlock nor the
    // end of running tools brings up the button.
    goldenToolsButton->GetObject()->SetActive(show && Remotes::Config().goldenToolsEnabled == 1);
}

void GoldenToolsButtonController::OnClick() {
    if (GameManager::I->InternetIsOn()) {
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::GoldenTools, 0.1f);
    } else {
        infoPopup->Show(Localize("noInternet"));
    }
}

void GoldenToolsButtonController::StopListening() {
    EventManager::Events.OnGoldenToolsUnlocked.RemoveOwner(this);
    EventManager::Events.OnGoldenToolsActivated.RemoveOwner(this);
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
    EventManager::Events.OnShopManagerInitialized.RemoveOwner(this);
    if (goldenToolsButton) goldenToolsButton->OnClick().RemoveOwner(this);
}

void GoldenToolsButtonController::Teardown() {
    StopListening();
    Component::Teardown();
}

}  // namespace UI::Elements
