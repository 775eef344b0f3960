#include "ui/screens/hud/gameplay_screen_buttons.h"

#include "engine/data/fields.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/new_ui_pop_up.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/gameplay_button.h"

REGISTER_COMPONENT(GameplayScreenButtons);

void GameplayScreenButtons::Describe(Fields& fields) {
    fields("gameplayButtons", gameplayButtons);
}

void GameplayScreenButtons::Initialize() {
    EventManager::Events.OnActivateLevelMap.Add(this, &GameplayScreenButtons::ShowLevelMapUnlocked);
    if (Qivra::TilePass::TilePassManager::I)
        Qivra::TilePass::TilePassManager::I->OnActive.Add(this, &GameplayScreenButtons::ShowTilePassUnlocked);
    EventManager::Events.ShowShop.Add(this, &GameplayScreenButtons::ShowShopUnlocked);
    EventManager::UI.OnActivateDailyActivityButton.Add(this, &GameplayScreenButtons::ShowDailyActivityUnlocked);
    EventManager::Events.OnActivateDailyPuzzle.Add(this, &GameplayScreenButtons::ShowDailyPuzzle);
}

Ref<GameplayButton> GameplayScreenButtons::GetButtonData(GameScreenType screenType) const {
    const auto found =
        std::ranges::find_if(gameplayButtons, [&](const auto& button) { return button->ScreenType() == screenType; });
    return found == gameplayButtons.end() ? nullptr : *found;
}

void GameplayScreenButtons::Announce(GameScreenType screenType) {
    const Ref<GameplayButton> button = GetButtonData(screenType);
    if (button) GameUI::I->StartRoutine(AnnounceOnHud(button));
}

Routine GameplayScreenButtons::AnnounceOnHud(Ref<GameplayButton> button) {
    // Only a press on the button closes the announcement, so it waits for the HUD: a site that also opens a screen of
    // its own (the orchard's calendar) would otherwise leave the announcement over a screen without that button.
    // Two features unlocked at once (Zori's lookout brings the map and the daily puzzle) are announced one after the
    // other, each over the HUD.
    const auto ready = [] {
        return GameUI::I->CurrentScreenIs(GameScreenType::Gameplay) &&
               !GameUI::I->popPopUpManager->Queued(PopUpType::NewUIPopUp);
    };
    co_yield Wait::Until(ready);
    if (!button) co_return;
    const auto setUp = [button](Ref<PopUp> popUp) {
        if (const auto announcement = popUp.As<NewUIPopUp>()) announcement->Setup(button);
    };
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::NewUIPopUp, PopUpManager::DEFAULT_DELAY, {this, setUp});
}
