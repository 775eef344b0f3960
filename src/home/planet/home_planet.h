#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "world/planet/planet.h"

class HomeDecorationData;
class HomeGroundTile;

/// The player's own planet: its editable tiles, how many may be built and are, the edit mode that the home editor and
/// every tile follow, and the one selected tile.
class HomePlanet : public Planet {
public:
    NESTED_ENUM(EditModeType, None, Build, Destroy);

    static constexpr int DEFAULT_TILE_COUNT = 4;

    /// Whether the current level's home planet is in an edit mode; screens that close go back to the editor then.
    static bool Editing();

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    Routine LoadPlanetAssets() override;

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

    void OnPrestigeLevelChanged();
    void OnBuildingRewardClaimed(Asset<HomeDecorationData> decorationData);

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void Teardown() override;

private:
    void CountSavedTiles();
    /// The tiles that hold decorations, swept round the spawn point.
    std::vector<Ref<HomeGroundTile>> DecoratedTilesInSweep(const Asset<HomeDecorationData>& only) const;
    Routine RefreshDecorations();
    Routine ClaimBuildingSequence(Asset<HomeDecorationData> decorationData);

    Color tileOutlineColorSelected{1, 1, 1, 1};
    Color tileOutlineColorDeselected{1, 1, 1, 1};
    std::vector<Ref<HomeGroundTile>> homeGroundTiles;
    Ref<HomeGroundTile> tutorialTileFirst;
    Ref<HomeGroundTile> tutorialTileSecond;
    Ref<HomeGroundTile> tutorialTileFlag;
    Ref<HomeGroundTile> tutorialTileResource;
    Ref<HomeGroundTile> tutorialTileResourceSecond;
    Ref<HomeGroundTile> tutorialTileSlave;

    std::map<int, Ref<HomeGroundTile>> _homeGroundTileCache;
    bool _prestigeLevelUpdateQueued = false;
    int _tileCountMax = DEFAULT_TILE_COUNT;
    int _tileCountBuilt = 0;
    EditModeType _editMode = EditModeType::None;
    Ref<HomeGroundTile> _selectedGroundTile;
};
