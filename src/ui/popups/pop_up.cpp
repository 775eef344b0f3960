/*
 * Opens and closes a popup and takes care of the header around it. Open records the header panels
 * and the current screen, then hides panels according to the popup's type. Close uses that record
 * to put them back, or has GameUI set up the header anew if the screen has changed, and then
 * informs the manager and deactivates the object. Initialize must come first, as it supplies the
 * manager that both use.
 */
#include "ui/popups/pop_up.h"

#include "engine/data/fields.h"
#include "engine/ui/canvas.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_panel.h"
#include "progression/prestige/character_panel.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/orientation/canvas_scaler_orientation_listener.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"

REGISTER_BASE_COMPONENT(PopUp);

namespace {

// Tells whether a screen must be spared the full header. Gameplay and the home editor count only
// during the home tutorial, every other screen always does. The home save is read only once the
// level is known to be a home; without a level the answer is no.
bool KeepsOwnHeader(GameScreenType type) {
    if (type != GameScreenType::Gameplay && type != GameScreenType::HomeEditor) return true;
    const Shared<LevelData> level = LevelManager::CurrentLevelData();
    return level && level->Type() == LevelType::Home && SaveManager::I->Home()->IsTutorial();
}

}  // namespace

void PopUp::Describe(Fields& fields) {
    fields("type", type);
    fields("canvas", canvas);
    fields.Inspect("opened", _opened);
    fields.Method("Close", &PopUp::Close);
}

void PopUp::Initialize(Ref<PopUpManager> popUpManager) {
    _popUpManager = popUpManager;
    canvasScalerOrientationListener = UI::OrientationSwitch::CanvasScalerOrientationListener::SetUpCanvasScaler(*this);
    canvasScalerOrientationListener->CheckOrientation();
}

void PopUp::Open(bool onTop, int orderInLayer) {
    // Opening twice would record the header while this popup has it hidden, and closing would then
    // keep it hidden. A popup that was skipped but left open does go through the whole opening
    // again.
    if (_opened && !_skip) return;
    _opened = true;
    _skip = false;
    SetActive(true);
    if (onTop) {
        _popUpManager->PopUpOpened(this);
    } else {
        // An order of 5 overrides the sorting with 5; zero or a negative order turns the override
        // off and sets 0.
        canvas->SetOverrideSorting(orderInLayer > 0);
        canvas->SetSortingOrder(std::max(orderInLayer, 0));
    }
    // Must precede the hiding, or the panels would be recorded as already gone.
    SaveHeaderState();
    HandleHeaderOnOpen();
    Analytics::AnalyticsTracker::TrackPopUpOpen(type);
    EventManager::UI.OnPopUpOpened.Raise();
}

void PopUp::Close() {
    if (!_opened) return;
    HandleHeaderOnClose();
    EventManager::UI.OnPopUpClosed.Raise();
    _popUpManager->PopUpClose(this);
    SetActive(false);
    // Cleared last, so event listeners and the manager still see the popup as opened while it
    // closes.
    _opened = false;
}

void PopUp::SaveHeaderState() {
    const GameUI& ui = *GameUI::I;
    // A panel that is still active but on its way out counts as hidden, so closing the popup does
    // not bring it back.
    _previousResourcePanelState = ui.resourcePanel->Active() && !ui.resourcePanel->Hiding();
    _previousResourcePanelMaxResourceCount = ui.resourcePanel->MaxResources();
    _previousTicketPanelState = ui.ticketPanel->Active() && !ui.ticketPanel->Hiding();
    _previousCharacterPanelState = ui.characterPanel->Active();
    _screenAtOpen = ui.CurrentScreen();
}

// Subclasses can override this, but closing goes by the type alone: an override has to suit the
// branch its type takes in HandleHeaderOnClose.
void PopUp::HandleHeaderOnOpen() {
    const GameUI& ui = *GameUI::I;
    switch (type) {
        case PopUpType::PrestigeCollectPopUp:
        case PopUpType::GrandPrizeChestBoostPopUp:
        // These types leave the header untouched.
        case PopUpType::TraderPopUp: return;
        case PopUpType::CollectPopUp:
            // Only the objective panel gives way here, and only if there is a gameplay screen.
            if (const auto screen = ui.GetGameplayScreen<GameplayScreen>()) screen->GetObjectivePanel()->Hide();
            return;
        case PopUpType::TicketOfferExt:
        // Both keep the ticket panel visible and hide just the other two.
        case PopUpType::ActivatePetPopUp: break;
        default: ui.ticketPanel->Hide(true);
    }
    ui.resourcePanel->Hide(true);
    ui.characterPanel->Hide(true);
}

void PopUp::HandleHeaderOnClose() {
    switch (type) {
        case PopUpType::CollectPopUp:
        case PopUpType::ConfirmPopUp:
        // These leave the header as it stands at closing; the recorded state goes unused.
        case PopUpType::GrandPrizeRewardPopUp: return;
        case PopUpType::WhatsNewPopUp:
        case PopUpType::SeasonEventEndedPopup:
        case PopUpType::SeasonEventStartingPopup:
        case PopUpType::TraderPopUp:
            // Over a screen with a header of its own, or over the HUD of the home tutorial, which keeps the counters
            // away, every panel would cover what that screen shows in its corners: the header goes back as it was,
            // or as a screen that opened beneath the popup sets it up.
            if (const Ref<GameScreen> screen = GameUI::I->CurrentScreen(); screen && KeepsOwnHeader(screen->Type())) {
                if (screen != _screenAtOpen) return GameUI::I->ShowHeaderFor(screen->Type(), true);
                break;
            }
            // Overwrites the record that the toggles below read, so all three panels appear
            // whatever was visible at the opening, and the resource panel gets its full count.
            _previousResourcePanelState = _previousTicketPanelState = _previousCharacterPanelState = true;
            _previousResourcePanelMaxResourceCount = ResourcePanel::MaxResourceCount;
            break;
        default:
            // A screen that opened beneath the popup, as the gameplay screen does when a start-up popup shows while
            // the level still loads, set the header up anew: the state kept at the opening is no longer its.
            if (const Ref<GameScreen> screen = GameUI::I->CurrentScreen(); screen && screen != _screenAtOpen) {
                GameUI::I->ShowHeaderFor(screen->Type(), true);
                return;
            }
            // With the same screen as at the opening, or none at all, the recorded state still
            // applies.
            break;
    }
    ToggleResourcePanel();
    ToggleTicketPanel();
    ToggleCharacterPanel();
}

void PopUp::ToggleResourcePanel() {
    if (_previousResourcePanelState) {
        // Passes the recorded limit back, so the panel returns with the maximum resource count it
        // had before.
        GameUI::I->resourcePanel->Show(true, _previousResourcePanelMaxResourceCount);
    } else {
        GameUI::I->resourcePanel->Hide(false);
    }
}

void PopUp::ToggleTicketPanel() {
    if (_previousTicketPanelState) {
        GameUI::I->ticketPanel->Show(true);
    } else {
        GameUI::I->ticketPanel->Hide(false);
    }
}

void PopUp::ToggleCharacterPanel() {
    if (_previousCharacterPanelState) {
        GameUI::I->characterPanel->Show(true, true);
    } else {
        GameUI::I->characterPanel->Hide(true);
    }
}
