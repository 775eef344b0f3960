#include "audio_input/controls/controls_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"

#include "online/remote/remote_storage_manager.h"
#include "shell/game/loading_scene.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "shell/publisher/resource_ad_manager.h"
#include "ui/core/game_ui.h"
#include "ui/screens/loading/loading_screen.h"

void GameManager::ChangeLevel(const std::string& levelKey, int spawnPointIndex, float delay) {
    if (_currentGameState == GameState::LevelComplete) return;
    _changeLevelProcess.Run(ChangeLevelSequence(levelKey, spawnPointIndex, delay));
}

Routine GameManager::ChangeLevelSequence(std::string levelKey, int spawnPointIndex, float delay) {
    EventManager::Events.ChangeLevelSequenceStarted.Raise();
    ControlsManager::I->Toggle(false);
    if (delay > 0) co_yield Wait::Seconds(delay);

    SaveManager::I->Game()->SetLevel(levelKey);
    LevelManager::SpawnPointIndex = spawnPointIndex;
    EventManager::Events.ChangeLevelSequenceFinished.Raise();
    // The scene is on its way out before the interstitial: one that closes at once, with no advertisement to show,
    // must not open the no-ads offer over the fading scene, which would take it away unanswered.
    RestartScene();
    Remotes::ShowInterstitial(AdConfig::AD_INTERSTITIAL_TRAVEL, NoAdsOffer());
}

void GameManager::RestartScene() {
    if (_restarting) return;
    if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
    SaveManager::I->CheckSave();
    if (_resourceAdManager) _resourceAdManager->Clear();
    _restarting = true;
    _restartSceneProcess.Run(RestartSceneSequence());
}

Routine GameManager::RestartSceneSequence() {
    if (const Ref<LoadingScreen> loadingScreen = GameUI::I ? GameUI::I->loadingScreen : nullptr) {
        co_yield loadingScreen->SetBackground();
        co_yield loadingScreen->FadeOutOfGameSequence();
    }

    // The next scene reads the files, and a write that was already running has left the latest changes out.
    while (SaveManager::I->Saving()) co_yield Wait::NextFrame();
    SaveManager::I->Flush();

    const Shared<SceneLoad> load = Scenes::Load(GAME_SCENE, Scenes::Mode::Single);
    // The level that the new game scene starts on is read from the scene pack a few frames on; what of that read is
    // plain data is done beside the old scene's teardown.
    Scenes::PrepareAhead(LevelManager::SceneToStartOn());
    co_yield load->Completion();
    if (load->Failed()) Log::Error("Failed to load scene {}", GAME_SCENE);
}

void GameManager::ReloadGame() {
    if (Scenes::Active()->Address() != LoadingScene::ADDRESS) RestartScene();
}
