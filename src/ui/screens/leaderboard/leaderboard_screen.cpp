/*
 * Binds the leaderboard's fields and exposes one exit under two method names, Exit and
 * CloseButton, so bindings to either name end in the same code.
 */
#include "ui/screens/leaderboard/leaderboard_screen.h"

#include "engine/data/fields.h"
#include "engine/ui/text/text.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(LeaderboardScreen);

void LeaderboardScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("titleText", titleText);
    fields("leaderboardGroupType", leaderboardGroupType);
    fields("leaderboardType", leaderboardType);
    fields.Method("Exit", &LeaderboardScreen::Exit);
    fields.Method("CloseButton", &LeaderboardScreen::Exit);
}

void LeaderboardScreen::Exit() {
    // A press that arrives when the screen isn't open is ignored.
    if (Opened()) _gameUI->OpenScreen(GameScreenType::Gameplay);
}
