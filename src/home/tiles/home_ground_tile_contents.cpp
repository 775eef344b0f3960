/*
 * Builds, changes and removes what stands on a home ground tile: its data, its decorations and one
 * extra object, with the rotation they share under Content(). Choices go to the tile's record or
 * the home save, and the level is then saved. Models arrive through load callbacks, which check
 * the tile's present state before they place something. A decoration passes from AddDecoration
 * through SpawnDecoration to PlaceDecoration, while UpdateDecorations swaps placed ones for
 * another level or variant. _decorationAdded gates this path: while it is down, late loads are
 * dropped.
 */
#include <cmath>
#include <limits>

#include "audio_input/sound/sound_manager.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "home/items/ground_tile_data.h"
#include "home/items/home_decoration.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tiles/home_ground_tile_ui.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/publisher/remote_faults.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/rewards/particle_settings.h"

namespace {

// Caps the particles, not the prestige: an amount of 25 is added in full but shows 10 particles.
constexpr int MAX_PRESTIGE_PARTICLES = 10;
constexpr float PRESTIGE_PARTICLE_SPACING = 0.015f;
constexpr float DEFAULT_REFUND = 0.75f;

}  // namespace

// Queries

Asset<HomeItemData> HomeGroundTile::GetCurrentHomeItemData() const {
    // The flag and its data must both be present for an item to count, and a decoration comes
    // before a resource, a slave or a refinery. An empty handle means that the tile carries no
    // item; the two queries below then fall back to the tile's own data.
    if (_decorationAdded && !_currentDecorations.empty()) return _currentDecorations.begin()->first;
    if (_resourceAdded && _currentResourceData) return _currentResourceData;
    if (_slaveAdded && _currentSlaveData) return _currentSlaveData;
    if (_refineryAdded && _currentRefineryData) return _currentRefineryData;
    return {};
}

// The item's name, else the tile data's name, else an empty string. The home save remembers the
// stage and the extra content index under this key, so placing or removing an item changes which
// memory is used.
std::string HomeGroundTile::GetCurrentContentKey() const {
    if (const Asset<HomeItemData> item = GetCurrentHomeItemData()) return item->Name();
    return _data ? _data->Name() : std::string{};
}

std::span<const ExtraContent> HomeGroundTile::GetCurrentExtraContents() const {
    if (const Asset<HomeItemData> item = GetCurrentHomeItemData()) return item->GroundTileContent();
    return _data ? _data->GroundTileContent() : std::span<const ExtraContent>{};
}

// The order of the checks decides the tab: a tile that is not built gives Build even if it is a
// Pentagon, and construction hides the category tabs until it ends.
HomeEditorTabType HomeGroundTile::GetEditorTabType() const {
    if (_state != StateType::Built) return HomeEditorTabType::Build;
    if (Type() == GroundTileType::Pentagon) return HomeEditorTabType::Main;
    if (UnderConstruction()) return HomeEditorTabType::UnderConstruction;
    // A tile with no data is treated as one with no category, so both open the Category tab.
    switch (_data ? _data->Category() : HomeEditorCategory::None) {
        case HomeEditorCategory::None: return HomeEditorTabType::Category;
        case HomeEditorCategory::Decoration:
            return _decorationAdded ? HomeEditorTabType::DecorationUpgrade : HomeEditorTabType::DecorationAdd;
        case HomeEditorCategory::Resource:
            return ResourceAdded() ? HomeEditorTabType::ResourceUpgrade : HomeEditorTabType::ResourceAdd;
        case HomeEditorCategory::Slave:
            return SlaveAdded() ? HomeEditorTabType::SlaveUpgrade : HomeEditorTabType::SlaveAdd;
        case HomeEditorCategory::Refinery:
            return RefineryAdded() ? HomeEditorTabType::RefineryUpgrade : HomeEditorTabType::RefineryAdd;
    }
    return HomeEditorTabType::Main;
}

