#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"
#include "shell/config/resource_info.h"

class Construction;
class InfoPopup;
class Level;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

namespace UI::SimpleMap {

class SimpleMap;

/// How a tile follows its construction site.
ENUM(SimpleMapTileType, Default = 0, Additional = 1, AlwaysUnlocked = 2);

/// The trade that a tile shows for a trader in its area, as authored on the tile.
struct TraderRequirements {
    void Describe(Fields& fields);

    std::string RequirementSpriteAsset = "<sprite=\"Wood\" index=0>";
    std::string RequirementSpriteAssetPath = "SpriteAssets/LevelResources/Wood.asset";
    std::string ProductsSpriteAsset = "<sprite=\"Coin\" index=0>";
    std::string ProductsSpriteAssetpath = "SpriteAssets/LevelResources/Coin.asset";
    int RequirementAmount = 10;
    int ProductAmount = 10;
};

/// One area of the planet on the simple map, bound to the construction site that opens it.
class SimpleMapTile : public Component {
public:
    static constexpr const char* ArrowSpriteAsset = "SpriteAssets/UI/ArrowMap.asset";

    void Initialize(Ref<Level> level, Ref<SimpleMap> map);
    void RefreshRequirements();
    /// Draws the tile open, closed or openable by its construction.
    void RefreshLook();
    void SetUnlocked();
    void SetLocked();
    void SetUnlockable();
    /// The requirements of the construction's current stage; empty without one.
    std::vector<ResourceInfo> GetRequirements() const;
    void ShowTooltip();

    // The secret (SimpleMapSecretManager).
    void SetUpSecret();
    void ClaimSecret();
    void ShowInfoPopUp();

    int ElementIndex() const { return elementIndex; }
    SimpleMapTileType TileType() const { return tileType; }
    ResourceType GetResourceType() const { return resourceType; }
    Ref<Construction> GetConstruction() const { return _construction; }
    Ref<Level> GetLevel() const { return _level; }
    const Optional<TraderRequirements>& GetTraderRequirements() const { return traderRequirements; }
    /// The construction is completed and unlocked.
    bool Completed() const;
    bool SecretShown() const;

    void Describe(Fields& fields) override;

private:
    int elementIndex = 0;
    SimpleMapTileType tileType = SimpleMapTileType::Default;
    ResourceType resourceType = ResourceType::None;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> iconSpriteRenderer;
    Ref<SceneObject> resourceBillboard;
    Ref<SceneObject> resourceBillboardContent;
    Ref<SceneObject> toolUpgradeIconObject;
    Ref<SceneObject> refineryIconObject;
    Ref<SceneObject> content;
    Optional<TraderRequirements> traderRequirements;
    std::vector<Ref<ParticleSystem>> secretEffects;
    Ref<SceneObject> secretUI;
    Ref<InfoPopup> infoPopup;
    Color LockedColor{0.5f, 0.5f, 0.5f, 0.25f};
    Asset<Sprite> lockedSprite;
    Color UnlockableColor{0.5f, 0.5f, 0.5f, 1};
    Asset<Sprite> unlockedSprite;

    Color _tileColor;
    Ref<Level> _level;
    Ref<SimpleMap> _map;
    Ref<Construction> _construction;
    int _previousStage = -1;
};

}  // namespace UI::SimpleMap
