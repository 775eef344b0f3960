#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/assets/asset.h"
#include "engine/core/action.h"
#include "shell/config/resource_info.h"

class GroundTileData;
class HomeItemData;
class HomeRefineryData;
class HomeResourceData;
class HomeSlaveData;
class LevelPlanetData;
class LevelRecord;
class ResourceData;
class Sprite;

/// What a home edit reports to the quests of its kind: nothing, the destination planet, the goods collected, the item
/// built or upgraded, or an unlocked level's save id.
using HomeQuestEventData =
    std::variant<std::monostate, Asset<LevelPlanetData>, ResourceInfo, Asset<HomeItemData>, std::string>;

/// One quest of the home planet's chain. Its asset's name is its key in the home save, the remote order and
/// analytics; its count lives in the home save. Its class is its kind, by which the home level feeds it edits.
class HomeQuestData : public AssetObject {
public:
    virtual std::string Title() const { return _title; }
    virtual std::string Description() const { return _description; }
    virtual Asset<Sprite> PrimarySprite() const { return _primarySprite; }
    virtual Asset<Sprite> SecondarySprite() const { return _secondarySprite; }
    /// Loads what the quest shows, then sets `AssetsLoaded` and calls back; a quest that fails logs and never calls.
    virtual void LoadAssets(Action<> callback);
    /// How much an edit counts for this quest, or nothing when it does not.
    virtual std::optional<int> Validate(const HomeQuestEventData& data) const { return 1; }

    bool AssetsLoaded() const { return _assetsLoaded; }
    int RequiredAmount() const { return requiredAmount; }
    int PrestigeReward() const { return prestigeReward; }

    void Describe(Fields& fields) override;

protected:
    void Loaded(const Action<>& callback);
    void LogLoadFailure(std::string_view reason) const;
    /// Loads an item into `into` and then calls back; nothing more when it fails.
    template <class T>
    void LoadItem(const std::string& address, Asset<T>& into, const Action<>& callback);
    /// Takes a planet and its icon from the catalogue.
    void LoadPlanet(const std::string& levelId, Asset<LevelPlanetData>& planet, Asset<Sprite>& sprite,
                    const Action<>& callback);

    int requiredAmount = 1;
    int prestigeReward = 0;

private:
    bool _assetsLoaded = false;
    std::string _title;
    std::string _description;
    Asset<Sprite> _primarySprite;
    Asset<Sprite> _secondarySprite;
};

/// Travel from home to one planet.
class HomeQuestDataTravel : public HomeQuestData {
public:
    std::string Title() const override;
    std::string Description() const override;
    Asset<Sprite> PrimarySprite() const override { return _planetSprite; }
    void LoadAssets(Action<> callback) override;
    std::optional<int> Validate(const HomeQuestEventData& data) const override;

    void Describe(Fields& fields) override;

private:
    std::string planetKey;
    Asset<LevelPlanetData> _planetData;
    Asset<Sprite> _planetSprite;
};

/// Collect one resource from the worker bases; counts by the amount collected.
class HomeQuestDataCollect : public HomeQuestData {
public:
    std::string Title() const override;
    std::string Description() const override;
    Asset<Sprite> PrimarySprite() const override;
    Asset<Sprite> SecondarySprite() const override { return _resourceSprite; }
    void LoadAssets(Action<> callback) override;
    std::optional<int> Validate(const HomeQuestEventData& data) const override;

    void Describe(Fields& fields) override;

private:
    void CallbackWhenLoaded(const Action<>& callback);

    std::string homeSlaveDataKey;
    ResourceType resourceType = ResourceType::None;
    Asset<HomeSlaveData> _homeSlaveData;
    Asset<ResourceData> _resourceData;
    Asset<Sprite> _resourceSprite;
};

/// Build one home item.
class HomeQuestDataBuildItem : public HomeQuestData {
public:
    std::string Title() const override;
    std::string Description() const override;
    Asset<Sprite> PrimarySprite() const override;
    void LoadAssets(Action<> callback) override;
    std::optional<int> Validate(const HomeQuestEventData& data) const override;

    void Describe(Fields& fields) override;

private:
    std::string homeItemDataKey;
    std::string homeItemDirectory;
    Asset<HomeItemData> _homeItemData;
};

/// Build more tiles; counts every tile built.
class HomeQuestDataBuildTile : public HomeQuestData {
public:
    std::string Title() const override;
    std::string Description() const override;
    Asset<Sprite> PrimarySprite() const override;
    void LoadAssets(Action<> callback) override;

private:
    Asset<GroundTileData> _groundTileData;
};

/// Unlock one planet. It counts its own level, once: at the first home load after the level is unlocked.
class HomeQuestDataCompletePlanet : public HomeQuestData {
public:
    std::string Title() const override;
    std::string Description() const override;
    Asset<Sprite> PrimarySprite() const override { return _planetSprite; }
    void LoadAssets(Action<> callback) override;
    std::optional<int> Validate(const HomeQuestEventData& data) const override;

    void Describe(Fields& fields) override;

private:
    Asset<LevelRecord> levelRecord;
    Asset<LevelPlanetData> _planetData;
    Asset<Sprite> _planetSprite;
};

/// Upgrade one kind of resource node.
class HomeQuestDataUpgradeResource : public HomeQuestData {
public:
    std::string Title() const override;
    std::string Description() const override;
    Asset<Sprite> PrimarySprite() const override;
    void LoadAssets(Action<> callback) override;
    std::optional<int> Validate(const HomeQuestEventData& data) const override;

    void Describe(Fields& fields) override;

private:
    std::string homeResourceDataKey;
    Asset<HomeResourceData> _homeResourceData;
};

/// Upgrade one line of one kind of worker; the kind says which line. The kinds of a line differ only in the key of
/// their title, which a table gives.
class HomeQuestDataUpgradeSlave : public HomeQuestData {
public:
    std::string Title() const override;
    std::string Description() const override;
    Asset<Sprite> PrimarySprite() const override;
    void LoadAssets(Action<> callback) override;
    std::optional<int> Validate(const HomeQuestEventData& data) const override;

    void Describe(Fields& fields) override;

private:
    std::string homeSlaveDataKey;
    Asset<HomeSlaveData> _homeSlaveData;
};

class HomeQuestDataUpgradeSlaveTool : public HomeQuestDataUpgradeSlave {};
class HomeQuestDataUpgradeSlaveRange : public HomeQuestDataUpgradeSlave {};
class HomeQuestDataUpgradeSlaveCapacity : public HomeQuestDataUpgradeSlave {};

/// Upgrade one line of one kind of refinery; the kind says which line, and its title as for the workers.
class HomeQuestDataUpgradeRefinery : public HomeQuestData {
public:
    std::string Title() const override;
    std::string Description() const override;
    Asset<Sprite> PrimarySprite() const override;
    void LoadAssets(Action<> callback) override;
    std::optional<int> Validate(const HomeQuestEventData& data) const override;

    void Describe(Fields& fields) override;

private:
    std::string homeRefineryDataKey;
    Asset<HomeRefineryData> _homeRefineryData;
};

class HomeQuestDataUpgradeRefineryProduction : public HomeQuestDataUpgradeRefinery {};
class HomeQuestDataUpgradeRefineryConversion : public HomeQuestDataUpgradeRefinery {};
