/*
 * Takes apart a built tile in one of two ways: a tile with contents loses those and stays built,
 * an empty one is removed whole. DestroyTile leads: it works out the prestige to take back, calls
 * Refund, then RemoveContents or RemoveWholeTile, and clears the saved record. Refund has
 * SumRefund gather the prices in a RefundTotal, which PayRefund books in the saves and shows as
 * numbers and flying pickups. The order matters, because the sums are read from the same tier,
 * upgrade and content fields that the removal resets.
 */
#include "home/tiles/home_ground_tile.h"

#include <cmath>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/math_ext.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/ground_tile_data.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "persistence/records/game_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"
#include "world/pathfinding/pathfinding.h"
#include "world/pickups/pickup_object.h"

// Taking a tile or its contents apart: the prestige and the price that come back, and what is left.

namespace {

// Limits the show, not the payment: a refund of 500 throws 10 pickups, while the save receives all
// 500.
constexpr int MAX_REFUND_PICKUPS = 10;
constexpr char TICKET_SPRITE_ASSET[] = "SpriteAssets/UI/Ticket.asset";

}  // namespace

void HomeGroundTile::RefundTotal::Add(const RequirementTier* price, float multiplier, int times) {
    if (!price) return;
    // Tickets are summed unscaled, and PayRefund applies the multiplier to their total; resources
    // are scaled and rounded down price by price. At 0.5, two prices of 5 tickets return 5, but
    // two separate prices of 5 of a resource return 2 + 2 = 4.
    if (price->requiredTickets > 0 && price->requirements.empty()) {
        tickets += price->requiredTickets;
        return;
    }
    for (const ResourceInfo& info : price->requirements) {
        const int amount = static_cast<int>(std::floor(multiplier * static_cast<float>(info.amount * times)));
        // Has to come before the addition, which creates the entry. The order list keeps the types
        // as first met, and PayRefund stacks the numbers in that order.
        if (!resources.contains(info.resourceType)) order.push_back(info.resourceType);
        resources[info.resourceType] += amount;
    }
}

int HomeGroundTile::PrestigeOfContents() const {
    int prestige = 0;
    for (const auto& [data, instances] : _currentDecorations)
        prestige += data->PrestigeAmount() * static_cast<int>(instances.size());
    // Each tier reached gave its own prestige, so they are added up: at tier 2 the amounts of
    // tiers 0, 1 and 2 count. Upgrade steps within a tier add nothing.
    if (_resourceAdded && _currentResourceData) {
        for (int tier = 0; tier <= _currentResourceTier; ++tier)
            prestige += _currentResourceData->Tiers().at(tier).prestigeAmount;
    }
    if (_slaveAdded && _currentSlaveData) prestige += _currentSlaveData->PrestigeAmount();
    if (_refineryAdded && _currentRefineryData) prestige += _currentRefineryData->PrestigeAmount();
    return prestige;
}

