/*
 * Shows the button of the limited offer with its time left, and opens the offer's popup by itself
 * when the offer manager asks for it. Initialize connects it to level-ups and purchases: a
 * level-up tries only the popup, while a purchase also refreshes the button, as Setup does. The
 * offer manager holds the rules and the time, and the game save keeps the epoch of the offer whose
 * popup was opened.
 */
#include "season_events/ui/season_event_limited_offer_button.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "season_events/manager/season_event_limited_offer_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/season_event_time_format.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"

namespace UI::Elements {

REGISTER_COMPONENT(SeasonEventLimitedOfferButton);

namespace {

Ref<SeasonEventManager> Manager() {
    return SeasonEventManager::I;
}

}  // namespace

void SeasonEventLimitedOfferButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("timerText", timerText);
    fields.Method("Button", &SeasonEventLimitedOfferButton::Button);
}

void SeasonEventLimitedOfferButton::Initialize() {
    // A repeated call adds no second pair of listeners; Teardown resets the flag, so a later
    // Initialize connects again.
    if (std::exchange(_listening, true)) return;
    EventManager::Events.OnSeasonLevelUp.Add(this, &SeasonEventLimitedOfferButton::TryShowPopUp);
    EventManager::Events.OnPurchaseMade.Add(this, &SeasonEventLimitedOfferButton::OnPurchaseMade);
}

void SeasonEventLimitedOfferButton::Teardown() {
    if (!std::exchange(_listening, false)) return;
    EventManager::Events.OnSeasonLevelUp.Remove(this, &SeasonEventLimitedOfferButton::TryShowPopUp);
    EventManager::Events.OnPurchaseMade.Remove(this, &SeasonEventLimitedOfferButton::OnPurchaseMade);
}

void SeasonEventLimitedOfferButton::Setup() {
    TryShowPopUp();
    OnUpdate();
}

void SeasonEventLimitedOfferButton::OnPurchaseMade() {
    TryShowPopUp();
    OnUpdate();
}

void SeasonEventLimitedOfferButton::TryShowPopUp() {
    const Ref<SeasonEventManager> manager = Manager();
    if (!manager || !manager->LimitedOfferManager().ShouldShowPopUp()) return;
    const auto gameplay = GameUI::I ? GameUI::I->GetGameplayScreen() : nullptr;
    // Returns before anything is saved, so a popup that can't open now, because the gameplay
    // screen is closed, is tried again at the next call.
    if (!gameplay || !gameplay->Opened()) return;
    GameSave& game = *SaveManager::I->Game();
    // The epoch is stored and saved before the popup opens, so the record is there even if the
    // game ends while the popup is up.
    game.SetSeasonEventLimitedOfferEpoch(manager->LimitedOfferManager().Epoch());
    game.Save(true);
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::SeasonEventLimitedOfferPopUp, PopUpOpenType::OnTop);
}

void SeasonEventLimitedOfferButton::OnUpdate() {
    const Ref<SeasonEventManager> manager = Manager();
    const bool shown = manager && manager->LimitedOfferManager().CanShowOffer();
    // `shown` is true only with a manager, which is why the time can be read from it below without
    // another test.
    GetObject()->SetActive(shown);
    if (shown) timerText->SetText(SeasonEventTimeFormat::Duration(manager->LimitedOfferManager().SecondsLeft()));
}

// A tap opens the popup whatever ShouldShowPopUp says, and leaves the stored epoch alone.
void SeasonEventLimitedOfferButton::Button() {
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::SeasonEventLimitedOfferPopUp, PopUpOpenType::OnTop);
}

}  // namespace UI::Elements
