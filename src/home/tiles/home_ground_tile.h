#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/math/color.h"
#include "foundation/animation/orientation.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "home/editor/home_editor_tab_type.h"
#include "home/planet/home_planet.h"
#include "persistence/records/level_save.h"
#include "shell/config/resource_type.h"
#include "shell/pools/effect_manager.h"
#include "world/tiles/ground_tile.h"

class CameraManager;
class GroundTileData;
class HomeDecoration;
class HomeDecorationData;
class HomeEditorScreen;
class HomeGroundTileUI;
class HomeItemData;
class HomeLevel;
class Refinery;
class Renderer;
class Resource;
class ResourceData;
class HomeResourceData;
class HomeRefineryData;
class HomeSlaveBase;
class HomeSlaveData;
class Slave;
struct RequirementTier;
class UnderConstructionUI;
struct ExtraContent;

/// One editable tile of the home planet. It is hidden while locked, a translucent outline once it borders solid
/// ground, and once built carries a kind, a height stage from 0 to 4 and at most one kind of content.
class HomeGroundTile : public GroundTile, public ISetup, public ILateStep, public ISavableElement {
public:
    NESTED_ENUM(StateType, None, Locked, Unlocked, Built, Unavailable);
    NESTED_ENUM(SlaveUpgradeType, Tool, Capacity, Range);
    NESTED_ENUM(RefineryUpgradeType, Production, Conversion);

    /// A decoration that a starting tile comes with.
    struct StartingDecorationData {
        void Describe(Fields& fields);

        Asset<HomeDecorationData> decorationData;
        Orientation orientation;
    };

    static constexpr int LAST_STAGE = 4;
    static constexpr int BUILT_STAGE = 1;
    static constexpr int DEFAULT_STAGE = 0;
    static constexpr int SKIP_UNDER_CONSTRUCTION_PRICE = 1;
    static constexpr int SKIP_UNDER_CONSTRUCTION_DURATION = 1800;  ///< Seconds of construction that one ticket skips.
    static constexpr float TILE_BASE_HEIGHT = 3.0f;
    static constexpr float TILE_STAGE_HEIGHT = 0.5f;
    static constexpr float HEXAGON_REFERENCE_SIZE = 23.15152931213379f;
    static constexpr float PENTAGON_REFERENCE_SIZE = 9.62556266784668f;
    static constexpr float HEXAGON_SCALE_FACTOR_MULTIPLIER = 0.6f;
    static constexpr float PENTAGON_SCALE_FACTOR_MULTIPLIER = 0.6f;

