#include "support/game/test_game.h"

#include <gtest/gtest.h>

TestGame::~TestGame() {
    Quit();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged error: " << error;
}