// Both ends are valid shares, so 0 and 1 are returned as they are, while 1.2 or -0.1 gives 0.75. A
// NaN fails both comparisons and gets the default too.
float HomeGroundTile::TileDestroyRefundMultiplier() {
    const float refund = Remotes::Config().homeTileRefund;
    if (refund >= 0 && refund <= 1) return refund;
    // Once for each bad value in a run of the game, apart from the fetch's record under the bare key, which every fetch
    // of a number clears.
    if (ProcessWide<RemoteFaults>().IsNew("home/homeTileRefund", ToText(refund), true))
        Log::Warning("The remote homeTileRefund {} is not a share from 0 to 1; {} is used", refund, DEFAULT_REFUND);
    return DEFAULT_REFUND;
}

// Building

void HomeGroundTile::BuildTile(Asset<GroundTileData> data, int stage) {
    // Read before SetData, because the callback sets _state to Built and a fresh build could then
    // no longer be told from a replacement.
    const bool overriding = _state == StateType::Built;
    SetData(data, false,
            {this, [this, data, stage, overriding] {
                 _state = StateType::Built;
                 SetState(StateType::Built, true);
                 if (!overriding) {
                     if (SoundManager::I) SoundManager::I->PlaceTile();
                     const int remembered = SaveManager::I->Home()->GetTileContent(GetCurrentContentKey())->stage;
                     // A negative stage asks for the one the home save remembers for this content:
                     // with 3 remembered, -1 gives 3 and 2 gives 2.
                     SetStage(stage >= 0 ? stage : remembered, false);
                     if (!SaveManager::I->Home()->IsTutorial()) {
                         UpdateNeighbourStates();
                         BuildAnimation();
                         PlayEffects(tileBuildEffects);
                         ValidateUI({this, [this] {
                                         _ui->ToggleDestroyButton(true, false);
                                         if (!GetCurrentExtraContents().empty()) _ui->ToggleExtraButtons(true, false);
                                         if (HasMultipleVariants() && !UnderConstruction())
                                             _ui->ToggleVariantButtons(true, false);
                                         _ui->ToggleContentButtons(true, false);
                                         _ui->ToggleExtrusionButtons(true, false);
                                     }});
                         if (data) AddPrestige(data->PrestigeAmount());
                     }
                     // During the tutorial its own steps unlock the neighbours, and its tiles pay no prestige.
                     GameManager::InterstitialTime("ad_interstitial_home_build_tile");
                 } else {
                     UpdateOutline(true);
                     if (data && data->Category() != HomeEditorCategory::None) AddPrestige(data->PrestigeAmount());
                 }
                 SaveManager::I->CurrentLevel()->SetCustomTileSaveData(elementIndex, data ? data->Name() : "", _stage,
                                                                       static_cast<int>(StateType::Built), true);
             }});
}

// Registers the decoration, then either shows it at once or starts its construction. force skips
// the checks for a built tile and an existing decoration, but not the null check.
void HomeGroundTile::AddDecoration(Asset<HomeDecorationData> data, bool force, bool addPrestige) {
    if (!data || (!force && (_state != StateType::Built || _decorationAdded))) return;
    // Indexing creates an empty list for the decoration. SpawnDecoration's callback looks for this
    // entry and drops the model without it, and UpdateDecorations takes an empty list as a
    // decoration still to be spawned.
    _currentDecorations[data];
    const Shared<HomeSave>& home = SaveManager::I->Home();
    // The count is raised by one because AddBuiltHomeShopItem runs further down. With 2 built, a
    // shop supply of 5 and 1 additional, the text is 3/6.
    Analytics::AnalyticsHomePlanet::TrackHomePlanetBuild(
        data->PrestigeAmount(), "Decoration", data->Name(),
        fmt::format("{0}/{1}", home->GetBuiltItem(data->Name()) + 1,
                    data->ShopSupply() + home->GetItemAdditionalSupply(data->Name())));
    if (data->BuildDuration() < 1) {
        SpawnDecoration(data, std::nullopt, {}, false);
        if (addPrestige) AddPrestige(data->PrestigeAmount());
        if (_homeLevel) _homeLevel->OnHomeItemBuild.Raise(data);
    } else {
        // Prestige and the build event come with the completion.
        SetUnderConstructionValues(-1);
        SpawnDecoration(data, std::nullopt, {}, false);
        UnderConstructionStart();
    }
    home->AddBuiltHomeShopItem(data->Name());
    GameManager::InterstitialTime("ad_interstitial_home_build_item");
    Record()->decorationKeys.push_back(data->Name());
    SaveManager::I->CurrentLevel()->Save(true);
}

