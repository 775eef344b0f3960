#include <cmath>
#include <limits>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/math_ext.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/ground_tile_data.h"
#include "home/items/home_decoration.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tiles/home_ground_tile_ui.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/rewards/particle_settings.h"
#include "world/level/level.h"
#include "world/pathfinding/pathfinding.h"
#include "world/pickups/pickup_object.h"

namespace {

constexpr int MAX_PRESTIGE_PARTICLES = 10;
constexpr int MAX_REFUND_PICKUPS = 10;
constexpr float PRESTIGE_PARTICLE_SPACING = 0.015f;
constexpr float DEFAULT_REFUND = 0.75f;
constexpr char TICKET_SPRITE_ASSET[] = "SpriteAssets/UI/Ticket.asset";

/// Adds floor(m x amount x k) of each resource of a price, or its tickets when it asks only tickets.
void AddRefund(const RequirementTier* price, float multiplier, int times, std::map<ResourceType, int>& resources,
               std::vector<ResourceType>& order, int& tickets) {
    if (!price) return;
    if (price->requiredTickets > 0 && price->requirements.empty()) {
        tickets += price->requiredTickets;
        return;
    }
    for (const ResourceInfo& info : price->requirements) {
        const int amount = static_cast<int>(std::floor(multiplier * static_cast<float>(info.amount * times)));
        if (!resources.contains(info.resourceType)) order.push_back(info.resourceType);
        resources[info.resourceType] += amount;
    }
}

}  // namespace

// Queries

Asset<HomeItemData> HomeGroundTile::GetCurrentHomeItemData() const {
    if (_decorationAdded && !_currentDecorations.empty()) return _currentDecorations.begin()->first;
    if (_resourceAdded && _currentResourceData) return _currentResourceData;
    if (_slaveAdded && _currentSlaveData) return _currentSlaveData;
    if (_refineryAdded && _currentRefineryData) return _currentRefineryData;
    return {};
}

std::string HomeGroundTile::GetCurrentContentKey() const {
    if (const Asset<HomeItemData> item = GetCurrentHomeItemData()) return item->Name();
    return _data ? _data->Name() : std::string{};
}

std::span<const ExtraContent> HomeGroundTile::GetCurrentExtraContents() const {
    if (const Asset<HomeItemData> item = GetCurrentHomeItemData()) return item->GroundTileContent();
    return _data ? _data->GroundTileContent() : std::span<const ExtraContent>{};
}

