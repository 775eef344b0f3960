#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_event.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "foundation/processes/process_handle.h"
#include "home/editor/home_editor_tab_type.h"
#include "home/planet/home_planet.h"
#include "ui/core/game_screen.h"
#include "world/tiles/ground_tile.h"

class CustomButton;
class GroundTileData;
class HomeEditorTab;
class HomeGroundTile;
class HomeShopTabData;
class Image;
class RectTransform;
class Sprite;
class Text;
class TicketPriceButton;

/// The frame of the home planet while it is edited: the count of built tiles, a title, back and close buttons and the
/// one tab that the edit mode and the selected tile ask for.
class HomeEditorScreen : public GameScreen {
public:
    static constexpr char ACCENT_COLOR[] = "#ffe400";
    static constexpr float SCROLL_VIEW_VALUE_CHANGED_THRESHOLD = 0.01f;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;

    /// True when the tab was already open and was only set up again.
    /// `how.nextTab` is worked out from the tab order.
    bool OpenTab(HomeEditorTabType tabType, TabOpening how, Action<> callback);
    void SetEditMode(HomePlanet::EditModeType mode, bool force);
    void SelectTile(Ref<HomeGroundTile> tile);
    void BuildSelectedTile(Asset<GroundTileData> data, bool increaseTileCount, int stage);
    /// After the tile's own removal.
    void DestroyTile();
    void RefreshProgressBar();
    void ProgressBarTextPopAnimation();
    void SetTitle(const std::string& title);
    void LogAssetLoad(const std::string& address);
    template <class T>
    Ref<T> GetTab() const {
        for (const Ref<HomeEditorTab>& tab : tabs) {
            if (const Ref<T> found = tab.As<T>()) return found;
        }
        return nullptr;
    }
    /// The tab of that type, when it is a `T`.
    template <class T>
    Ref<T> GetTab(HomeEditorTabType type) const {
        const Ref<HomeEditorTab> tab = FindTab(type);
        return tab ? tab.As<T>() : nullptr;
    }
    Ref<HomeEditorTab> FindTab(HomeEditorTabType type) const;

    void BackTabButton();
    void CloseTabButton();
    void DestroyButton();
    /// Opens the blueprint shop at that tab.
    void MoreButton(Asset<HomeShopTabData> tabData);
    /// Pauses the game; the pause screen comes back to the editor.
    void PauseButton();
    /// The hidden button of the tutorial's editor: puts the cloud account's name on the clipboard, for support.
    void SecretCloudCopyButton();

    Ref<HomePlanet> GetHomePlanet() const { return _homePlanet; }
    HomePlanet::EditModeType EditMode() const { return _editMode; }
    Ref<HomeEditorTab> CurrentTab() const { return _currentTab; }
    HomeEditorTabType CurrentTabType() const { return _currentTabType; }
    Ref<HomeGroundTile> SelectedTile() const { return _selectedTile; }
    void ClearSelectedTile() { _selectedTile = nullptr; }
    bool Tutorial() const { return _tutorial; }
    const std::set<HomeEditorTabType>& CachedTabs() const { return _cachedTabs; }
    SceneEvent<>& OnTileBuild() { return _onTileBuild; }
    SceneEvent<>& OnTileDestroy() { return _onTileDestroy; }