// Decorations

void HomeGroundTile::SpawnDecoration(Asset<HomeDecorationData> data, std::optional<Orientation> orientation,
                                     Action<> onInitialized, bool loading) {
    // Only the first decoration brings the extra content, which the tile has once. The flag must
    // be up beforehand, because GetCurrentExtraContents relies on it to find the decoration's own
    // list.
    const bool first = !_decorationAdded;
    _decorationAdded = true;
    if (first && !startingTile) SpawnCurrentExtraContent();
    if (UnderConstruction()) return;
    const int level = SaveManager::I->Prestige()->PrestigeLevel();
    const DecorationData::DecorationLevel* look = data->GetClosestDecorationLevel(level);
    if (!look) return;
    const std::string address = look->GetTemplateAddress(data->directory, _currentVariantIndex);
    const int lookLevel = look->level;
    LogAssetLoad(address);
    AssetManager::LoadTemplate<HomeDecoration>(
        address,
        {this,
         [=, this](Template<HomeDecoration> original) {
             if (!original) return Log::Warning("The decoration look {} loads nothing", address);
             if (!_decorationAdded || !_currentDecorations.contains(data)) return;
             PlaceDecoration(original, data, lookLevel, orientation, onInitialized, loading, false);
         }},
        true);
    PlayEffects(decorationSpawnEffects);
}

void HomeGroundTile::PlaceDecoration(Template<HomeDecoration> original, Asset<HomeDecorationData> data,
                                     int decorationLevel, std::optional<Orientation> orientation,
                                     Action<> onInitialized, bool loading, bool updating) {
    // Runs before the model is attached, so the content already stands on a valid step of this
    // item's rotation angle.
    ValidateContentRotation();
    const Ref<HomeDecoration> instance = PoolManager::Spawn(Ref<HomeDecoration>(original), 1, 1, 0, true);
    _currentDecorations[data].push_back(instance);
    const Action<> initialized(this, [this, onInitialized] {
        onInitialized();
        if (_selected && HasMultipleVariants() && !UnderConstruction())
            ValidateUI({this, [this] { _ui->ToggleVariantButtons(true, false); }});
    });
    const Ref<Transform> transform = instance->GetTransform();
    transform->SetParent(Content(), false);
    if (orientation) {
        transform->SetLocalRotation(orientation->Rotation());
        transform->SetLocalPosition(orientation->Offset());
        transform->SetLocalScale({orientation->scale.x * _tileScaleFactor, 1, orientation->scale.z * _tileScaleFactor});
    } else {
        transform->SetLocalRotation(Quat::IDENTITY);
        transform->SetLocalPosition(Vec3::ZERO);
        transform->SetLocalScale({_tileScaleFactor, 1, _tileScaleFactor});
    }
    instance->Initialize(this, original, data, decorationLevel, loading, initialized);
    // Its parts grow in from nothing: only at full size do they block the ground beneath.
    if (!loading)
        instance->BuildAnimation(updating, {this, [this] {
                                                if (_state == StateType::Built) UpdatePathNodes();
                                            }});
    // While loading there is no build animation, so this is the sole update then; otherwise a
    // second one follows when the model has grown.
    UpdatePathNodes();
}

bool HomeGroundTile::PassDecorationClaimed(const HomeDecorationData& data) const {
    const auto& steps = SaveManager::I->Prestige()->PrestigeRewardProgression();
    // claimLevel counts from 1: level 1 reads steps[0]. A level outside the list gives false and
    // so does not hold back the update in UpdateDecorations.
    if (data.claimLevel < 1 || data.claimLevel > static_cast<int>(steps.size())) return false;
    return !steps[data.claimLevel - 1].rewardClaimed;
}