HomeEditorTabType HomeGroundTile::GetEditorTabType() const {
    if (_state != StateType::Built) return HomeEditorTabType::Build;
    if (Type() == GroundTileType::Pentagon) return HomeEditorTabType::Main;
    if (UnderConstruction()) return HomeEditorTabType::UnderConstruction;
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

float HomeGroundTile::TileDestroyRefundMultiplier() {
    static bool reported = false;
    const float refund = Remotes::Config().homeTileRefund;
    if (refund >= 0 && refund <= 1) return refund;
    if (!std::exchange(reported, true))
        Log::Warning("The remote homeTileRefund {} is not a share from 0 to 1; {} is used", refund, DEFAULT_REFUND);
    return DEFAULT_REFUND;
}

// Building

void HomeGroundTile::BuildTile(Asset<GroundTileData> data, int stage) {
    const bool overriding = _state == StateType::Built;
    SetData(data, false,
            {this, [this, data, stage, overriding] {
                 _state = StateType::Built;
                 SetState(StateType::Built, true);
                 if (!overriding) {
                     if (SoundManager::I) SoundManager::I->PlaceTile();
                     const int remembered = SaveManager::I->Home()->GetTileContent(GetCurrentContentKey())->stage;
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

void HomeGroundTile::AddDecoration(Asset<HomeDecorationData> data, bool force, bool addPrestige) {
    if (!data || (!force && (_state != StateType::Built || _decorationAdded))) return;
    _currentDecorations[data];
    const Shared<HomeSave>& home = SaveManager::I->Home();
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
    if (!loading) instance->BuildAnimation(updating);
    UpdatePathNodes();
}

bool HomeGroundTile::PassDecorationClaimed(const HomeDecorationData& data) const {
    const auto& steps = SaveManager::I->Prestige()->PrestigeRewardProgression();
    if (data.claimLevel < 1 || data.claimLevel > static_cast<int>(steps.size())) return false;
    return !steps[data.claimLevel - 1].rewardClaimed;
}

void HomeGroundTile::UpdateDecorations(int prestigeLevel, bool force) {
    for (auto& [data, instances] : _currentDecorations) {
        if (!force && data->claimable && PassDecorationClaimed(*data)) continue;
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
        const std::vector<Ref<HomeDecoration>> current = instances;
        for (const Ref<HomeDecoration>& old : current) {
            if (!old) continue;
            const DecorationData::DecorationLevel* look = data->GetClosestDecorationLevel(prestigeLevel);
            if (!look) break;
            if (!force && (look->level == old->DecorationLevel() ||
                           (look->level < old->DecorationLevel() && !data->SupportDeranking())))
                break;
            const Ref<Transform> pose = old->GetTransform();
            const Orientation orientation(pose->LocalPosition(), pose->LocalRotation(),
                                          startingTile ? pose->LocalScale() : Vec3::ONE);
            const std::string address = look->GetTemplateAddress(data->directory, _currentVariantIndex);
            const int lookLevel = look->level;
            LogAssetLoad(address);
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
    _currentVariantIndex = _currentVariantIndex == std::numeric_limits<int>::max() ? 0 : _currentVariantIndex + 1;
    if (_decorationAdded) UpdateDecorations(SaveManager::I->Prestige()->PrestigeLevel(), true);
    Record()->variantIndex = _currentVariantIndex;
    SaveManager::I->CurrentLevel()->Save(true);
}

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
            if (*instance) (*instance)->DestroyAnimation(false, {});
        }
    }
    SaveManager::I->Home()->Save(true);
    if (_ui) _ui->ToggleVariantButtons(false, false);
    _decorationAdded = false;
}

// Extra content

void HomeGroundTile::SpawnCurrentExtraContent() {
    const std::span<const ExtraContent> contents = GetCurrentExtraContents();
    if (contents.empty()) return;
    if (_selected && _ui) _ui->ToggleExtraButtons(true, false);
    const std::string key = GetCurrentContentKey();
    if (_currentExtraContentIndex < 0 || (!_lastExtraContentKey.empty() && _lastExtraContentKey != key)) {
        _currentExtraContentIndex = SaveManager::I->Home()->GetTileContent(key)->extra;
        Record()->extraContentIndex = _currentExtraContentIndex;
        SaveManager::I->CurrentLevel()->Save(true);
    }
    _lastExtraContentKey = key;
    const int count = static_cast<int>(contents.size());
    SpawnExtraContent(contents[((_currentExtraContentIndex % count) + count) % count]);
}

void HomeGroundTile::SpawnNextExtraContent() {
    _currentExtraContentIndex =
        _currentExtraContentIndex == std::numeric_limits<int>::max() ? 0 : _currentExtraContentIndex + 1;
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
                           const float turn = Random::Range(0.0f, 360.0f);
                           transform->SetLocalRotation(chosen.orientation.Rotation() * Quat::Euler(0, turn, 0));
                           transform->SetLocalPosition(chosen.orientation.Offset());
                       }});
              }});
}

void HomeGroundTile::DestroyCurrentExtraContent() {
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
    Content()->SetLocalRotation(addAngle ? Content()->LocalRotation() * turn : turn);
    float degrees = std::fmod(Quat::EulerAngles(Content()->LocalRotation()).y, 360.0f);
    if (degrees < 0) degrees += 360;
    Record()->contentRotation = degrees;
    SaveManager::I->CurrentLevel()->Save(true);
    if (callback) onContentRotated.Raise();
}

