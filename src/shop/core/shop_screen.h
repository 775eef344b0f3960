#pragma once

#include "audio_input/controls/controls_types.h"
#include "audio_input/controls/tab_swipe_controls.h"
#include "engine/core/shared.h"
#include "engine/render/screen.h"
#include "shop/shop_module_type.h"
#include "ui/core/game_screen.h"

class CustomContentSizeFitter;
class LayoutGroup;
class ScrollView;
class ShopData;
class ShopModule;
namespace Data::Repositories::Shop {
class ShopCategoryEntity;
}

namespace UI::Screens::ShopScreen {

class ShopScreen;
namespace Modules {
class HomeDecorationOfferModule;
}

namespace Elements {
class ShopCategoryElement;
}

/// The in-app shop: a tab for each shown category and, below, the module views of the current one, fading in one
/// after another. It pauses the game while open, so all its timing runs on unscaled time.
class ShopScreen : public GameScreen, public ITabNavigation {
public:
    using CategoryEntity = Data::Repositories::Shop::ShopCategoryEntity;

    void Open(bool animate) override;
    void Close(bool animate) override;
    void OnUpdate() override;

    void SelectNextTab() override;
    void SelectPreviousTab() override;
    void SetTabIndex(int index) { _tabIndex = index; }
    /// The first tab whose category id holds the text, ignoring case; the first tab when none does.
    void OpenCustomTab(const std::string& tabLabelPart);
    void ChangeCategory(Shared<CategoryEntity> category, Ref<Elements::ShopCategoryElement> element);
    void RefreshModules();
    /// When a reward popup closes over the shop.
    void RefreshCountersAfterReward();
    /// The view of a module type; none when the screen has no view of it.
    Ref<ShopModule> Module(ShopModuleType type) const;
    /// The view of the home decoration packs, whose drags are no swipes between tabs.
    Ref<Modules::HomeDecorationOfferModule> HomeDecorationOfferModule() const { return _homeDecorationOfferModule; }
    /// For module views whose height changes.
    void UpdateContentSizeFitter();

    int TabIndex() const { return _tabIndex; }
    const Shared<CategoryEntity>& CurrentCategory() const { return _currentCategory; }

    void Describe(Fields& fields) override;

private:
    void Initialize(Ref<GameUI> gameUI) override;
    void Teardown() override;
    void InitializeShop();
    void EnableSpecialDiscountObjects();
    void SetupCategories();
    void RemoveCategories();
    bool CategoryShown(const CategoryEntity& category) const;
    void RefreshScrolls();
    void SetOrientationCategoryButtons();
    void OnOrientationChanged(Screen::Orientation orientation);
    /// Upright the header's resource counters stand below the tab row rather than over its right end.
    /// Scrolls both tab bars so that the tab at the index is in view.
    void ScrollTabsTo(int index);
    void ChangeCategoryToIndex();
    void RefreshSelection(Ref<Elements::ShopCategoryElement> selected);
    void ShopCategoryChanged();
    void ReArrangeModules();
    void StopDelayedRoutines();
    void InternetConnectionLost();
    void Back();

    std::vector<Ref<ShopModule>> shopModules;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<ScrollView>> buttonScrollRects;
    Template<Elements::ShopCategoryElement> categoryButtonPortraitTemplate, categoryButtonLandscapeTemplate;
    Ref<Transform> categoryButtonParentPortrait, categoryButtonParentLandscape;
    Ref<LayoutGroup> contentLayoutGroup;
    Ref<CustomContentSizeFitter> customContentSizeFitter;
    std::vector<Ref<SceneObject>> specialDiscountObjects;

    Ref<Modules::HomeDecorationOfferModule> _homeDecorationOfferModule;
    std::vector<Ref<ShopModule>> currentModules;  ///< Of the current category, in its order; empty slots skipped.
    std::vector<Ref<Elements::ShopCategoryElement>> _categoryElementsPortrait, _categoryElementsLandscape;
    std::vector<Ref<Elements::ShopCategoryElement>>* _categoryElementsCurrent = &_categoryElementsPortrait;
    ControlsType _previousControlsType = ControlsType::Touch;
    Asset<ShopData> _shopData;
    Shared<CategoryEntity> _currentCategory;
    int _tabIndex = 0;
    bool _initialized = false;
    std::vector<RoutineToken> delayedRoutines;
};

}  // namespace UI::Screens::ShopScreen

/// The shop screen's input mode: swipes step through its tabs.
class ShopScreenControls : public TabSwipeControls {
public:
    void Setup(Ref<ControlsManager> manager) override;
    /// Not while the home decoration packs are being dragged.
    void OnSwiped(TouchData& touchData, Direction4 direction) override;

private:
    Ref<UI::Screens::ShopScreen::ShopScreen> _shopScreen;
};