// Brings each decoration to the look for the given prestige level. force redraws it even at an
// unchanged level, which SpawnNextVariant needs, and also skips the claim check.
void HomeGroundTile::UpdateDecorations(int prestigeLevel, bool force) {
    for (auto& [data, instances] : _currentDecorations) {
        if (!force && data->claimable && PassDecorationClaimed(*data)) continue;
        // Nothing has been placed yet, for example because construction kept SpawnDecoration from
        // loading a model. A starting tile takes the pose from its configured list; elsewhere the
        // decoration stands in the middle.
        if (instances.empty()) {
            std::optional<Orientation> orientation;
            if (startingTile) {
                for (const StartingDecorationData& entry : startingDecorationDatas) {
                    if (entry.decorationData == data) {
                        orientation = entry.orientation;
                        break;
                    }
                }
            }
            SpawnDecoration(data, orientation, {}, false);
            continue;
        }
        // A copy, because the destroy callback erases from the live list and would invalidate an
        // iterator over it.
        const std::vector<Ref<HomeDecoration>> current = instances;
        for (const Ref<HomeDecoration>& old : current) {
            if (!old) continue;
            const DecorationData::DecorationLevel* look = data->GetClosestDecorationLevel(prestigeLevel);
            if (!look) break;
            // Without deranking support a lower look is refused: a decoration shown at level 4
            // stays when the closest level is 2.
            if (!force && (look->level == old->DecorationLevel() ||
                           (look->level < old->DecorationLevel() && !data->SupportDeranking())))
                break;
            const Ref<Transform> pose = old->GetTransform();
            const Orientation orientation(pose->LocalPosition(), pose->LocalRotation(),
                                          startingTile ? pose->LocalScale() : Vec3::ONE);
            const std::string address = look->GetTemplateAddress(data->directory, _currentVariantIndex);
            const int lookLevel = look->level;
            LogAssetLoad(address);
            // The load and the shrinking can end in either order, so both share these two values
            // and both call place. The first call finds one of them unset and returns; the second
            // places the new model.
            auto arrived = MakeShared<Template<HomeDecoration>>();
            auto gone = MakeShared<bool>(false);
            const Action<> place(this, [=, this] {
                if (!*arrived || !*gone || !_decorationAdded) return;
                PlaceDecoration(*arrived, data, lookLevel, orientation, {}, false, true);
            });
            old->DestroyAnimation(true, {this, [this, data, old, gone, place] {
                                             std::erase(_currentDecorations[data], old);
                                             *gone = true;
                                             place();
                                         }});
            AssetManager::LoadTemplate<HomeDecoration>(address,
                                                       {this,
                                                        [arrived, place](Template<HomeDecoration> t) {
                                                            *arrived = t;
                                                            place();
                                                        }},
                                                       true);
        }
    }
}

void HomeGroundTile::SpawnNextVariant() {
    // The index grows without regard to how many variants there are and starts again at 0 instead
    // of overflowing.
    _currentVariantIndex = _currentVariantIndex == std::numeric_limits<int>::max() ? 0 : _currentVariantIndex + 1;
    // Forced, because the level has not changed and UpdateDecorations would otherwise keep the
    // present model.
    if (_decorationAdded) UpdateDecorations(SaveManager::I->Prestige()->PrestigeLevel(), true);
    Record()->variantIndex = _currentVariantIndex;
    SaveManager::I->CurrentLevel()->Save(true);
}

// Judges by the instances already placed, so it is false while the first template is still
// loading.
bool HomeGroundTile::HasMultipleVariants() const {
    if (!_decorationAdded) return false;
    for (const auto& [data, instances] : _currentDecorations) {
        for (const Ref<HomeDecoration>& instance : instances) {
            if (!instance) continue;
            const DecorationData::DecorationLevel* look = data->GetClosestDecorationLevel(instance->DecorationLevel());
            if (look && look->variantAddresses.size() > 1) return true;
        }
    }
    return false;
}