void HomeGroundTile::ValidateContentRotation() {
    if (!Content()) return;
    const Asset<HomeItemData> item = GetCurrentHomeItemData();
    const float step = item && item->RotationAngle() > 0 ? item->RotationAngle() : HomeItemData::DEFAULT_ROTATION_ANGLE;
    float angle = std::fmod(Quat::EulerAngles(Content()->LocalRotation()).y, 360.0f);
    if (angle < 0) angle += 360;
    const float steps = std::nearbyint(angle / step);  // Halves go to the even step.
    if (std::abs(angle - step * steps) > 0.5f) Content()->SetLocalRotation(Quat::Euler(0, step * steps, 0));
}

void HomeGroundTile::AddPrestige(int amount) {
    if (amount < 1) return;
    SaveManager::I->Prestige()->AddPrestige(amount, true);
    if (!GameUI::I || !Content()) return;
    const ParticleSettings settings(GameUI::I->GetPrestigeParticlePoint(), 0.4f, 0.4f, 0.25f, 30, 6, 0);
    GameUI::I->SpawnParticleCircle(settings, std::min(amount, MAX_PRESTIGE_PARTICLES), Content()->Position(),
                                   PRESTIGE_PARTICLE_SPACING,
                                   {GameUI::I, [] { EventManager::Events.OnPrestigeApplied.Raise(); }}, {});
}

// Removing

int HomeGroundTile::PrestigeOfContents() const {
    int prestige = 0;
    for (const auto& [data, instances] : _currentDecorations)
        prestige += data->PrestigeAmount() * static_cast<int>(instances.size());
    if (_resourceAdded && _currentResourceData) {
        for (int tier = 0; tier <= _currentResourceTier; ++tier)
            prestige += _currentResourceData->Tiers().at(tier).prestigeAmount;
    }
    if (_slaveAdded && _currentSlaveData) prestige += _currentSlaveData->PrestigeAmount();
    if (_refineryAdded && _currentRefineryData) prestige += _currentRefineryData->PrestigeAmount();
    return prestige;
}

bool HomeGroundTile::DestroyTile() {
    if (_state != StateType::Built) return false;
    const bool contentsOnly = HasContent();
    // A base whose worker is still on its way cannot be taken apart.
    if (_slaveAdded && _currentSlaveBase && !_slaveSpawned) return false;
    const Ref<HomeEditorScreen> screen = EditorScreen();
    int prestige = 0;
    if (contentsOnly) {
        // Content that is still being built has given no prestige yet.
        prestige = UnderConstruction() ? 0 : PrestigeOfContents();
    } else {
        const Asset<GroundTileData> plain = screen ? screen->DefaultTileData(Type()) : nullptr;
        if (plain) prestige += plain->PrestigeAmount();
        if (_data && _data->Category() != HomeEditorCategory::None) prestige += _data->PrestigeAmount();
    }
    if (prestige > 0) SaveManager::I->Prestige()->AddPrestige(-prestige, true);
    Refund();
    DestroyCurrentExtraContent();
    if (contentsOnly) {
        RemoveContents();
        GameManager::InterstitialTime("ad_interstitial_home_sell_item");
        SaveManager::I->CurrentLevel()->ClearCustomTileSaveData(elementIndex, true, true);
        if (_data) Record()->dataAddress = _data->Name();
        SaveManager::I->CurrentLevel()->Save(true);
        return true;
    }
    RemoveWholeTile();
    GameManager::InterstitialTime("ad_interstitial_home_sell_tile");
    SaveManager::I->CurrentLevel()->ClearCustomTileSaveData(elementIndex, false, true);
    return false;
}

