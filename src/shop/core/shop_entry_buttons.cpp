/*
 * Holds the components that lead the player into the shop, and the checks that tell whether a
 * daily claim is waiting there. The HUD button walks its looks in order and asks those checks
 * which one applies, again after connection, breadcrumb or shop events. The plain button, the
 * greying component, the unlock trigger and the direct caller work independently of it. Connection
 * state, server time and the save are read through the global managers at the time of the call.
 */
#include "shop/core/shop_entry_buttons.h"
#include "persistence/stored_values.h"

#include "daily/bonus/offline_resource_manager.h"
#include "daily/golden_tools/golden_tool_controller.h"
#include "engine/core/date_time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/info_popup.h"

namespace UI::Elements {

REGISTER_COMPONENT(ShopInteractiveButtonVariation);
REGISTER_COMPONENT(ShopInteractiveButton);

void ShopInteractiveButtonVariation::Describe(Fields& fields) {
    fields("type", type);
}

void ShopInteractiveButton::Describe(Fields& fields) {
    InteractiveButton::Describe(fields);
    fields("noInternetPopup", noInternetPopup);
    fields.Optional("specialDiscountObjects", specialDiscountObjects);
    fields.Method("OpenShop", &ShopInteractiveButton::OpenShop);
}

void ShopInteractiveButton::Initialize() {
    InteractiveButton::Initialize();
    // The events below report changes only, so the first look and the discount objects are set
    // here by hand.
    ActivateVariationByPriority();
    EnableSpecialDiscountObjects();
    EventManager::Events.OnInternetAvailable.Add(this, &ShopInteractiveButton::ActivateVariationByPriority);
    EventManager::Events.OnInternetUnavailable.Add(this, &ShopInteractiveButton::ActivateVariationByPriority);
    // The shop manager may finish its start after this button, so the discount objects are
    // refreshed at that point.
    EventManager::Events.OnShopManagerInitialized.Add(this, &ShopInteractiveButton::EnableSpecialDiscountObjects);
    BreadcrumbManager::I->GetBreadcrumbSystem().OnLeafValueChanged.Add(
        this, &ShopInteractiveButton::ActivateVariationByPriority);
}

// Removes the same handlers that Initialize added; one added there needs its counterpart here. The
// breadcrumb manager is tested because it may already be gone when the button is deactivated.
void ShopInteractiveButton::OnDeactivated() {
    EventManager::Events.OnInternetAvailable.Remove(this, &ShopInteractiveButton::ActivateVariationByPriority);
    EventManager::Events.OnInternetUnavailable.Remove(this, &ShopInteractiveButton::ActivateVariationByPriority);
    EventManager::Events.OnShopManagerInitialized.Remove(this, &ShopInteractiveButton::EnableSpecialDiscountObjects);
    if (BreadcrumbManager::I) {
        BreadcrumbManager::I->GetBreadcrumbSystem().OnLeafValueChanged.Remove(
            this, &ShopInteractiveButton::ActivateVariationByPriority);
    }
    InteractiveButton::OnDeactivated();
}

// The first look that holds wins, so anything listed after DefaultChest is out of reach. With
// NoInternet, GoldenTools, DefaultChest in that order, an online player with a golden claim sees
// GoldenTools, and without the claim DefaultChest. Entries of another variation class are skipped,
// and if nothing holds, the current look stays.
void ShopInteractiveButton::ActivateVariationByPriority() {
    for (const auto& variation : variations) {
        const auto look = variation.As<ShopInteractiveButtonVariation>();
        if (look && VariationTypeAvailable(look->Type())) return ActivateVariation(variation);
    }
}

// The three claim checks need a connection themselves, so offline only NoInternet and DefaultChest
// can hold. None and unknown values are refused and can't be picked.
bool ShopInteractiveButton::VariationTypeAvailable(ShopInteractiveVariationType type) {
    switch (type) {
        case ShopInteractiveVariationType::NoInternet: return !GameManager::I->InternetIsOn();
        case ShopInteractiveVariationType::VipResources: return DailyVipResourcesAvailable();
        case ShopInteractiveVariationType::GoldenTools: return DailyGoldenToolsAvailable();
        case ShopInteractiveVariationType::DailyResources: return DailyResourcesAvailable();
        case ShopInteractiveVariationType::DefaultChest: return true;
        default: return false;
    }
}

void ShopInteractiveButton::EnableSpecialDiscountObjects() {
    for (const auto& object : specialDiscountObjects) object->SetActive(Shop::ShopManager::DiscountsEnabled());
}

void ShopInteractiveButton::OpenShop() {
    // A press before the shop manager is ready has no effect, not even the popup.
    if (!Shop::ShopManager::I->Initialized()) return;
    // Read before OpenScreen, so the branch below follows the state at the moment of the press.
    // OpenScreen runs in both cases.
    const bool online = GameManager::I->InternetIsOn();
    GameplayButton::OpenScreen();
    if (online) {
        GameUI::I->ShowIAPShop();
    } else {
        noInternetPopup->Show();
    }
}

}  // namespace UI::Elements