void HomeGroundTile::DestroyCurrentDecorations() {
    if (!_decorationAdded) return;
    if (SoundManager::I) SoundManager::I->BuildDecoration(false);
    for (auto& [data, instances] : _currentDecorations) {
        SaveManager::I->Home()->RemoveBuiltItem(data->Name());
        Analytics::AnalyticsHomePlanet::TrackHomePlanetBuildingSold("Decoration", data->Name(), 1);
        for (auto instance = instances.rbegin(); instance != instances.rend(); ++instance) {
            // The ground beneath frees itself once the decoration has shrunk away and left.
            if (*instance)
                (*instance)->DestroyAnimation(true, {this, [this] {
                                                         if (_state == StateType::Built) UpdatePathNodes();
                                                     }});
        }
    }
    SaveManager::I->Home()->Save(true);
    if (_ui) _ui->ToggleVariantButtons(false, false);
    // Cleared so that loads and replacements still under way find it down and place nothing.
    _decorationAdded = false;
}

// Extra content

void HomeGroundTile::SpawnCurrentExtraContent() {
    const std::span<const ExtraContent> contents = GetCurrentExtraContents();
    if (contents.empty()) return;
    if (_selected && _ui) _ui->ToggleExtraButtons(true, false);
    const std::string key = GetCurrentContentKey();
    // The home save's choice is taken when the tile has no index yet or its content has changed.
    // With an empty last key, as on the first call, an index of 0 or more is kept, so the tile's
    // own choice survives.
    if (_currentExtraContentIndex < 0 || (!_lastExtraContentKey.empty() && _lastExtraContentKey != key)) {
        _currentExtraContentIndex = SaveManager::I->Home()->GetTileContent(key)->extra;
        Record()->extraContentIndex = _currentExtraContentIndex;
        SaveManager::I->CurrentLevel()->Save(true);
    }
    _lastExtraContentKey = key;
    const int count = static_cast<int>(contents.size());
    // The index is not limited to the list, so it is folded into it. With 3 entries, 4 shows entry
    // 1; -1 becomes 2, since the remainder of a negative number is negative in C++.
    SpawnExtraContent(contents[((_currentExtraContentIndex % count) + count) % count]);
}

void HomeGroundTile::SpawnNextExtraContent() {
    _currentExtraContentIndex =
        _currentExtraContentIndex == std::numeric_limits<int>::max() ? 0 : _currentExtraContentIndex + 1;
    // The choice is stored twice: under the content key for tiles that take up this content later,
    // and in the record for this tile.
    SaveManager::I->Home()->SetTileContentData(GetCurrentContentKey(), _currentExtraContentIndex, -1);
    SaveManager::I->Home()->Save(true);
    Record()->extraContentIndex = _currentExtraContentIndex;
    SaveManager::I->CurrentLevel()->Save(true);
    SpawnCurrentExtraContent();
}

void HomeGroundTile::SpawnExtraContent(const ExtraContent& entry) {
    if (_extraContent) PoolManager::Return(_extraContentTemplate, _extraContent);
    _extraContent = nullptr;
    // Only the latest request places its object, so quick presses never leave one behind.
    const int request = ++_extraContentRequest;
    // A copy, since the callbacks can run after the caller's reference has gone.
    const ExtraContent chosen = entry;
    SetBiome(chosen.biomeDataReference, true, false,
             {this, [this, chosen, request] {
                  UpdateOutline(true);
                  if (chosen.templateAddress.empty()) return;
                  chosen.GetTileContentTemplate(
                      {this, [this, chosen, request](Template<SceneObject> original) {
                           if (!original || request != _extraContentRequest) return;
                           if (_extraContent) PoolManager::Return(_extraContentTemplate, _extraContent);
                           _extraContentTemplate = original;
                           _extraContent = PoolManager::Spawn(Ref<SceneObject>(original), 1, 1, 0, true);
                           const Ref<Transform> transform = _extraContent->GetTransform();
                           transform->SetParent(Content(), false);
                           transform->SetLocalScale(chosen.orientation.Scale());
                           // A random turn about the entry's own vertical axis, so the same entry
                           // can look different at each spawn. It is not saved.
                           const float turn = Random::Range(0.0f, 360.0f);
                           transform->SetLocalRotation(chosen.orientation.Rotation() * Quat::Euler(0, turn, 0));
                           transform->SetLocalPosition(chosen.orientation.Offset());
                       }});
              }});
}

