#include "support/game/test_game.h"

#include <gtest/gtest.h>

#include "audio_input/music/music_system.h"
#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"

TestGame::~TestGame() {
    Quit();
    // The next game finds the content as shipped, and builds its own templates from it.
    Assets::Clear();
    Content::TakeBackAddedTexts();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged error: " << error;
}

void TestGame::AfterFrame() {
    // Until start-up ends the main saves may still be read afresh, so the mark is renewed each frame.
    if (_started) return;
    _started = GameStarted();
    if (!SaveManager::I || !SaveManager::I->Game()) return;
    std::vector<std::string>& seen = SaveManager::I->Game()->CutscenesPlayed();
    if (!CollectionExt::Contains(seen, MusicSystem::IntroCutsceneKey)) seen.emplace_back(MusicSystem::IntroCutsceneKey);
}
