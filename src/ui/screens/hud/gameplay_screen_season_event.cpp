// The season event's pieces of the HUD.

#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_player_modifier.h"
#include "season_events/popups/season_event_info_popups.h"
#include "season_events/ui/season_event_button.h"
#include "season_events/ui/season_event_limited_offer_button.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"

// Queues at most one pop-up per call, chosen by the event's status. The shown flags are only read
// here, so this method alone does not stop a later call from queuing the same pop-up.
void GameplayScreen::TryOpenSeasonEventPopups() {
    const Shared<SeasonEventSave>& save = SaveManager::I->GetSeasonEventSave();
    if (!save || !SeasonEventButton::IsButtonEnabled()) return;
    PopUpManager& popups = *_gameUI->popPopUpManager;
    switch (SeasonEventManager::I->EventStatus()) {
        case SeasonEventStatusType::Postevent:
            if (!save->EventEndedPopupShown()) {
                popups.AddPopUpToSequence(
                    PopUpType::SeasonEventEndedPopup, PopUpManager::DEFAULT_DELAY,
                    {this, [](Ref<PopUp> popUp) { popUp.As<SeasonEventEndedPopup>()->Setup(true); }});
            }
            break;
        case SeasonEventStatusType::Active:
            // Active and Preevent queue the same pop-up type but check separate flags, so a player
            // who saw it before the event can get it once more when the event is running.
            if (!save->EventStartedPopupShown()) popups.AddPopUpToSequence(PopUpType::SeasonEventStartingPopup);
            break;
        case SeasonEventStatusType::Preevent:
            if (!save->EventStartingPopupShown()) popups.AddPopUpToSequence(PopUpType::SeasonEventStartingPopup);
            break;
        case SeasonEventStatusType::Disabled: break;
    }
}

void GameplayScreen::InitializeSeasonEventWidgets() {
    if (seasonEventButton) seasonEventButton->Initialize();
    if (seasonEventLimitedOfferButton) seasonEventLimitedOfferButton->Initialize();
    auto& events = EventManager::Events;
    // After the modifier, which listens from the manager's start-up, has put the buff on.
    events.OnSeasonEventBuffStart.Add(this, &GameplayScreen::ShowSeasonEventBuff);
    // Takes the card down when the buff ends; the timer routine below does not do so.
    events.OnSeasonEventBuffFinished.Add(this, &GameplayScreen::HideSeasonEventBuff);
}

void GameplayScreen::SetupSeasonEventWidgets() {
    if (seasonEventButton) seasonEventButton->Setup();
    if (seasonEventLimitedOfferButton) seasonEventLimitedOfferButton->Setup();
    const Ref<SeasonEventManager> manager = SeasonEventManager::I;
    // Reads the modifier directly because a buff may already be running when the widgets are set
    // up, and its start event would then not come again.
    if (manager && manager->PlayerModifier().Running()) {
        ShowSeasonEventBuff();
    } else {
        HideSeasonEventBuff();
    }
    _seasonEventTimerProcess.Run(TickSeasonEventWidgets());
}

void GameplayScreen::ShowSeasonEventBuff() {
    const Ref<SeasonEventManager> manager = SeasonEventManager::I;
    // Checks the modifier again even when called from the start event, so a call made before the
    // modifier runs leaves the card unchanged. This is why the order of the listeners matters.
    if (!seasonEventModifierCard || !manager || !manager->PlayerModifier().Running()) return;
    seasonEventModifierCard->SetActive();
    seasonEventModifierCard->SetTimer(manager->PlayerModifier().TimerValue());
}

void GameplayScreen::HideSeasonEventBuff() {
    if (seasonEventModifierCard) seasonEventModifierCard->SetInactive();
}

// Never finishes by itself, so it runs under _seasonEventTimerProcess, through which it can be
// stopped.
Routine GameplayScreen::TickSeasonEventWidgets() {
    while (true) {
        // Fetched anew on each pass, so the loop carries on when the manager is absent and picks
        // it up once it exists.
        const Ref<SeasonEventManager> manager = SeasonEventManager::I;
        if (seasonEventModifierCard && manager && manager->PlayerModifier().Running()) {
            seasonEventModifierCard->SetTimer(manager->PlayerModifier().TimerValue());
        }
        // Updated on each pass, whether or not a buff is running.
        if (seasonEventLimitedOfferButton) seasonEventLimitedOfferButton->OnUpdate();
        // Unscaled time keeps the countdowns moving while game time is slowed or stopped. Waiting
        // after the update means the first pass refreshes the timers without a second's delay.
        co_yield Wait::UnscaledSeconds(1);
    }
}
