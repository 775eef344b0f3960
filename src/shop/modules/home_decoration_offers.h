#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "shop/core/shop_module.h"

class BreadCrumbActivator;
class CustomScrollRect;
class GenericOfferReward;
class HomePlanetOfferData;
class SpecialOfferReward;
namespace Qivra::UI::Elements {
class SnapScroll;
}
namespace Shop {
class ShopDiscountsManager;
namespace Modules {
class HomeCategoryOfferModuleController;
}
}  // namespace Shop

/// One page of the home decoration carousel: a decoration pack's banner, title, tiles, epic resources, buildings and
/// the prestige they bring, its discount marks and its dot. Its button opens the pack's popup.
class HomeDecorationOfferModulePage : public Component {
public:
    void Initialize(Asset<HomePlanetOfferData> offer);
    void Refresh();
    void OpenButton();

    const Asset<HomePlanetOfferData>& OfferData() const { return _offerData; }
    Ref<BreadCrumbActivator> BreadCrumbActivator() const { return breadCrumbActivator; }

    void Describe(Fields& fields) override;

private:
    void SetupPreviewImage();
    void SetupTileCard();
    void SetupResourceCards();
    void SetupDecorationCards();
    void SetupTitleLabel();
    void SetupDecorationLabel();
    void SetupPrestigeAmountLabel();
    void SetupBreadcrumb();
    void EnableDiscountObjects();

    Ref<Image> previewImage;
    Ref<Text> titleLabel, tileCountLabel, decorationLabel, prestigeAmountLabel;
    Ref<SceneObject> tileReward;
    std::vector<Ref<SpecialOfferReward>> resourceRewards;
    std::vector<Ref<GenericOfferReward>> decorationRewards;
    Ref<::BreadCrumbActivator> breadCrumbActivator;
    std::vector<Ref<SceneObject>> discountObjects;

    Asset<HomePlanetOfferData> _offerData;
    Shared<Shop::ShopDiscountsManager> _discountsManager;
    int _refreshCount = 0;  ///< Drops loads that arrive for an earlier refresh.
};

/// The pages of the decoration packs on a snapping scroller. With n packs it holds n + 2 pages, a copy of the last
/// before the first and of the first after the last, so that it runs endlessly; only the real pages have page dots.
/// It turns by itself only while no page shows a raised dot.
class HomeDecorationOfferModulePageCarousel : public Component {
public:
    struct PageEntry {
        Ref<HomeDecorationOfferModulePage> Page;
        Asset<HomePlanetOfferData> OfferData;
        Ref<SceneObject> Pointer;  ///< The page dot, absent for the copies at both ends.

        /// Destroys the page and its page dot.
        void Remove() const;
    };

    void AddPage(const Asset<HomePlanetOfferData>& offer, bool withPointer);
    void ClearPages();
    void Initialize();
    void StartCarousel();
    void StopCarousel();
    /// When the offer popup closes: pages on by themselves once no dot is left.
    void TryStartCarousel();

    /// No page shows a raised dot.
    bool Scroll() const;
    /// The first page with a raised dot (past the copy at the start), or the first real page.
    int StartingPage() const;

    Ref<Qivra::UI::Elements::SnapScroll> PageSnapScroll() const { return pageSnapScroll; }
    Ref<CustomScrollRect> PageScrollRect() const { return pageScrollRect; }
    const std::vector<PageEntry>& Pages() const { return _pages; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;

    Template<SceneObject> pageDotTemplate;
    Template<HomeDecorationOfferModulePage> pageTemplate;
    Ref<Qivra::UI::Elements::SnapScroll> pageSnapScroll;
    Ref<CustomScrollRect> pageScrollRect;
    Ref<Transform> pageHolder, pointerHolder;

    std::vector<PageEntry> _pages;
    int _pageCount = 0;
    int _startPage = 0;
    bool _paging = false;  ///< Paging by itself was started and not stopped since.
};

namespace UI::Screens::ShopScreen::Modules {

/// Every decoration pack still for sale (module `HomePlanetDecorationsOffer`), one page each of a carousel that is
/// built anew at every refresh. While it is being dragged the shop's swipes do not change tabs.
class HomeDecorationOfferModule : public ShopModule {
public:
    void Initialize() override;
    void Refresh() override;

    void SetupCarousel();
    void AddSinglePage();
    void AddPages();
    void StartCarousel();
    void StopCarousel();
    void OnDragBegin();
    void OnDragEnd();

    /// From a drag's start to the end of the frame in which it ended.
    bool Dragging() const { return _dragging; }
    bool SinglePage() const;
    Ref<HomeDecorationOfferModulePageCarousel> PageCarousel() const { return _pageCarousel; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    Routine EndDrag();

    Template<HomeDecorationOfferModulePageCarousel> carouselTemplate;
    Ref<Transform> carouselHolder;

    ProcessHandle _dragProcess{"HomeDecorationOfferModule/Drag"};
    Shared<Shop::Modules::HomeCategoryOfferModuleController> _currentModuleController;
    Ref<HomeDecorationOfferModulePageCarousel> _pageCarousel;
    bool _dragging = false;
};

}  // namespace UI::Screens::ShopScreen::Modules