    int ExecutionOrder() const override { return -95; }
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Setup() override;
    void OnLateStep(float deltaTime, bool force) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int value) override { elementIndex = value; }
    void UpdatePathNodes() override;
    void OnPlayerEnterTile() override;
    void OnPlayerExitTile() override;
    void SetSurfaceMaterial(const Asset<Material>& material) override;

    // State, stage and look.
    StateType State() const { return _state; }
    int Stage() const { return _stage; }
    const Asset<GroundTileData>& Data() const { return _data; }
    bool Selected() const { return _selected; }
    bool StartingTile() const { return startingTile; }
    bool Solid() const { return _state == StateType::Built || _state == StateType::Unavailable; }
    int Index() const { return index; }
    void SetData(Asset<GroundTileData> data, bool force, Action<> callback = {});
    void SetState(StateType state, bool force);
    bool GetUnlockedState() const;
    void UpdateNeighbourStates();
    void SetStage(int stage, bool force, Action<> callback = {});
    void LoadGroundTileMesh(int stage, Action<bool> callback);
    void LoadGroundTileMesh(Action<bool> callback) { LoadGroundTileMesh(_stage, std::move(callback)); }
    void IncreaseStage();
    void DecreaseStage();
    void EditModeChanged(HomePlanet::EditModeType mode, HomePlanet::EditModeType previousMode);
    void UpdateCollider();
    void UpdateOutline(bool force);
    void UpdatePlusIcon(bool force);
    void ToggleOutlineDash(bool enable);
    void ToggleTransparency(bool enable);
    bool SelectionEnabledOverride() const { return _selectionEnabledOverride; }
    bool SelectionDisabledOverride() const { return _selectionDisabledOverride; }
    void SetSelectionEnabledOverride(bool value) { _selectionEnabledOverride = value; }
    void SetSelectionDisabledOverride(bool value) { _selectionDisabledOverride = value; }
    float TileScaleFactor() const { return _tileScaleFactor; }

    // Selection, asked for by the planet only.
    bool Select();
    void Deselect();
    void SetSelectionCameraOverride();

    // The world-space panel.
    /// Runs the callback with the panel, spawning it when the tile is near enough; drops it otherwise.
    void ValidateUI(Action<> callback);
    void RefreshUI();
    void HideUI();
    void ReturnUI();
    bool UIVisible(float additionalDistance) const;
    Ref<HomeGroundTileUI> UI() const { return _ui; }

    // Contents.
    bool DecorationAdded() const { return _decorationAdded; }
    const OrderedMap<Asset<HomeDecorationData>, std::vector<Ref<HomeDecoration>>>& CurrentDecorations() const {
        return _currentDecorations;
    }
    int CurrentVariantIndex() const { return _currentVariantIndex; }
    bool ResourceAdded() const { return _resourceAdded; }
    const Asset<HomeResourceData>& CurrentResourceData() const { return _currentResourceData; }
    int CurrentResourceTier() const { return _currentResourceTier; }
    int CurrentResourceUpgrade() const { return _currentResourceUpgrade; }
    const std::vector<Ref<Resource>>& CurrentResources() const { return _currentResources; }
    int ResourcePartsSpawned() const { return _resourcePartsSpawned; }
    SceneEvent<Ref<Resource>>& OnResourceSpawned() { return _onResourceSpawned; }
    SceneEvent<Ref<Resource>>& OnResourceRemoved() { return _onResourceRemoved; }
    bool SlaveAdded() const { return _slaveAdded; }
    bool SlaveSpawned() const { return _slaveSpawned; }
    const Asset<HomeSlaveData>& CurrentSlaveData() const { return _currentSlaveData; }
    Ref<HomeSlaveBase> CurrentSlaveBase() const { return _currentSlaveBase; }
    Ref<Slave> CurrentSlave() const { return _currentSlave; }
    int CurrentSlaveToolUpgrade() const { return _slaveToolUpgrade; }
    int CurrentSlaveCapacityUpgrade() const { return _slaveCapacityUpgrade; }
    int CurrentSlaveRangeUpgrade() const { return _slaveRangeUpgrade; }
    int CurrentSlaveUpgrade() const { return _slaveToolUpgrade + _slaveCapacityUpgrade + _slaveRangeUpgrade; }
    int CurrentSlaveTier() const;
    bool RefineryAdded() const { return _refineryAdded; }
    bool RefinerySpawned() const { return _refinerySpawned; }
    const Asset<HomeRefineryData>& CurrentRefineryData() const { return _currentRefineryData; }
    Ref<Refinery> CurrentRefinery() const { return _currentRefinery; }
    /// Where the refinery keeps its production queue in the level save.
    int RefineryElementIndex() const { return -10 * elementIndex; }
    bool ExtraAdded() const { return _extraContent != nullptr; }
    bool HasContent() const { return _decorationAdded || ResourceAdded() || SlaveAdded() || RefineryAdded(); }
    /// The item on the tile: the first decoration kind, else the node, worker or refinery. Null for none.
    Asset<HomeItemData> GetCurrentHomeItemData() const;
    std::string GetCurrentContentKey() const;
    std::span<const ExtraContent> GetCurrentExtraContents() const;
    HomeEditorTabType GetEditorTabType() const;
    /// The share of its price that a removed tile pays back: the remote one, or 0.75 when it lies outside 0 to 1.
    static float TileDestroyRefundMultiplier();
    /// Server epoch seconds; -1 while the timer waits to start; 0 when nothing is being built.
    std::int64_t UnderConstructionEndTime() const { return _underConstructionEndTime; }
    int UnderConstructionDuration() const { return _underConstructionDuration; }
    bool UnderConstruction() const { return _underConstructionEndTime != 0; }
    void SetUnderConstructionValues(int duration, std::int64_t endTime);
    /// Ends `duration` seconds from now; -1 waits to start and 0 is none.
    void SetUnderConstructionValues(int duration);
    /// Of the item on the tile; -1 for none.
    int GetBuildTimeDuration() const;
    void UnderConstructionStart();
    /// After the end time was lowered.
    void UnderConstructionSkip();
    /// Places the content with its prestige; nothing when no construction runs.
    void UnderConstructionComplete();
    void UnderConstructionReset();
    Ref<UnderConstructionUI> ConstructionLabel() const { return _constructionLabel; }

    void BuildTile(Asset<GroundTileData> data, int stage);
    void AddDecoration(Asset<HomeDecorationData> data, bool force, bool addPrestige);
    void AddResource(Asset<HomeResourceData> data, bool force, bool addPrestige);
    void AddSlave(Asset<HomeSlaveData> data, bool force, bool addPrestige);
    void SpawnSlave(Asset<HomeSlaveData> data, bool loading, Action<> onInitialized);
    void UpgradeSlave(SlaveUpgradeType type);
    void DestroyCurrentSlave();
    /// The workers within two rings choose the tiles they serve again.
    void UpdateNearbySlaveRanges();
    void ToggleSlaveSelectionEffects(bool enable);
    void UpdateSlaveSelectionEffects() { ToggleSlaveSelectionEffects(_selected); }
    void AddRefinery(Asset<HomeRefineryData> data, bool force, bool addPrestige);
    void SpawnRefinery(Asset<HomeRefineryData> data, bool loading, Action<> onInitialized);
    /// Upgrades belong to the refinery's kind and outlive the refinery.
    void UpgradeRefinery(RefineryUpgradeType type);
    /// Its queued inputs come back in full.
    void DestroyCurrentRefinery();
    /// Part `index` of a tier, at the spawn point of that number.
    void SpawnResource(Asset<HomeResourceData> data, int tier, int index, bool loading);
    /// One more part, or the next tier after the last step of one.
    void UpgradeResource();
    void DestroyCurrentResources(bool removeBuiltHomeShopItem);
    void ToggleResourceBlockedPathNodes(Ref<Resource> resource, bool enable);
    void SpawnDecoration(Asset<HomeDecorationData> data, std::optional<Orientation> orientation, Action<> onInitialized,
                         bool loading);
    void UpdateDecorations(int prestigeLevel, bool force);
    bool PassDecorationClaimed(const HomeDecorationData& data) const;
    void SpawnNextVariant();
    bool HasMultipleVariants() const;
    void SpawnCurrentExtraContent();
    void SpawnNextExtraContent();
    void DestroyCurrentExtraContent();
    /// An angle of 0 means 30 degrees.
    void RotateTileContent(float angle, bool callback, bool addAngle);
    void ValidateContentRotation();
    void AddPrestige(int amount);
    /// True when only the contents went and the tile stays built.
    bool DestroyTile();
    SceneEvent<>& OnContentRotated() { return onContentRotated; }

    void LogAssetLoad(const std::string& address);
    void DiscoveredBySlave(int order);

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;
    void Teardown() override;

