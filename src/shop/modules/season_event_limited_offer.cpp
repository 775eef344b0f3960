/*
 * Keeps this module out of the shop, since Initialize and Refresh both just disable it, and leaves
 * one action, OpenButton, which asks the popup manager for the season event's offer popup on top.
 */
#include "shop/modules/season_event_limited_offer.h"

#include "engine/data/fields.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace UI::Screens::ShopScreen::Modules {

REGISTER_COMPONENT(SeasonEventLimitedOfferModule);

void SeasonEventLimitedOfferModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields.Method("OpenButton", &SeasonEventLimitedOfferModule::OpenButton);
}

void SeasonEventLimitedOfferModule::Initialize() {
    DisableModule();
}

void SeasonEventLimitedOfferModule::OpenButton() {
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::SeasonEventLimitedOfferPopUp, PopUpOpenType::OnTop);
}

}  // namespace UI::Screens::ShopScreen::Modules
