/*
 * Runs the timed construction of a tile's content, from the ropes and label shown over the tile to
 * the finished item. The end time is the state that the methods share: it is written to the tile
 * and to its save record together, and callbacks of late loads test it before they place anything.
 * UnderConstructionStart requests the visuals and starts one routine that watches the server
 * clock. When the time is up, that routine calls UnderConstructionComplete, which first resets the
 * construction and then spawns the content. UnderConstructionReset by itself ends a construction
 * without spawning anything.
 */
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tiles/home_ground_tile_ui.h"
#include "home/tiles/under_construction_ui.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/pools/trash_manager.h"
#include "ui/core/game_ui.h"

namespace {

constexpr char ROPES_TEMPLATE[] = "UnderConstructionRopes";
constexpr char LABEL_TEMPLATE[] = "UnderConstructionUI";
constexpr float STEP = 1;  ///< Seconds of game time between two looks at the clock.

}  // namespace

void HomeGroundTile::SetUnderConstructionValues(int duration, std::int64_t endTime) {
    _underConstructionDuration = duration;
    _underConstructionEndTime = endTime;
    const Shared<LevelSave::CustomTileSaveData> record = Record();
    record->underConstructionDuration = duration;
    record->underConstructionEndTime = endTime;
    SaveManager::I->CurrentLevel()->Save(true);
}

// Values below 1 are states, not lengths, so they are stored unchanged as the end time. With a
// server time of 1000000, a duration of 1800 ends at 1001800, while -1 stays -1.
void HomeGroundTile::SetUnderConstructionValues(int duration) {
    SetUnderConstructionValues(duration, duration < 1 ? duration : duration + GameManager::I->ServerEpochTime());
}

int HomeGroundTile::GetBuildTimeDuration() const {
    if (const Asset<HomeItemData> item = GetCurrentHomeItemData()) return item->BuildDuration();
    return -1;
}

// May be called again while a construction runs: ropes or a label that already stand are kept, and
// the running flag prevents a second routine.
void HomeGroundTile::UnderConstructionStart() {
    HideUI();
    if (!_constructionRopes) {
        AssetManager::LoadTemplate<SceneObject>(
            ROPES_TEMPLATE,
            {this,
             [this](Template<SceneObject> original) {
                 // Checked again on arrival, because the construction may have ended during the
                 // load, or an earlier request may have placed the ropes first.
                 if (!original || _constructionRopes || !UnderConstruction()) return;
                 _constructionRopes = Instantiate(Ref<SceneObject>(original), Content());
                 _constructionRopes->GetTransform()->SetLocalPosition(Vec3::ZERO);
                 _constructionRopes->GetTransform()->SetLocalRotation(Quat::IDENTITY);
             }},
            true);
    }
    AssetManager::LoadTemplate<UnderConstructionUI>(LABEL_TEMPLATE, {this, &HomeGroundTile::SpawnConstructionLabel},
                                                    true);
    if (!_constructionRunning) {
        // Raised before the routine starts, so that a routine finishing in its first step would
        // not have its cleared flag overwritten.
        _constructionRunning = true;
        _constructionSequence = StartRoutine(UnderConstructionSequence());
    }
}

void HomeGroundTile::SpawnConstructionLabel(Template<UnderConstructionUI> original) {
    // A label that arrives after the construction ended, or when one stands already, is not placed.
    if (!original || _constructionLabel || !UnderConstruction()) return;
    _constructionLabel = PoolManager::Spawn(Ref<UnderConstructionUI>(original), 1, 1, 0, true);
    _constructionLabel->Initialize(original, this);
    _constructionLabel->Setup(billboard);
    _constructionLabel->UpdateSkip(false);
    ToggleConstructionLabel();
}

/// Shown outside the edit modes, and in them only over the selected tile.
void HomeGroundTile::ToggleConstructionLabel() {
    if (!_constructionLabel) return;
    if (_editMode == HomePlanet::EditModeType::None || _selected) {
        _constructionLabel->Show();
    } else {
        _constructionLabel->Hide();
    }
}