    Ref<SceneObject> ActionPanel() const { return actionPanel; }
    Ref<TicketPriceButton> GetTicketPriceButton() const { return ticketPriceButton; }
    const Asset<GroundTileData>& HexagonTileData() const { return hexagonTileData; }
    const Asset<GroundTileData>& PentagonTileData() const { return pentagonTileData; }
    const Asset<GroundTileData>& DecorationTileData() const { return decorationTileData; }
    const Asset<GroundTileData>& ResourceTileData() const { return resourceTileData; }
    const Asset<GroundTileData>& SlaveTileData() const { return slaveTileData; }
    const Asset<GroundTileData>& RefineryTileData() const { return refineryTileData; }
    /// The bar of the title with the back and close buttons, over which world labels would read as part of it.
    Ref<SceneObject> TitleBar() const;
    /// The row of cards of the add tab in use, none in another tab: world labels seen between its cards would read as
    /// a jumble of them.
    Ref<SceneObject> CardRow() const;
    /// The plain kind of a tile of that shape.
    const Asset<GroundTileData>& DefaultTileData(GroundTileType type) const;
    const Asset<Sprite>& BackgroundPrimaryAvailable() const { return backgroundPrimaryAvailable; }
    const Asset<Sprite>& BackgroundPrimaryUnavailable() const { return backgroundPrimaryUnavailable; }
    const Asset<Sprite>& BackgroundSecondaryAvailable() const { return backgroundSecondaryAvailable; }
    const Asset<Sprite>& BackgroundSecondaryUnavailable() const { return backgroundSecondaryUnavailable; }
    /// Gives an editor card its backgrounds by whether its step can be bought: `primary` the card's own, `secondary`
    /// its inner panels.
    void PaintCard(bool available, std::initializer_list<Ref<Image>> primary,
                   std::initializer_list<Ref<Image>> secondary) const;
    Color AvailableColor() const { return availableColor; }
    Color UnavailableColor() const { return unavailableColor; }
    Color InStockColor() const { return inStockColor; }
    Color OutOfStockColor() const { return outOfStockColor; }
    const Curve& TabOpenNextCurve() const { return tabOpenNextCurve; }
    const Curve& TabCloseNextCurve() const { return tabCloseNextCurve; }
    const Curve& TabOpenPreviousCurve() const { return tabOpenPreviousCurve; }
    const Curve& TabClosePreviousCurve() const { return tabClosePreviousCurve; }
    const Curve& CardAppearCurve() const { return cardAppearCurve; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void AdjustFrame(HomeEditorTabType tabType);
    Routine ReleaseAssets();

    Ref<SceneObject> actionPanel;
    Ref<SceneObject> progressBar;
    Ref<Image> progressBarFillImage;
    Ref<Text> progressBarText;
    Ref<SceneObject> exitButton;
    Ref<SceneObject> secretButton;
    Ref<TicketPriceButton> ticketPriceButton;
    Asset<GroundTileData> hexagonTileData;
    Asset<GroundTileData> pentagonTileData;
    Asset<GroundTileData> decorationTileData;
    Asset<GroundTileData> resourceTileData;
    Asset<GroundTileData> slaveTileData;
    Asset<GroundTileData> refineryTileData;
    std::vector<Ref<HomeEditorTab>> tabs;
    Ref<Text> tabTitleText;
    Ref<SceneObject> tabBackButton;
    Ref<SceneObject> tabCloseButton;
    Asset<Sprite> backgroundPrimaryAvailable;
    Asset<Sprite> backgroundPrimaryUnavailable;
    Asset<Sprite> backgroundSecondaryAvailable;
    Asset<Sprite> backgroundSecondaryUnavailable;
    Color availableColor{1, 1, 1, 1};
    Color unavailableColor{1, 0, 0, 1};
    Color inStockColor{0, 1, 0, 1};
    Color outOfStockColor{0.5f, 0.5f, 0.5f, 1};
    Curve tabOpenNextCurve;
    Curve tabCloseNextCurve;
    Curve tabOpenPreviousCurve;
    Curve tabClosePreviousCurve;
    Curve cardAppearCurve;

    bool _tutorial = false;
    HomeEditorTabType _currentTabType = HomeEditorTabType::None;
    Ref<HomeEditorTab> _currentTab;
    Ref<HomeGroundTile> _selectedTile;
    Ref<HomePlanet> _homePlanet;
    HomePlanet::EditModeType _editMode = HomePlanet::EditModeType::None;
    std::set<HomeEditorTabType> _cachedTabs;
    std::map<std::string, int> _assetsLoaded;
    SceneEvent<> _onTileBuild;
    SceneEvent<> _onTileDestroy;
    ProcessHandle _assetUnloadingProcess{"HomeEditorScreen/Asset Unloading"};
    RoutineToken _progressTextPop;
};
