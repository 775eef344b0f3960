#include "shell/game/loading_scene.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "shell/game/device_info.h"
#include "shell/game/game_manager.h"

REGISTER_COMPONENT(LoadingScene);

void LoadingScene::Describe(Fields& fields) {
    fields("versionText", versionText);
}

void LoadingScene::OnStarted() {
    // Every quality tier draws without multisampling (`GameManager::ApplyQualityTier`), and so do the frames before
    // the settings are applied: the engine's default would draw them into a multisampled target of their own.
    Quality::Current().antiAliasing = 0;
    versionText->SetText(DeviceInfo::GameVersionInfo());
    StartRoutine(LoadSequence());
}

Routine LoadingScene::LoadSequence() {
    // A load that succeeds takes this scene's place, and this routine ends with it.
    const Shared<SceneLoad> load = Scenes::Load(GameManager::GAME_SCENE, Scenes::Mode::Single);
    co_yield load->Completion();
    if (load->Failed()) Log::Error("Failed to load scene {}", GameManager::GAME_SCENE);
}
