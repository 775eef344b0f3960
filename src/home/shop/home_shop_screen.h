#pragma once

#include <string>
#include <vector>

#include "audio_input/controls/controls_types.h"
#include "audio_input/controls/tab_swipe_controls.h"
#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"
#include "engine/render/screen.h"
#include "home/shop/home_shop_category.h"
#include "ui/core/game_screen.h"
#include "ui/grids/card_grid.h"

class CanvasGroup;
class CustomScrollRect;
class HomeItemData;
class HomeShopCard;
class HomeShopCategory;
class HomeShopColorChangeListener;
class HomeShopTabButton;
class HomeShopTabData;
class ParticleSystem;
class RectTransform;
class ResourcePanel;
class ScrollView;
class Text;
class TicketPriceButton;
struct HomeShopCategoryData;
namespace Qivra::UI::Elements {
class Preview;
}

/// The blueprint shop of the home planet: a row of tabs, under it the selected tab's categories as titled grids of
/// cards, and a 3D preview of the selected card's item. Its first tab is the premium one.
class HomeShopScreen : public GameScreen, public ITabNavigation {
public:
    void Initialize(Ref<GameUI> gameUI) override;
    void Teardown() override;
    void Open(bool animate) override;
    void Close(bool animate) override;

    /// Before opening: the tab to show first, the first tab when it is not one of the shop's.
    void Setup(Asset<HomeShopTabData> tabData);
    void SelectTab(int index) { SelectTab(index, true, false); }
    void SelectTab(int index, bool animate, bool force);
    void SelectNextTab() override;
    void SelectPreviousTab() override;
    void SelectCard(Ref<HomeShopCard> card, bool animate, bool force);
    void DeselectCurrentCard();
    /// Leaves for the editor while the planet is edited, then runs `onHomeEditorOpen`; else for play.
    void Exit(Action<> onHomeEditorOpen);
    void CloseButton();
    void AddColorChangeListener(Ref<HomeShopColorChangeListener> listener);
    void LogAssetLoad(const std::string& address) { _assetsLoaded.Log(address); }
    /// The header shows the resources that the card's unowned item asks for.
    void UpdateResourceText(Ref<HomeShopCard> card);
    void CheckPanelScrollChange(Vector2 value);
    void StopMovingNavigationScrollView();

    const Asset<HomeItemData>& NullHomeItemData() const { return nullHomeItemData; }
    Ref<::TicketPriceButton> TicketPriceButton() const { return ticketPriceButton; }
    /// The height, in the canvas's world space, of the top edge of the scrolling panel under the tabs.
    float PanelTop() const;
    int Columns() const { return grid.columns; }
    const CardGrid::CardGridMetrics& Grid() const { return grid; }
    Vector2 CardSizeHalf() const { return grid.cardSize * 0.5f; }
    bool PremiumTabSelected() const { return selectedTabIndex == 0; }
    int SelectedTabIndex() const { return selectedTabIndex; }
    Ref<HomeShopCard> SelectedCard() const { return selectedCard; }
    const std::vector<Ref<HomeShopColorChangeListener>>& ColorChangeListeners() const { return _colorChangeListeners; }
    const CardGrid::AssetLoadLog& AssetsLoaded() const { return _assetsLoaded; }

    void Describe(Fields& fields) override;

private:
    void ChangeColors(bool animate);
    void MoveNavigationScrollView(float target, bool animate);
    void UpdateNavigationSelection(bool animate);
    /// The grids are centred in the panel's width, which differs upright and sideways.
    void OnOrientationChanged(Screen::Orientation orientation);
    void UpdatePanelSelection();
    void LayOutCategories(const HomeShopTabData& tabData);
    void StartCardRoutines();
    void OnPreviewTemplate(Ref<HomeShopCard> card, Template<SceneObject> original);
    void ShowDescription(Ref<HomeShopCard> card);
    void ShowInfoLine(Ref<HomeShopCard> card);
    void HookNavigation(bool hook);
    void OnNavigationDragBegin();
    void OnNavigationDragEnd();
    Routine MoveNavigation(float target);

    // Preview
    Ref<Qivra::UI::Elements::Preview> preview;
    Ref<Text> previewTitleText;
    Ref<Text> previewDescriptionText;
    Ref<ParticleSystem> premiumPreviewParticles;
    Ref<RectTransform> previewInfoRect;
    Ref<Text> previewInfoDescriptionText;
    // Tabs
    int defaultTabIndex = 0;
    Ref<CustomScrollRect> navigationScrollRect;
    Ref<RectTransform> navigationSelectionRect;
    std::vector<Ref<HomeShopTabButton>> tabButtons;
    std::vector<Asset<HomeShopTabData>> tabDatas;
    // Panel
    Ref<ScrollView> panelScrollRect;
    Ref<RectTransform> panelSelectionRect;
    Ref<CanvasGroup> panelSelectionCanvasGroup;
    Template<HomeShopCategory> categoryTemplate;
    std::vector<Ref<HomeShopCategory>> preloadedCategories;
    Asset<HomeItemData> nullHomeItemData;
    Ref<::TicketPriceButton> ticketPriceButton;
    CardGrid::CardGridMetrics grid;
    CardGrid::BlockStackSpacing spacing;

    Ref<ResourcePanel> _resourcePanel;
    int initialTabIndex = 0;
    int selectedTabIndex = -1;
    int categoryCountTotal = 0;
    float navigationContentWidthHalf = 0;
    float navigationContentOverflow = 0;
    float panelScrollPreviousChangeY = 0;
    Ref<HomeShopCard> selectedCard;
    Ref<HomeShopTabButton> selectedTabButton;
    ControlsType previousControlsType = ControlsType::Touch;
    std::vector<Ref<HomeShopCategory>> categories;
    std::vector<Ref<HomeShopColorChangeListener>> _colorChangeListeners;
    CardGrid::AssetLoadLog _assetsLoaded;
    RoutineToken _cardLoadRoutine, _cardSetupRoutine, _navigationScrollRoutine;
    bool _navigationMarkerMoving = false;
    Screen::Orientation _lastOrientation = Screen::Orientation::Portrait;
};

/// The home shop's input mode: swipes step through its tabs.
class HomeShopControls : public TabSwipeControls {
public:
    void Setup(Ref<ControlsManager> manager) override;
};
