// The season event's pieces of the HUD.

#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/ui/season_event_button.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"

void GameplayScreen::TryOpenSeasonEventPopups() {
    const Shared<SeasonEventSave>& save = SaveManager::I->GetSeasonEventSave();
    if (!save || !SeasonEventButton::IsButtonEnabled()) return;
    PopUpManager& popups = *_gameUI->popPopUpManager;
    switch (GameManager::I->seasonEventManager->EventStatus()) {
        case SeasonEventStatusType::Postevent:
            // TODO(season_events): set the ended popup up with its button to the event screen shown.
            if (!save->EventEndedPopupShown()) popups.AddPopUpToSequence(PopUpType::SeasonEventEndedPopup);
            break;
        case SeasonEventStatusType::Active:
            if (!save->EventStartedPopupShown()) popups.AddPopUpToSequence(PopUpType::SeasonEventStartingPopup);
            break;
        case SeasonEventStatusType::Preevent:
            if (!save->EventStartingPopupShown()) popups.AddPopUpToSequence(PopUpType::SeasonEventStartingPopup);
            break;
        case SeasonEventStatusType::Disabled: break;
    }
}
