/*
 * Leads out of a menu to the screen of play, or out of a challenge by way of a confirming pop-up.
 */
#include "ui/screens/play_screen.h"

#include "home/planet/home_planet.h"
#include "progression/challenges/confirm_pop_up.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

void ReturnToPlayScreen() {
    GameUI::I->OpenScreen(HomePlanet::Editing() ? GameScreenType::HomeEditor : GameScreenType::Gameplay);
}

void ConfirmLeavingChallenge() {
    const auto setUp = [](Ref<PopUp> popUp) {
        // Runs once the pop-up has loaded. Neither lambda captures anything, so no owner has to
        // outlive them.
        popUp.As<ConfirmPopUp>()->SetUp(Action<>::Unowned([] { GameUI::I->OpenScreen(GameScreenType::Challenges); }));
    };
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::ConfirmPopUp, PopUpManager::DEFAULT_DELAY,
                                                   PopUpManager::OnLoaded::Unowned(setUp));
}