// Returns true if the tile still stands built afterwards, and false if it was removed or was not
// built in the first place.
bool HomeGroundTile::DestroyTile() {
    if (_state != StateType::Built) return false;
    // Decided once, before anything is removed, since the choice is needed again after the
    // contents' prices and prestige have been dealt with.
    const bool contentsOnly = HasContent();
    // A base whose worker is still on its way cannot be taken apart; the tile stays built with its contents.
    if (_slaveAdded && _currentSlaveBase && !_slaveSpawned) return true;
    const Ref<HomeEditorScreen> screen = EditorScreen();
    int prestige = 0;
    if (contentsOnly) {
        // Content that is still being built has given no prestige yet.
        prestige = UnderConstruction() ? 0 : PrestigeOfContents();
    } else {
        const Asset<GroundTileData> plain = screen ? screen->DefaultTileData(Type()) : nullptr;
        if (plain) prestige += plain->PrestigeAmount();
        // A tile with a category of its own loses its own prestige on top of the plain tile's:
        // with 5 for the plain one and 20 for its own, 25 are taken.
        if (_data && _data->Category() != HomeEditorCategory::None) prestige += _data->PrestigeAmount();
    }
    if (prestige > 0) SaveManager::I->Prestige()->AddPrestige(-prestige, true);
    // Must come before the removals below. RemoveContents empties the decorations and sets tiers
    // and upgrades to zero, after which there would be nothing left to sum.
    Refund();
    DestroyCurrentExtraContent();
    if (contentsOnly) {
        RemoveContents();
        GameManager::InterstitialTime("ad_interstitial_home_sell_item");
        SaveManager::I->CurrentLevel()->ClearCustomTileSaveData(elementIndex, true, true);
        // Written after the record is cleared and after RemoveContents has changed the tile's
        // data, so the save names the ground that is left.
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
    // The one multiplier goes to both steps: SumRefund scales the resources with it, PayRefund the
    // tickets.
    const float multiplier = TileDestroyRefundMultiplier();
    PayRefund(SumRefund(multiplier), multiplier);
}

// Does not ask whether construction has finished: unfinished contents bring their price back like
// finished ones, although DestroyTile takes no prestige for them.
HomeGroundTile::RefundTotal HomeGroundTile::SumRefund(float multiplier) const {
    RefundTotal total;
    if (HasContent()) {
        for (const auto& [data, instances] : _currentDecorations) {
            // A decoration kind whose list of instances is empty still counts as one bought.
            total.Add(data->PreviousRequirementTier(), multiplier, std::max(1, static_cast<int>(instances.size())));
        }
        if (_resourceAdded && _currentResourceData) {
            const auto& tiers = _currentResourceData->Tiers();
            // Tiers below the current one were bought in full, the current one up to
            // _currentResourceUpgrade. At tier 1 with upgrade 2, where tier 0 has 4 steps, that
            // makes tier 0's price, its 4 steps, tier 1's price and 2 steps: 8 prices.
            for (int tier = 0; tier <= _currentResourceTier; ++tier) {
                total.Add(tiers[tier].GetCurrentRequirementTier(_currentResourceData->Name(), -1), multiplier, 1);
                const auto& steps = tiers[tier].upgradeRequirements;
                const int bought =
                    tier < _currentResourceTier ? static_cast<int>(steps.size()) : _currentResourceUpgrade;
                for (int step = 0; step < bought && step < static_cast<int>(steps.size()); ++step) {
                    const RequirementTier price(steps[step].tickets, steps[step].resources);
                    total.Add(&price, multiplier, 1);
                }
            }
        }
        if (_slaveAdded && _currentSlaveData) {
            const HomeSlaveData& data = *_currentSlaveData;
            total.Add(data.PreviousRequirementTier(), multiplier, 1);
            const auto refundSteps = [&](const auto& line, int bought) {
                // Starts at 1, so entry 0 of a line is never refunded; an upgrade level of 2
                // returns entries 1 and 2. The second condition keeps a level beyond the list from
                // reading past its end.
                for (int step = 1; step <= bought && step < static_cast<int>(line.size()); ++step) {
                    const RequirementTier price(line[step].requiredTickets, line[step].requirements);
                    total.Add(&price, multiplier, 1);
                }
            };
            refundSteps(data.ToolUpgrades(), _slaveToolUpgrade);
            refundSteps(data.CapacityUpgrades(), _slaveCapacityUpgrade);
            refundSteps(data.RangeUpgrades(), _slaveRangeUpgrade);
        }
        // Refinery upgrades belong to its kind and stay: only its own price comes back.
        if (_refineryAdded && _currentRefineryData)
            total.Add(_currentRefineryData->PreviousRequirementTier(), multiplier, 1);
    } else if (const Ref<HomeEditorScreen> screen = EditorScreen()) {
        // An empty tile returns the price of the plain tile of its type. Without an editor screen
        // the total stays empty.
        if (const Asset<GroundTileData> plain = screen->DefaultTileData(Type()))
            total.Add(plain->PreviousRequirementTier(), multiplier, 1);
    }
    return total;
}

/// The tickets and resources go to the saves, each with a number that rises over the tile, and the resources' pickups
/// fly onto it.
void HomeGroundTile::PayRefund(const RefundTotal& refund, float multiplier) {
    if (!Content()) return;
    const Vector3 place = Content()->Position() + Content()->Up();
    // The camera's up, not the tile's, so that the numbers stack upwards on the screen from any
    // viewing angle.
    const Vector3 up = CameraManager::I ? CameraManager::I->WorldCameraRotation() * Vec3::UP : Content()->Up();
    const Quaternion facing = CameraManager::I ? CameraManager::I->WorldCameraRotation() : Quat::IDENTITY;
    Vector3 popup = place;
    const Ref<Level> level = GetLevel();
    if (refund.tickets > 0) {
        const int granted = static_cast<int>(std::floor(multiplier * static_cast<float>(refund.tickets)));
        // No ticket flies to the header here, so the counters and prices that show tickets are told at once.
        SaveManager::I->Game()->AddTickets(granted, true);
        // Copied for the callback, because popup moves on below, perhaps before the sprite has
        // loaded.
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
    for (ResourceType type : refund.order) {
        const int amount = refund.resources.at(type);
        // Rounding down can leave nothing: at 0.5, a price of 1 gives 0. Such a type gets no
        // entry, no number and no gap in the stack.
        if (amount <= 0) continue;
        Analytics::AnalyticsTracker::TrackSoftIncome(type, amount, "Home Ground Tile");
        Analytics::AnalyticsTracker::TrackResourceMovement(type, amount, "HomeEditorScreen", false);
        // Booked at once, before any asset is loaded. If the resource data or a sprite fails to
        // load, the player misses the pickups or the number but keeps the refund.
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

// Purely for show: the resources are already in the save, so nothing is added when a pickup lands.
// It then makes its sound and returns to the pool.
void HomeGroundTile::ThrowRefundPickups(const Asset<ResourceData>& data, ResourceType type, int amount) {
    data->GetPickupTemplate({this, [this, type, amount](Template<PickupObject> original) {
                                 // Asked again because the template may arrive after the tile has
                                 // changed.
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
    // Only after finished has been read: the events below still need to know whether the contents
    // were under construction before the reset.
    UnderConstructionReset();
    for (const auto& [data, instances] : _currentDecorations) {
        // Raised once per decoration kind, whatever the number of its instances.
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
                // Above tier 0 the count starts at -1, which adds one downgrade for the step up to
                // that tier. At tier 1 with upgrade 2 and 4 steps in tier 0, tier 0 raises 4 and
                // tier 1 raises 3, 7 in all.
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
        // Raised before the call below, which sets _currentRefineryData to null.
        if (_homeLevel && finished) _homeLevel->OnHomeItemDestroy.Raise(_currentRefineryData);
        DestroyCurrentRefinery();
    }
    // The ground falls back to the plain tile of its type, and DestroyTile then writes the tile's
    // data name to the save. Without an editor screen the data stays as it is.
    if (const Ref<HomeEditorScreen> screen = EditorScreen()) SetData(screen->DefaultTileData(Type()), false);
    ValidateContentRotation();
    UpdateOutline(true);
    // Comes after the contents are gone, so that the nodes are judged by the cleared ground.
    UpdatePathNodes();
    PlayEffects(tileContentDestroyEffects);
}

void HomeGroundTile::RemoveWholeTile() {
    if (SoundManager::I) SoundManager::I->DemolishTile();
    SetData(nullptr, false);
    // The tile stops counting as built before GetUnlockedState is asked and SetState runs. Whether
    // it ends up unlocked or locked is then decided anew.
    _state = StateType::Locked;
    SetState(GetUnlockedState() ? StateType::Unlocked : StateType::Locked, true);
    SetStage(DEFAULT_STAGE, false);
    // The tile's record goes with it: built again, it starts unturned, with the first variant and the extra content
    // that its kind remembers, as the next load would show it.
    if (Content()) Content()->SetLocalRotation(Quat::IDENTITY);
    _currentVariantIndex = 0;
    _currentExtraContentIndex = -1;
    HideUI();
    // The neighbours are updated once this tile's own state is settled, so they see it as no
    // longer built.
    UpdateNeighbourStates();
    Pathfinding& pathfinding = GetLevel()->GetPathfinding();
    const std::vector<int>& nodes = PathNodeIndexes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        // Indexes that are negative or past the end of the graph are skipped; the other nodes of
        // the tile are switched one by one.
        if (*node >= 0 && *node < static_cast<int>(pathfinding.PathNodes().size()))
            pathfinding.PathNodes()[*node].ToggleAvailability(true);
    }
    PlayEffects(tileDestroyEffects);
    // Raised last, so listeners find the tile already gone and its nodes and neighbours updated.
    if (_homeLevel) _homeLevel->OnHomeTileDestroy.Raise();
}