Routine HomeGroundTile::UnderConstructionSequence() {
    const Ref<GameManager> game = GameManager::I;
    bool offline = false;
    while (_underConstructionEndTime != 0) {
        // Without a connection neither the countdown display nor the completion advances. The end
        // time itself stays put, so time spent offline still counts once the connection returns.
        if (!game->InternetIsOn()) {
            offline = true;
            if (_constructionLabel) _constructionLabel->ShowNoConnection();
            co_yield Wait::Seconds(STEP);
            continue;
        }
        // The skip that the connection took away comes back with it.
        if (std::exchange(offline, false) && _constructionLabel) _constructionLabel->UpdateSkip(true);
        if (_underConstructionEndTime < 0) {
            // Nothing that takes time stands on the tile any more: there is nothing to wait for.
            if (GetBuildTimeDuration() < 1) break;
            SetUnderConstructionValues(GetBuildTimeDuration());
            continue;
        }
        const int left = Saturate(_underConstructionEndTime - game->ServerEpochTime());
        if (left >= 1) {
            const float duration = static_cast<float>(std::max(1, _underConstructionDuration));
            // Progress is the elapsed share: with 900 of 3600 seconds left it is 1 - 900 / 3600 =
            // 0.75. The lower bound of 1 on the duration avoids a division by zero.
            if (_constructionLabel) _constructionLabel->UpdateProgress(left, 1 - static_cast<float>(left) / duration);
            co_yield Wait::Seconds(STEP);
            continue;
        }
        co_yield Wait::Until([game] { return game->CurrentGameState() == GameState::Gameplay; });
        // Cleared here because UnderConstructionComplete returns early, leaving the flag alone, if
        // the end time is already 0.
        _constructionRunning = false;
        UnderConstructionComplete();
        co_return;
    }
    _constructionRunning = false;
    if (_underConstructionEndTime != 0) UnderConstructionReset();
}

// Restarting the routine makes it read the lowered end time at once instead of sitting out the
// rest of its current wait.
void HomeGroundTile::UnderConstructionSkip() {
    if (_constructionRunning) {
        _constructionSequence.Stop();
        _constructionSequence = StartRoutine(UnderConstructionSequence());
    }
    PlayEffects(underConstructionSkipEffects);
}

void HomeGroundTile::UnderConstructionComplete() {
    // A late call, once the construction has ended, would place the content and pay its prestige a second time.
    if (_underConstructionEndTime == 0) return;
    // Sets the end time to 0 before anything spawns, so a repeated call stops at the check above.
    // The content flags survive the reset and decide below what to place.
    UnderConstructionReset();
    if (_selected) {
        ValidateUI({this, [this] { ShowBuiltButtons(); }});
    }
    if (_decorationAdded && !_currentDecorations.empty()) {
        // Copied before spawning, so the prestige and the event refer to the same item even if the
        // collection changes.
        const Asset<HomeDecorationData> data = _currentDecorations.begin()->first;
        SpawnDecoration(data, std::nullopt, {}, false);
        AddPrestige(data->PrestigeAmount());
        if (_homeLevel) _homeLevel->OnHomeItemBuild.Raise(data);
    }
    if (_resourceAdded && _currentResourceData) {
        const Asset<HomeResourceData> data = _currentResourceData;
        SpawnResource(data, 0, 0, false);
        AddPrestige(data->PrestigeAmount());
        if (_homeLevel) _homeLevel->OnHomeItemBuild.Raise(data);
    }
    if (_slaveAdded && _currentSlaveData) {
        const Asset<HomeSlaveData> data = _currentSlaveData;
        SpawnSlave(data, false, {this, [this] { UpdateSlaveSelectionEffects(); }});
        AddPrestige(data->PrestigeAmount());
        if (_homeLevel) _homeLevel->OnHomeItemBuild.Raise(data);
    }
    if (_refineryAdded && _currentRefineryData) {
        const Asset<HomeRefineryData> data = _currentRefineryData;
        // Its upgrade tab waits until the refinery stands.
        SpawnRefinery(data, false, {this, [this] {
                                        // The selection may have changed while the refinery was
                                        // loading.
                                        if (!_selected) return;
                                        if (const Ref<HomeEditorScreen> screen = EditorScreen())
                                            screen->OpenTab(HomeEditorTabType::RefineryUpgrade, {.animate = true}, {});
                                    }});
        AddPrestige(data->PrestigeAmount());
        if (_homeLevel) _homeLevel->OnHomeItemBuild.Raise(data);
        // Skips the general tab opening below, which would compete with the upgrade tab opened by
        // the callback.
        return;
    }
    if (_selected) {
        if (const Ref<HomeEditorScreen> screen = EditorScreen())
            screen->OpenTab(GetEditorTabType(), {.animate = true}, {});
    }
}

void HomeGroundTile::UnderConstructionReset() {
    SetUnderConstructionValues(0);
    if (_constructionLabel) _constructionLabel->Remove();
    _constructionLabel = nullptr;
    _constructionSequence.Stop();
    _constructionRunning = false;
    if (_constructionRopes) TrashManager::Trash(_constructionRopes, true);
    // Cleared so that the next construction can place its own ropes.
    _constructionRopes = nullptr;
}
