/*
 * Chooses which completed map tiles hide a secret and pays out the claims. Initialize gathers the
 * completed tiles by resource kind, starts a new period if the old one has run out, and draws one
 * tile for each eligible kind. Finished constructions run the drawing and the gathering again. The
 * saved game holds the period's start and the claimed kinds, while the drawn tiles live only in
 * this component.
 */
#include "travel/maps/secrets/simple_map_secret_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/simple_map/simple_map_tile.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "world/level/level.h"

namespace UI::SimpleMap {

REGISTER_ASSET(SimpleMapSecretResources);
REGISTER_COMPONENT(SimpleMapSecretManager);

void SimpleMapSecretResources::Describe(Fields& fields) {
    fields("secretResourceDatas", secretResourceDatas);
}

void SimpleMapSecretManager::Describe(Fields& fields) {
    fields("resources", resources);
    fields.Inspect("SecretAmount", _secretAmount);
}

void SimpleMapSecretManager::Initialize(std::vector<Ref<SimpleMapTile>> tiles) {
    _mapTiles = std::move(tiles);
    _gameSave = SaveManager::I->Game();
    // Must come before GenerateRandomSecrets, which draws from this cache and not from _mapTiles.
    UpdateCachedResourceTiles();
    EventManager::Events.OnSimpleMapSecretClaim.Add(this, &SimpleMapSecretManager::OnSecretClaim);
    // Offline the claim handler stays subscribed, but no tiles are drawn, completions are not
    // followed and SecretAmount stays 0.
    if (!GameManager::I->InternetIsOn()) return;

    EventManager::Events.OnConstructionComplete.Add(this, &SimpleMapSecretManager::OnConstructionComplete);
    _listensToCompletions = true;
    // Compared in single precision, as the period has always been.
    const float now = static_cast<float>(GameManager::I->ServerEpochTime());
    // The period is over as soon as its end is reached: with a start of 1000 and a length of 500,
    // 1499 keeps it and 1500 begins a new one. Floats near 1.7 billion lie 128 apart, so with
    // values of that size the switch can shift by about that much.
    if (!(static_cast<float>(_gameSave->SimpleMapSecretEpoch()) + Remotes::Config().simpleMapSecretEpochTime > now)) {
        // The new start has to be stored before the drawing, because GenerateRandomSecrets takes
        // it as its seed.
        _gameSave->SimpleMapSecretEpochUpdate(GameManager::I->ServerEpochTime());
        _gameSave->ClearSimpleMapSecret();
    }
    GenerateRandomSecrets();
}

void SimpleMapSecretManager::Teardown() {
    EventManager::Events.OnSimpleMapSecretClaim.Remove(this, &SimpleMapSecretManager::OnSecretClaim);
    // Completions are followed only after an online start, so the flag keeps the removal paired
    // with the subscription.
    if (_listensToCompletions) {
        EventManager::Events.OnConstructionComplete.Remove(this, &SimpleMapSecretManager::OnConstructionComplete);
    }
    Component::Teardown();
}

void SimpleMapSecretManager::UpdateCachedResourceTiles() {
    for (const Ref<SimpleMapTile>& tile : _mapTiles) {
        if (tile->GetResourceType() == ResourceType::None || !tile->Completed()) continue;
        std::vector<Ref<SimpleMapTile>>& list = _cachedTiles[tile->GetResourceType()];
        // The cache is never emptied and this method runs again after completions, so without the
        // check a tile would be listed twice and be drawn more often than the others.
        if (!CollectionExt::Contains(list, tile)) list.push_back(tile);
    }
}

bool SimpleMapSecretManager::HasSecretKinds() const {
    if (!resources) return false;
    return std::ranges::any_of(_mapTiles, [&](const Ref<SimpleMapTile>& tile) {
        return tile && CollectionExt::Contains(resources->SecretResourceDatas(), tile->GetResourceType());
    });
}

void SimpleMapSecretManager::GenerateRandomSecrets() {
    _random = RandomGenerator(_gameSave->SimpleMapSecretEpoch());
    const auto& secretKinds = resources->SecretResourceDatas();
    int amount = 0;
    for (const auto& [kind, tiles] : _cachedTiles) {
        if (!CollectionExt::Contains(secretKinds, kind)) continue;
        // Counted before the skips below, so claimed and already placed kinds are included. With
        // one kind claimed, one placed and one new, the amount is 3 though only one tile is drawn.
        ++amount;
        // A kind that already has its tile keeps it, and its breadcrumb is not raised again by a
        // later completion.
        if (_generatedSecretResources.Find(kind) || _gameSave->SecretClaimed(kind) || tiles.empty()) continue;
        BreadcrumbManager::I->Increment(Format("SimpleMap.Secret.Secret{0}", EnumName(kind)));
        const Ref<SimpleMapTile> tile = tiles[_random.Range(0, static_cast<int>(tiles.size()))];
        _generatedSecretResources.emplace(kind, tile);
        tile->SetUpSecret();
    }
    _secretAmount = amount;
    OnSecretGenerated.Raise();
}

void SimpleMapSecretManager::OnConstructionComplete() {
    UpdateAvailableResources();
}

void SimpleMapSecretManager::UpdateAvailableResources() {
    GenerateRandomSecrets();
    UpdateCachedResourceTiles();
}

float SimpleMapSecretManager::SecretValue(const Level& level, ResourceType kind) {
    // The rate stays 0 when the planet has no rate data or no entry for the kind, so the value is
    // 0 too. A rate of 12 with a multiplier of 5 gives 60.
    int rate = 0;
    const auto& planet = level.GetLevelPlanetData();
    if (planet && planet->rpmData) {
        const auto& rates = planet->rpmData->rpmValues;
        const auto entry = std::ranges::find(rates, kind, &RPMValue::resourceType);
        if (entry != rates.end()) rate = entry->value;
    }
    return Remotes::Config().simpleMapSecretResourceMultiplier * static_cast<float>(rate);
}

void SimpleMapSecretManager::OnSecretClaim(Ref<SimpleMapTile> tile) {
    const ResourceType kind = tile->GetResourceType();
    // The kind is marked as claimed even if nothing is paid out below, and listeners are told in
    // either case.
    _gameSave->SimpleMapSecretClaimed(kind);
    // The claim gives what its popup shows, to the nearest whole amount.
    if (const Ref<Level> level = tile->GetLevel()) {
        // In the default rounding mode halves go to the even neighbour: 7.5 pays 8 and 2.5 pays 2.
        // A value of 0.5 or less becomes 0 and is not credited.
        const int amount = static_cast<int>(std::nearbyint(SecretValue(*level, kind)));
        if (amount > 0)
            SaveManager::I->Resources()->AddResource(kind, amount, {.save = true, .refresh = true, .addToTotal = true});
    }
    OnSecretClaimed.Raise();
}

}  // namespace UI::SimpleMap