void HomeGroundTile::DestroyCurrentExtraContent() {
    // Raised before the early return, so a template still loading is dropped even when no object
    // stands yet.
    ++_extraContentRequest;
    if (!_extraContent) return;
    PoolManager::Return(_extraContentTemplate, _extraContent);
    if (_ui) _ui->ToggleExtraButtons(false, false);
    _extraContent = nullptr;
    _extraContentTemplate = nullptr;
}

// Rotation and prestige

void HomeGroundTile::RotateTileContent(float angle, bool callback, bool addAngle) {
    if (!Content()) return;
    if (angle == 0) angle = HomeItemData::DEFAULT_ROTATION_ANGLE;
    const Quaternion turn = Quat::Euler(0, angle, 0);
    // With the content at 60 and an angle of 30, addAngle gives 90; without it the content is set
    // to 30.
    Content()->SetLocalRotation(addAngle ? Content()->LocalRotation() * turn : turn);
    SaveContentRotation();
    // What stands off the middle turns onto other nodes of the walking graph. While the saved contents load, their
    // blocking is still to be read from the record.
    if (_setupCompleted) UpdatePathNodes();
    if (callback) onContentRotated.Raise();
}

// Snaps the content to a multiple of the item's own step, since the turn that stands may not fit
// this item. With a step of 60, 95 is nearest to 120 and is turned there, while 60.3 stays, being
// within half a degree.
void HomeGroundTile::ValidateContentRotation() {
    if (!Content()) return;
    const Asset<HomeItemData> item = GetCurrentHomeItemData();
    const float step = item && item->RotationAngle() > 0 ? item->RotationAngle() : HomeItemData::DEFAULT_ROTATION_ANGLE;
    const float angle = ContentAngle();
    const float steps = std::nearbyint(angle / step);  // Halves go to the even step.
    if (std::abs(angle - step * steps) <= 0.5f) return;
    Content()->SetLocalRotation(Quat::Euler(0, step * steps, 0));
    // The record keeps the turn that stands, or the next load would turn the content back to the one it left.
    SaveContentRotation();
}

// fmod keeps the sign, so a negative angle is lifted by a full turn: -90 becomes 270. Content() is
// used unchecked, so callers must test it first, as RotateTileContent and ValidateContentRotation
// do.
float HomeGroundTile::ContentAngle() const {
    const float degrees = std::fmod(Quat::EulerAngles(Content()->LocalRotation()).y, 360.0f);
    return degrees < 0 ? degrees + 360 : degrees;
}

void HomeGroundTile::SaveContentRotation() {
    Record()->contentRotation = ContentAngle();
    SaveManager::I->CurrentLevel()->Save(true);
}

// The prestige is added before the UI is looked at, so it counts even with no UI or content to
// show particles.
void HomeGroundTile::AddPrestige(int amount) {
    if (amount < 1) return;
    SaveManager::I->Prestige()->AddPrestige(amount, true);
    if (!GameUI::I || !Content()) return;
    const ParticleSettings settings(GameUI::I->GetPrestigeParticlePoint(), 0.4f, 0.4f, 0.25f, 30, 6, 0);
    GameUI::I->SpawnParticleCircle(settings, std::min(amount, MAX_PRESTIGE_PARTICLES), Content()->Position(),
                                   PRESTIGE_PARTICLE_SPACING,
                                   {GameUI::I, [] { EventManager::Events.OnPrestigeApplied.Raise(); }}, {});
}
