/*
 * Drives the cover that hides the game while a scene starts or restarts. OnCreated puts it up at
 * full alpha and starts a routine that moves the bar towards the progress set from outside.
 * FadeIntoGameSequence then dissolves the cover and lets touches through, and
 * FadeOutOfGameSequence brings it back. The background picture is kept in a file-level cache, so
 * the next instance of the screen starts with whatever the last one loaded.
 */
#include "ui/screens/loading/loading_screen.h"

#include "audio_input/music/music_system.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/device_info.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/level_repository.h"
#include "ui/transitions/transitions.h"
#include "ui/world/hud_clearance.h"

REGISTER_COMPONENT(LoadingScreen);

namespace {

// An empty bar needs at least 1 / 1.1, about 0.91 seconds, to fill, however quickly the progress
// reaches 1.
constexpr float FILL_SPEED = 1.1f;  ///< Bars a second.
constexpr float BAR_FADE_DURATION = 0.5f;
constexpr float MUSIC_INTRO = 2.4f;
constexpr float MUSIC_OUTRO = 0.6f;

/// Outlives the scene, so that a restart shows one picture throughout.
Asset<Sprite> cachedBackgroundSprite;

// Null means that the level is not one of the planet's connected dungeons, or that there is no
// planet data; the caller then falls back to the planet's own picture.
Asset<LevelPlanetData> GetDungeonData(const Asset<LevelPlanetData>& planetData, const std::string& levelId) {
    if (!planetData) return nullptr;
    for (const Asset<LevelPlanetData>& dungeon : planetData->connectedDungeon) {
        if (dungeon->Id() == levelId) return dungeon;
    }
    return nullptr;
}

Routine Fade(Ref<CanvasGroup> group, float duration, float from, float to) {
    return TransitionCanvasGroupAlpha(group, duration, from, to).GetTransition(true);
}

}  // namespace

void LoadingScreen::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("loadingBar", loadingBar);
    fields("loadingBarGroup", loadingBarGroup);
    fields("background", background);
    fields("night", night);
    fields("versionText", versionText);
    fields("fadeInDuration", fadeInDuration);
    fields("fadeOutDuration", fadeOutDuration);
    fields("defaultBackgroundReference", defaultBackgroundReference);
    fields.Inspect("fill", _fill);
    fields.Inspect("loadingComplete", _loadingComplete);
}

void LoadingScreen::OnCreated() {
    canvasGroup->SetBlocksRaycasts(true);
    canvasGroup->SetAlpha(1);
    versionText->SetText(DeviceInfo::GameVersionInfo());
    _loadingBarAnimationRoutine = StartRoutine(AnimateBar());
    // Only the first screen to be created takes the picture set in its scene; later ones show the
    // cached picture instead.
    if (!cachedBackgroundSprite) cachedBackgroundSprite = background->GetSprite();
    background->SetSprite(cachedBackgroundSprite);
}

void LoadingScreen::OnFrame() {
    // The labels that wait under it are woken as it starts to dissolve; this catches any other way of its leaving.
    if (HudClearance::AnyUnseen() && !HidesGame()) HudClearance::WakeUnseen();
}

void LoadingScreen::OnDeactivated() {
    HudClearance::WakeUnseen();
}

bool LoadingScreen::IsBlocking() const {
    return canvasGroup->BlocksRaycasts();
}

bool LoadingScreen::HidesGame() const {
    // This test stands before the cached answer, so that the screen stops hiding the game at once,
    // even if an earlier call in the same frame stored true.
    if (_loadingComplete || !ActiveAndEnabled()) return false;
    // Every label beneath asks in every frame.
    if (_hidesAt != Time::Frame()) {
        _hidesAt = Time::Frame();
        const Ref<Canvas> canvas = GetComponent<Canvas>();
        _hides = canvas && canvas->Enabled() && night->ActiveAndEnabled() && night->GetColor().a >= 1 &&
                 CanvasGroup::AlphaOf(*night) >= 1;
    }
    return _hides;
}

void LoadingScreen::SetFill(float fill) {
    _fill = fill;
    loadingBar->SetFillAmount(fill);
}

Routine LoadingScreen::AnimateBar() {
    SetFill(0);
    while (_fill < 1) {
        co_yield Wait::NextFrame();
        // The target is capped at 1, so a progress above 1 still ends the loop with a full bar.
        // MoveTowards doesn't overshoot: with a fill of 0.5, a progress of 0.51 and a step of
        // 0.018, the fill becomes 0.51 and waits there for more progress.
        SetFill(Math::MoveTowards(_fill, std::min(_progress, 1.0f), FILL_SPEED * Time::UnscaledDelta()));
    }
}

Routine LoadingScreen::FadeIntoGameSequence() {
    if (MusicSystem::I) MusicSystem::I->MusicFadeIn(MUSIC_INTRO);
    canvasGroup->SetAlpha(1);
    co_yield Fade(loadingBarGroup, BAR_FADE_DURATION, 1, 0);
    // Set ahead of the wake, because HidesGame has to answer false by the time the labels are
    // woken.
    _loadingComplete = true;
    // Before the late pass of this frame, so that the labels beneath are measured as the game shows again.
    HudClearance::WakeUnseen();
    co_yield Fade(canvasGroup, fadeInDuration, 1, 0);
    canvasGroup->SetBlocksRaycasts(false);
}

Routine LoadingScreen::FadeOutOfGameSequence() {
    _loadingComplete = false;
    SoundManager::I->BossFight(false);
    if (MusicSystem::I) MusicSystem::I->EndMusic(MUSIC_OUTRO, 0);
    // The bar's routine is started only in OnCreated, so after this the bar stays empty for the
    // rest of this instance's life.
    _loadingBarAnimationRoutine.Stop();
    _progress = 0;
    SetFill(0);
    co_yield Fade(canvasGroup, fadeOutDuration, 0, 1);
    canvasGroup->SetBlocksRaycasts(true);
}

Routine LoadingScreen::SetPlanetBackground() {
    const auto level =
        AssetManager::Repositories().levelRepository->GetWithSaveId(SaveManager::I->Game()->CurrentLevelSaveId());
    if (!level) return SetBackground();
    const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLevelPlanetData(level->id);
    return LoadBackground(GetBackgroundReference(planet, GetDungeonData(planet, level->id)));
}

// The dungeon's picture wins over the planet's, and the default serves when neither has one.
AssetReference LoadingScreen::GetBackgroundReference(const Asset<LevelPlanetData>& planetData,
                                                     const Asset<LevelPlanetData>& dungeonData) const {
    for (const Asset<LevelPlanetData>& data : {dungeonData, planetData}) {
        if (data && data->loadingBackgroundReference) return data->loadingBackgroundReference;
    }
    return defaultBackgroundReference;
}

Routine LoadingScreen::LoadBackground(AssetReference reference) {
    // An empty reference leaves the present picture in place.
    if (!reference) co_return;
    // The optional tells "not answered yet" from "answered with null", which is how a failed load
    // arrives. The box is shared with the callback, so the callback never writes into a routine
    // that has already been destroyed.
    const auto arrived = std::make_shared<std::optional<Asset<Sprite>>>();
    AssetManager::LoadAsset<Sprite>(reference, {this, [arrived](Asset<Sprite> sprite) { *arrived = sprite; }}, false);
    co_yield Wait::Until([&] { return arrived->has_value(); });

    if (!**arrived) {
        Log::Error("Failed to load the loading background {}", reference.address);
        co_return;
    }
    // A failed load returns before this, so the cache keeps the last good picture.
    cachedBackgroundSprite = **arrived;
    background->SetSprite(cachedBackgroundSprite);
}
