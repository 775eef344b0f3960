#pragma once

#include <map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "shell/config/resource_type.h"

class GameSave;
class Level;

namespace UI::SimpleMap {

class SimpleMapTile;

/// The resource kinds whose open tiles can carry a secret.
class SimpleMapSecretResources : public AssetObject {
public:
    const std::vector<ResourceType>& SecretResourceDatas() const { return secretResourceDatas; }
    void Describe(Fields& fields) override;

    std::vector<ResourceType> secretResourceDatas;
};

/// Hides one secret per secret-bearing kind on an open tile of that kind. The tiles are drawn from a generator seeded
/// with the start of the current period, so they stay put for the period; a new period clears the claims. Secrets
/// exist only while the game is online when the map is made.
class SimpleMapSecretManager : public Component {
public:
    void Initialize(std::vector<Ref<SimpleMapTile>> tiles);
    void UpdateCachedResourceTiles();
    void GenerateRandomSecrets();
    void UpdateAvailableResources();
    void OnSecretClaim(Ref<SimpleMapTile> tile);
    /// The kinds of this planet that carry secrets, claimed or not.
    int SecretAmount() const { return _secretAmount; }
    /// Whether a tile of the map, open or not, is of a kind that carries secrets: offline too, where none is hidden.
    bool HasSecretKinds() const;
    /// What a claim of that kind gives on this planet: the multiplier times its rate per minute.
    static float SecretValue(const Level& level, ResourceType kind);
    Ref<SimpleMapTile> SecretTile(ResourceType kind) const { return _generatedSecretResources.ValueOr(kind); }

    SceneEvent<> OnSecretClaimed, OnSecretGenerated;

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void OnConstructionComplete();

    Asset<SimpleMapSecretResources> resources;

    std::vector<Ref<SimpleMapTile>> _mapTiles;
    OrderedMap<ResourceType, Ref<SimpleMapTile>> _generatedSecretResources;
    Shared<GameSave> _gameSave;
    OrderedMap<ResourceType, std::vector<Ref<SimpleMapTile>>> _cachedTiles;
    RandomGenerator _random;
    int _secretAmount = 0;
    bool _listensToCompletions = false;
};

}  // namespace UI::SimpleMap