REGISTER_COMPONENT(ShopButtonClick);
REGISTER_COMPONENT(ShopButtonDisabler);
REGISTER_COMPONENT(CanShowShopTrigger);
REGISTER_COMPONENT(ShopCaller);

// A server time of 0 or less on load counts as unknown and blocks the gift.
bool DailyVipResourcesAvailable() {
    const GameSave& save = *SaveManager::I->Game();
    const GameManager& game = *GameManager::I;
    if (!game.InternetIsOn() || game.ServerEpochTimeOnLoad() <= 0 || !save.VipActivated()) return false;
    // Compares calendar days, not elapsed hours. A claim at second 86399 and a server time of
    // 86400 fall on different dates, so the gift is due again after one second; a claim at 0 still
    // blocks at 86399.
    return DateTime::FromUnixSeconds(save.VipDailyRewardEpoch()).Date() !=
           DateTime::FromUnixSeconds(game.CurrentServerTime()).Date();
}

namespace {

/// The daily bonus of the offline-resource manager has a resource, and the connection is on.
bool DailyBonusResourceReady() {
    return GameManager::I->InternetIsOn() && OfflineResourceManager::I &&
           OfflineResourceManager::I->CurrentDailyBonusResource().has_value();
}

}  // namespace

bool DailyGoldenToolsAvailable() {
    if (!DailyBonusResourceReady() || !GoldenTools::GoldenToolController::I) return false;
    const auto& tools = *GoldenTools::GoldenToolController::I;
    return tools.DailyClaimable() || tools.VipClaimable();
}

bool DailyResourcesAvailable() {
    if (!DailyBonusResourceReady()) return false;
    // Measured with server time, so changing the device clock doesn't bring the bonus forward.
    // With a cooldown of 3600, a difference of 3599 is not due and 3600 is.
    const int since = Saturate(GameManager::I->CurrentServerTime() - SaveManager::I->Game()->DailyBonusEpochTime());
    return since >= Remotes::Config().combinedOfflineRewardCooldownSecond;
}

void ShopButtonClick::Describe(Fields& fields) {
    fields("infoPopup", infoPopup);
    fields.Method("OnClicked", &ShopButtonClick::OnClicked);
}

// The connection is tested at the press, so the button needs no event handlers of its own.
void ShopButtonClick::OnClicked() {
    if (GameManager::I->InternetIsOn()) {
        GameUI::I->ShowIAPShop();
    } else {
        infoPopup->Show();
    }
}

void ShopButtonDisabler::Describe(Fields& fields) {
    fields("noConnectionIcon", noConnectionIcon);
    fields("backgroundImage", backgroundImage);
    fields("chestImage", chestImage);
    fields("enabledBG", enabledBG);
    fields("disabledBG", disabledBG);
    fields("enabledIcon", enabledIcon);
    fields("disabledIcon", disabledIcon);
}

void ShopButtonDisabler::OnStarted() {
    // Sets the look for the current connection, since the events fire only when it changes.
    SetStatus();
    EventManager::Events.OnInternetAvailable.Add(this, &ShopButtonDisabler::SetStatus);
    EventManager::Events.OnInternetUnavailable.Add(this, &ShopButtonDisabler::SetStatus);
}

void ShopButtonDisabler::Teardown() {
    // RemoveOwner drops the handlers registered for this component. Left in place, they would be
    // called on a component that is already torn down.
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
    Component::Teardown();
}

// Handles both events by reading the connection itself, so it can be called at any time and
// repeated calls give the same look.
void ShopButtonDisabler::SetStatus() {
    const bool online = GameManager::I->InternetIsOn();
    backgroundImage->SetSprite(online ? enabledBG : disabledBG);
    chestImage->SetSprite(online ? enabledIcon : disabledIcon);
    noConnectionIcon->SetActive(!online);
}

void CanShowShopTrigger::Describe(Fields& fields) {
    fields.Method("CanShowShop", &CanShowShopTrigger::CanShowShop);
}

void CanShowShopTrigger::CanShowShop() {
    GameSave& save = *SaveManager::I->Game();
    // Later triggers stop here, so the save isn't written again and the event isn't raised twice.
    if (save.CanShowShop()) return;
    save.SetCanShowShop(true);
    // Set and saved before the event, so a listener that reads the save already finds the shop
    // unlocked.
    save.Save(true);
    EventManager::Events.ShowShop.Raise();
}

void ShopCaller::Describe(Fields& fields) {
    fields.Method("OpenShopScreen", &ShopCaller::OpenShopScreen);
}

// Makes no connection test of its own, unlike ShopButtonClick, and requests the screen with the
// forced option.
void ShopCaller::OpenShopScreen() {
    GameUI::I->OpenScreen(GameScreenType::IAPShop, {.forced = true});
}