void HomeGroundTile::Refund() {
    const float multiplier = TileDestroyRefundMultiplier();
    std::map<ResourceType, int> resources;
    std::vector<ResourceType> order;
    int tickets = 0;
    if (HasContent()) {
        for (const auto& [data, instances] : _currentDecorations) {
            AddRefund(data->PreviousRequirementTier(), multiplier, std::max(1, static_cast<int>(instances.size())),
                      resources, order, tickets);
        }
        if (_resourceAdded && _currentResourceData) {
            const auto& tiers = _currentResourceData->Tiers();
            for (int tier = 0; tier <= _currentResourceTier; ++tier) {
                AddRefund(tiers[tier].GetCurrentRequirementTier(_currentResourceData->Name(), -1), multiplier, 1,
                          resources, order, tickets);
                const auto& steps = tiers[tier].upgradeRequirements;
                const int bought =
                    tier < _currentResourceTier ? static_cast<int>(steps.size()) : _currentResourceUpgrade;
                for (int step = 0; step < bought && step < static_cast<int>(steps.size()); ++step) {
                    const RequirementTier price(steps[step].tickets, steps[step].resources);
                    AddRefund(&price, multiplier, 1, resources, order, tickets);
                }
            }
        }
        if (_slaveAdded && _currentSlaveData) {
            const HomeSlaveData& data = *_currentSlaveData;
            AddRefund(data.PreviousRequirementTier(), multiplier, 1, resources, order, tickets);
            const auto refundSteps = [&](const auto& line, int bought) {
                for (int step = 1; step <= bought && step < static_cast<int>(line.size()); ++step) {
                    const RequirementTier price(line[step].requiredTickets, line[step].requirements);
                    AddRefund(&price, multiplier, 1, resources, order, tickets);
                }
            };
            refundSteps(data.ToolUpgrades(), _slaveToolUpgrade);
            refundSteps(data.CapacityUpgrades(), _slaveCapacityUpgrade);
            refundSteps(data.RangeUpgrades(), _slaveRangeUpgrade);
        }
        // Refinery upgrades belong to its kind and stay: only its own price comes back.
        if (_refineryAdded && _currentRefineryData)
            AddRefund(_currentRefineryData->PreviousRequirementTier(), multiplier, 1, resources, order, tickets);
    } else if (const Ref<HomeEditorScreen> screen = EditorScreen()) {
        if (const Asset<GroundTileData> plain = screen->DefaultTileData(Type()))
            AddRefund(plain->PreviousRequirementTier(), multiplier, 1, resources, order, tickets);
    }
    if (!Content()) return;
    const Vector3 place = Content()->Position() + Content()->Up();
    const Vector3 up = CameraManager::I ? CameraManager::I->WorldCameraRotation() * Vec3::UP : Content()->Up();
    const Quaternion facing = CameraManager::I ? CameraManager::I->WorldCameraRotation() : Quat::IDENTITY;
    Vector3 popup = place;
    const Ref<Level> level = GetLevel();
    if (tickets > 0) {
        const int granted = static_cast<int>(std::floor(multiplier * static_cast<float>(tickets)));
        SaveManager::I->Game()->AddTickets(granted, false);
        const Vector3 at = popup;
        AssetManager::LoadSpriteAsset(
            TICKET_SPRITE_ASSET, {this, [level, granted, at, facing](auto) {
                                      if (!level) return;
                                      level->SpawnWorldPopup("+" + MathExt::FormatNumber(granted, RoundingType::Up) +
                                                                 "<sprite=\"Ticket\" index=0>",
                                                             at, {.rotation = facing});
                                  }});
        popup += up;
    }
    for (ResourceType type : order) {
        const int amount = resources[type];
        if (amount <= 0) continue;
        Analytics::AnalyticsTracker::TrackSoftIncome(type, amount, "Home Ground Tile");
        Analytics::AnalyticsTracker::TrackResourceMovement(type, amount, "HomeEditorScreen", false);
        SaveManager::I->Resources()->AddResource(type, amount, {.save = true, .refresh = true});
        const Vector3 at = popup;
        AssetManager::Assets().LoadResourceData(
            type, {this, [this, level, amount, at, facing, type](Asset<ResourceData> data) {
                       if (!data || !level) return;
                       ThrowRefundPickups(data, type, amount);
                       const std::string sheet = data->spriteAsset;
                       AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + "Overlay.asset",
                                                     {this, [level, amount, at, facing, sheet](auto) {
                                                          if (!level) return;
                                                          level->SpawnWorldPopup(
                                                              "+" + MathExt::FormatNumber(amount, RoundingType::Up) +
                                                                  "<sprite=\"" + sheet + "Overlay\" index=0>",
                                                              at, {.rotation = facing});
                                                      }});
                   }});
        popup += up;
    }
}

