#include "ui/screens/play_screen.h"

#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

void ReturnToPlayScreen() {
    // TODO(home): open HomeEditor instead while the level's home planet is in an edit mode.
    GameUI::I->OpenScreen(GameScreenType::Gameplay);
}

void ConfirmLeavingChallenge() {
    // TODO(progression): once it has loaded, set the popup up so that confirming opens the Challenges screen.
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::ConfirmPopUp);
}