private:
    /// The record is looked up at each use, as a whole-tile removal deletes it.
    Shared<LevelSave::CustomTileSaveData> Record() const;
    void SetupContents();
    void LoadSavedContents();
    /// Raises or lowers by one stage and remembers the height for the tile and its kind of content.
    void StepStage(int step);
    void ApplyStagePosition();
    void RecomputeScaleFactor();
    /// The content's turn about the tile's up axis, in degrees from 0 to 360.
    float ContentAngle() const;
    void SaveContentRotation();
    void SetOutline(float position, float thickness, Color color, float duration, bool force);
    void SetPlusIcon(Color color, float duration, bool force);
    void EnsureOwnMaterial();
    void PlayEffects(const Optional<std::vector<Effect>>& effects) const;
    void SpawnUI(Action<> callback);
    /// Shows the panel's buttons of a built tile: take apart, extras and variants where it has them, contents and
    /// extrusion.
    void ShowBuiltButtons();
    void SpawnExtraContent(const ExtraContent& entry);
    void PlaceDecoration(Template<HomeDecoration> original, Asset<HomeDecorationData> data, int decorationLevel,
                         std::optional<Orientation> orientation, Action<> onInitialized, bool loading, bool updating);
    void DestroyCurrentDecorations();
    void PlaceResource(Template<Resource> original, int index, bool loading);
    void LoadSavedResource(const std::string& key);
    void LoadSavedSlave(const std::string& key);
    void LoadSavedRefinery(const std::string& key);
    void PlaceRefinery(Template<Refinery> original, Asset<HomeRefineryData> data, bool loading, Action<> onInitialized);
    /// Shows the upgrade button outside edit mode once a worker or a refinery stands finished.
    bool UpgradeButtonDue() const;
    void PlaceSlaveBase(Template<HomeSlaveBase> original, Asset<HomeSlaveData> data, bool loading,
                        Action<> onInitialized);
    void RemoveContents();
    void RemoveWholeTile();
    int PrestigeOfContents() const;
    /// What taking the tile or its contents apart gives back, summed over every price that was paid.
    struct RefundTotal {
        /// Adds floor(m x amount x k) of each resource of a price, or its tickets when it asks only tickets.
        void Add(const RequirementTier* price, float multiplier, int times);

        std::map<ResourceType, int> resources;
        std::vector<ResourceType> order;  ///< The resources in the order that the prices first name them.
        int tickets = 0;
    };
    void Refund();
    RefundTotal SumRefund(float multiplier) const;
    void PayRefund(const RefundTotal& refund, float multiplier);
    /// Up to ten pickups of a refunded resource fly from the tile onto it.
    void ThrowRefundPickups(const Asset<ResourceData>& data, ResourceType type, int amount);
    Routine AssetUnloadingSequence();
    Routine OutlineTransition(float position, float thickness, Color color, float duration);
    Routine Discovery(float delay);
    Routine UnderConstructionSequence();
    void SpawnConstructionLabel(Template<UnderConstructionUI> original);
    void ToggleConstructionLabel();
    Ref<HomeEditorScreen> EditorScreen() const;

    int index = 0;
    int elementIndex = 0;
    Ref<Transform> billboard;
    Ref<Renderer> plusIconRenderer;
    bool startingTile = false;
    int startingStage = BUILT_STAGE;
    Asset<GroundTileData> startingData;
    std::vector<StartingDecorationData> startingDecorationDatas;
    std::vector<Ref<Transform>> resourceSpawnPoints;
    Template<HomeGroundTileUI> UIAsset;
    float UILoadDistanceSqrPlayer = 40;
    float UILoadDistanceSqrCamera = 1200;
    float discoveryEffectDelay = 0.04f;  ///< Seconds of game time.
    Color dashedOutlineColor{1, 1, 1, 1};
    Optional<std::vector<Effect>> tileBuildEffects;
    Optional<std::vector<Effect>> tileSelectionEffects;
    Optional<std::vector<Effect>> tileDestroyEffects;
    Optional<std::vector<Effect>> tileContentDestroyEffects;
    Optional<std::vector<Effect>> decorationSpawnEffects;
    Optional<std::vector<Effect>> resourceSpawnEffects;
    Optional<std::vector<Effect>> slaveSpawnEffects;
    Optional<std::vector<Effect>> slaveUpgradeEffects;
    Optional<std::vector<Effect>> discoveredBySlaveEffects;
    Optional<std::vector<Effect>> refinerySpawnEffects;
    Optional<std::vector<Effect>> refineryUpgradeEffects;
    Optional<std::vector<Effect>> underConstructionSkipEffects;
    SceneEvent<> onContentRotated;

    StateType _state = StateType::None;
    int _stage = -1;
    Asset<GroundTileData> _data;
    bool _selected = false;
    bool _selectionEnabledOverride = false;
    bool _selectionDisabledOverride = false;
    HomePlanet::EditModeType _editMode = HomePlanet::EditModeType::None;
    Ref<HomeLevel> _homeLevel;
    Ref<HomePlanet> _homePlanet;
    Ref<CameraManager> _cameraManager;
    Ref<HomeGroundTileUI> _ui;
    bool _spawningUI = false;
    std::deque<Action<>> _uiCallbacks;
    float _tileScaleFactor = 1;
    bool _ownMaterial = false;
    bool _dashedOutline = false;
    std::string _lastExtraContentKey;
    std::string _currentMeshAddress;
    bool _setupRequired = false;
    bool _setupCompleted = false;
    std::int64_t _underConstructionEndTime = 0;  ///< Server epoch seconds; 0 for none.
    int _underConstructionDuration = 0;          ///< Whole seconds of the construction, for its progress bar.
    Ref<SceneObject> _constructionRopes;
    Ref<UnderConstructionUI> _constructionLabel;
    RoutineToken _constructionSequence;
    bool _constructionRunning = false;
    Vector3 _billboardPosition;
    std::map<std::string, int> _assetLoads;

    bool _resourceAdded = false;
    Asset<HomeResourceData> _currentResourceData;
    int _currentResourceTier = 0;
    int _currentResourceUpgrade = 0;
    std::vector<Ref<Resource>> _currentResources;
    Template<Resource> _resourceTemplate;  ///< What the parts of the current tier came from.
    int _resourcePartsSpawned = 0;
    std::unordered_map<Ref<Resource>, std::vector<int>> _resourceBlockedNodes;
    SceneEvent<Ref<Resource>> _onResourceSpawned;
    SceneEvent<Ref<Resource>> _onResourceRemoved;

    bool _slaveAdded = false;
    bool _slaveSpawned = false;
    int _slaveRequest = 0;  ///< Only the latest spawn places its base and worker.
    Asset<HomeSlaveData> _currentSlaveData;
    Ref<HomeSlaveBase> _currentSlaveBase;
    Template<HomeSlaveBase> _slaveBaseTemplate;
    Ref<Slave> _currentSlave;
    int _slaveToolUpgrade = 0;
    int _slaveCapacityUpgrade = 0;
    int _slaveRangeUpgrade = 0;

    bool _refineryAdded = false;
    bool _refinerySpawned = false;
    int _refineryRequest = 0;  ///< Only the latest spawn places its refinery.
    Asset<HomeRefineryData> _currentRefineryData;
    Ref<Refinery> _currentRefinery;
    Template<Refinery> _refineryTemplate;

    bool _decorationAdded = false;
    OrderedMap<Asset<HomeDecorationData>, std::vector<Ref<HomeDecoration>>> _currentDecorations;
    int _currentVariantIndex = 0;
    int _currentExtraContentIndex = -1;
    Ref<SceneObject> _extraContent;
    Template<SceneObject> _extraContentTemplate;
    int _extraContentRequest = 0;

    RoutineToken _outlineRoutine;
    RoutineToken _plusIconRoutine;
    ProcessHandle _stageChangeProcess{"HomeGroundTile/Stage Change Animation"};
    ProcessHandle _assetUnloadingProcess{"HomeGroundTile/Asset Unloading"};
};