void HomeGroundTile::ThrowRefundPickups(const Asset<ResourceData>& data, ResourceType type, int amount) {
    data->GetPickupTemplate({this, [this, type, amount](Template<PickupObject> original) {
                                 if (!original || !Content()) return;
                                 const Vector3 start = Content()->Position() + Content()->Up();
                                 for (int i = 0; i < std::min(amount, MAX_REFUND_PICKUPS); ++i) {
                                     const Ref<PickupObject> pickup = PickupObject::Spawn(original, start, 0.3f);
                                     pickup->Toss(*Content(), 1.5f, Pivot(), {this, [this, pickup, type, amount] {
                                                                                  if (SoundManager::I)
                                                                                      SoundManager::I->GibDrop(
                                                                                          GetObject(), type, amount);
                                                                                  pickup->ReturnToPool();
                                                                              }});
                                 }
                             }});
}

void HomeGroundTile::RemoveContents() {
    // Unfinished content was never reported as built.
    const bool finished = !UnderConstruction();
    UnderConstructionReset();
    for (const auto& [data, instances] : _currentDecorations) {
        if (_homeLevel && finished) _homeLevel->OnHomeItemDestroy.Raise(data);
    }
    DestroyCurrentDecorations();
    _currentDecorations.clear();
    if (_resourceAdded && _currentResourceData) {
        const Asset<HomeResourceData> data = _currentResourceData;
        if (_homeLevel && finished) {
            _homeLevel->OnHomeItemDestroy.Raise(data);
            for (int tier = 0; tier <= _currentResourceTier; ++tier) {
                const int steps = tier < _currentResourceTier
                                      ? static_cast<int>(data->Tiers()[tier].upgradeRequirements.size())
                                      : _currentResourceUpgrade;
                for (int i = tier > 0 ? -1 : 0; i < steps; ++i) _homeLevel->OnHomeResourceDowngrade.Raise(data);
            }
        }
        DestroyCurrentResources(true);
        _currentResourceTier = 0;
        _currentResourceUpgrade = 0;
        _currentResourceData = nullptr;
    }
    if (_slaveAdded && _currentSlaveData) {
        const Asset<HomeSlaveData> data = _currentSlaveData;
        if (_homeLevel && finished) {
            _homeLevel->OnHomeItemDestroy.Raise(data);
            // The quests that counted the worker's steps count them back.
            for (int i = 0; i < _slaveToolUpgrade; ++i) _homeLevel->OnHomeSlaveDowngradeTool.Raise(data);
            for (int i = 0; i < _slaveCapacityUpgrade; ++i) _homeLevel->OnHomeSlaveDowngradeCapacity.Raise(data);
            for (int i = 0; i < _slaveRangeUpgrade; ++i) _homeLevel->OnHomeSlaveDowngradeRange.Raise(data);
        }
        DestroyCurrentSlave();
    }
    if (_refineryAdded && _currentRefineryData) {
        if (_homeLevel && finished) _homeLevel->OnHomeItemDestroy.Raise(_currentRefineryData);
        DestroyCurrentRefinery();
    }
    if (const Ref<HomeEditorScreen> screen = EditorScreen()) SetData(screen->DefaultTileData(Type()), false);
    ValidateContentRotation();
    UpdateOutline(true);
    UpdatePathNodes();
    PlayEffects(tileContentDestroyEffects);
}

void HomeGroundTile::RemoveWholeTile() {
    if (SoundManager::I) SoundManager::I->DemolishTile();
    SetData(nullptr, false);
    _state = StateType::Locked;
    SetState(GetUnlockedState() ? StateType::Unlocked : StateType::Locked, true);
    SetStage(DEFAULT_STAGE, false);
    HideUI();
    UpdateNeighbourStates();
    Pathfinding& pathfinding = GetLevel()->GetPathfinding();
    const std::vector<int>& nodes = PathNodeIndexes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (*node >= 0 && *node < static_cast<int>(pathfinding.PathNodes().size()))
            pathfinding.PathNodes()[*node].ToggleAvailability(true);
    }
    PlayEffects(tileDestroyEffects);
    if (_homeLevel) _homeLevel->OnHomeTileDestroy.Raise();
}
