#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "foundation/utilities/optional.h"
#include "shell/pools/effect_manager.h"
#include "world/planet/planet.h"

class HomeDecorationData;
class HomeGroundTile;
class ResourceData;
class Slave;
class TutorialArrow;
class TutorialTrigger;

/// The player's own planet: its editable tiles, how many may be built and are, the edit mode that the home editor and
/// every tile follow, and the one selected tile.
class HomePlanet : public Planet {
public:
    NESTED_ENUM(EditModeType, None, Build, Destroy);

    static constexpr int DEFAULT_TILE_COUNT = 4;
    static constexpr int RESOURCE_SYNC_MIN_DELTA_TIME = 5;  ///< Seconds.
    static constexpr float RESOURCE_SYNC_DAMAGE_PER_SECOND_MULTIPIER = 0.7f;

    /// One worker's claim, while away, on one tile that it can work.
    struct ResourceSyncRequest {
        Ref<Slave> slave;
        float timeLeft = 0;      ///< Seconds of work still to spend on this tile.
        float capacityLeft = 0;  ///< Resource units it may still fill from this tile.
        float damagePerSecond = 0;
    };

    /// What one tile's resource gives out while away, and who asks for it.
    struct ResourceSyncData {
        void AddRequest(ResourceSyncRequest request) { requests.push_back(request); }

        Asset<ResourceData> resourceData;
        std::vector<ResourceSyncRequest> requests;
    };

    /// The workers of one tile compete for the damage that its resource can take in the time they have: the gain of
    /// each request, in the order given. `upgrade` is the steps bought within the tile's tier.
    static std::vector<float> ShareResource(std::vector<ResourceSyncRequest> requests, const ResourceData& resource,
                                            int upgrade);

    /// Whether the current level's home planet is in an edit mode; screens that close go back to the editor then.
    static bool Editing();
    /// Logs each offer type of the game save's bought list that no home offer has; the list keeps it.
    static void ReportUnknownBoughtOffers();

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    Routine LoadPlanetAssets() override;
    /// Until the nodes and workers of the saved tile records have spawned, so that play starts with what the workers
    /// earned while away; content that never spawns holds it no longer than a few seconds.
    Routine WaitForInitialContent();

    /// Prestige, bought, offered and the default tiles, from the home save.
    void RefreshMaxTileCount();
    void AddTilesBuilt(int amount);
    int TileCountMax() const { return _tileCountMax; }
    /// Starting tiles are not counted.
    int TileCountBuilt() const { return _tileCountBuilt; }
    bool TileBuildingAvailable() const { return _tileCountBuilt < _tileCountMax; }

    EditModeType EditMode() const { return _editMode; }
    void SetEditMode(EditModeType mode);
    /// The HUD's edit button.
    void EnterBuildMode();
    Ref<HomeGroundTile> SelectedGroundTile() const { return _selectedGroundTile; }
    void SelectGroundTile(Ref<HomeGroundTile> tile);
    void DeselectGroundTile();
    /// Only that tile shows an outline and takes taps.
    void IsolateTileSelection(int elementIndex, bool updateOutline);
    void OpenTileSelection();

    std::vector<Ref<HomeGroundTile>> GetHomeGroundTiles(const std::function<bool(const HomeGroundTile&)>& match) const;
    const std::vector<Ref<HomeGroundTile>>& HomeGroundTiles() const { return homeGroundTiles; }
    /// Null for an index that names no tile of the planet.
    Ref<HomeGroundTile> GetHomeGroundTile(int elementIndex) const;

    Color TileOutlineColorSelected() const { return tileOutlineColorSelected; }
    Color TileOutlineColorDeselected() const { return tileOutlineColorDeselected; }
    Ref<HomeGroundTile> TutorialTileFirst() const { return tutorialTileFirst; }
    Ref<HomeGroundTile> TutorialTileSecond() const { return tutorialTileSecond; }
    Ref<HomeGroundTile> TutorialTileFlag() const { return tutorialTileFlag; }
    Ref<HomeGroundTile> TutorialTileResource() const { return tutorialTileResource; }
    Ref<HomeGroundTile> TutorialTileResourceSecond() const { return tutorialTileResourceSecond; }
    Ref<HomeGroundTile> TutorialTileSlave() const { return tutorialTileSlave; }

    /// Credits every worker with what it would have delivered since its last simulation. Refused until the saved
    /// nodes and workers have all spawned.
    void SynchronizeHomeResources();
    /// Whether the workers have filled enough of their capacity to greet the player with what they brought.
    bool CheckHomeResources() const;
    /// The remote multiplier of the claim screen's second button, at least 1.
    static float ResourceScreenAdMultiplier();
    void OnResourceInitialized();
    void OnSlaveInitialized();
    /// The tutorial's arrow on the planet; absent once the tutorial is done.
    Ref<::TutorialArrow> GetTutorialArrow() const { return _tutorialArrow; }
    /// The first call switches the volume on; later calls do nothing.
    void ActivateTutorialFlagTrigger();
    void ActivateTutorialResourceTrigger();

    void OnPrestigeLevelChanged();
    void OnBuildingRewardClaimed(Asset<HomeDecorationData> decorationData);

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void Teardown() override;

private:
    void CountSavedTiles();
    /// Whether the nodes and workers of the saved tile records have all spawned.
    bool InitialContentSpawned() const;
    /// Takes the planet back to the start of the saved tutorial stage.
    void ResetTutorialStage(int stage);
    int PrestigeGrantedInStage(int stage) const;
    void ClearTutorialTile(const Ref<HomeGroundTile>& tile);
    void LoadTutorialArrow();
    /// The tiles that hold decorations, swept round the spawn point.
    std::vector<Ref<HomeGroundTile>> DecoratedTilesInSweep(const Asset<HomeDecorationData>& only) const;
    Routine RefreshDecorations();
    Routine ClaimBuildingSequence(Asset<HomeDecorationData> decorationData);

    Color tileOutlineColorSelected{1, 1, 1, 1};
    Color tileOutlineColorDeselected{1, 1, 1, 1};
    std::vector<Ref<HomeGroundTile>> homeGroundTiles;
    /// Shown on a tile when a claimed building reward raises what stands there.
    Optional<std::vector<Effect>> claimBuildingEffects;
    Ref<HomeGroundTile> tutorialTileFirst;
    Ref<HomeGroundTile> tutorialTileSecond;
    Ref<HomeGroundTile> tutorialTileFlag;
    Ref<HomeGroundTile> tutorialTileResource;
    Ref<HomeGroundTile> tutorialTileResourceSecond;
    Ref<HomeGroundTile> tutorialTileSlave;
    Ref<TutorialTrigger> flagTutorialTrigger;
    Ref<TutorialTrigger> resourceTutorialTrigger;
    std::string tutorialArrowAddress = "TutorialArrowPrefab";

    Ref<::TutorialArrow> _tutorialArrow;
    bool _flagTutorialTriggerActive = false;
    bool _resourceTutorialTriggerActive = false;

    std::map<int, Ref<HomeGroundTile>> _homeGroundTileCache;
    bool _prestigeLevelUpdateQueued = false;
    bool _resourceUpdateRequired = false;
    int _initialResourcesRequired = 0;
    int _initialSlavesRequired = 0;
    int _resourcesInitialized = 0;
    int _slavesInitialized = 0;
    int _tileCountMax = DEFAULT_TILE_COUNT;
    int _tileCountBuilt = 0;
    EditModeType _editMode = EditModeType::None;
    Ref<HomeGroundTile> _selectedGroundTile;
};
