/*
 * Builds the shop's carousel of decoration packs from the offers that the module's controller
 * holds, and tears it down again at each refresh. The module creates a carousel from a template,
 * the carousel creates a page for each offer, and each page fills its own widgets, some of them
 * from assets that load later. The controller raises and lowers the breadcrumb values, and the
 * carousel reads them to decide where it opens and whether it may turn by itself. Opening a page's
 * popup lowers its dot, and closing the popup lets the carousel check again. Pages must be added
 * before the carousel is started, because both decisions read their dots.
 */
#include "shop/modules/home_decoration_offers.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "home/items/home_item_data.h"
#include "home/offers/home_planet_offer_data.h"
#include "platform/texts/texts.h"
#include "purchases/offers/rewards/offer_reward_cards.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/rarity_type.h"
#include "shell/events/event_manager.h"
#include "shop/core/shop_discounts_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/home_offer_controllers.h"
#include "shop/modules/home_offer_modules.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/scrolling/scroll_rects.h"
#include "ui/scrolling/snap_scroll.h"

namespace {

// The value is looked up by node name, so it means something only once SetupBreadcrumb has named
// the dot. A page without an activator counts as having no raised dot and so cannot hold up the
// paging.
int DotValue(const Ref<BreadCrumbActivator>& dot) {
    return dot ? BreadcrumbManager::I->GetBreadcrumbSystem().GetValue(dot->NodeName()) : 0;
}

}  // namespace

// A page.

REGISTER_COMPONENT(HomeDecorationOfferModulePage);

void HomeDecorationOfferModulePage::Describe(Fields& fields) {
    fields("previewImage", previewImage);
    fields("titleLabel", titleLabel);
    fields("tileCountLabel", tileCountLabel);
    fields("decorationLabel", decorationLabel);
    fields("prestigeAmountLabel", prestigeAmountLabel);
    fields("tileReward", tileReward);
    fields("resourceRewards", resourceRewards);
    fields("decorationRewards", decorationRewards);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Optional("discountObjects", discountObjects);
    fields.Method("OpenButton", &HomeDecorationOfferModulePage::OpenButton);
}

// The discounts manager has to be fetched before Refresh, since EnableDiscountObjects reads it
// there and shows no marks without one.
void HomeDecorationOfferModulePage::Initialize(Asset<HomePlanetOfferData> offer) {
    _discountsManager = Shop::ShopManager::I->DiscountsManager();
    _offerData = std::move(offer);
    Refresh();
}

void HomeDecorationOfferModulePage::Refresh() {
    if (!_offerData) return;
    // The count goes up before any load starts, so each callback captures the number of its own
    // refresh. A load begun in refresh 1 that arrives after refresh 2 compares 1 with 2 and is
    // dropped, which keeps an old offer's picture off a page that has moved on.
    ++_refreshCount;
    SetupPreviewImage();
    SetupTileCard();
    SetupResourceCards();
    SetupDecorationCards();
    SetupTitleLabel();
    SetupDecorationLabel();
    SetupPrestigeAmountLabel();
    SetupBreadcrumb();
    EnableDiscountObjects();
}

void HomeDecorationOfferModulePage::SetupPreviewImage() {
    const int refresh = _refreshCount;
    // A sprite that fails to load leaves the image as it was.
    _offerData->GetPreviewSprite({this, [this, refresh](Asset<Sprite> sprite) {
                                      if (refresh == _refreshCount && sprite) previewImage->SetSprite(sprite);
                                  }});
}

void HomeDecorationOfferModulePage::SetupTileCard() {
    UI::Screens::ShopScreen::Modules::SetupHomeOfferTileCard(this, tileCountLabel, tileReward,
                                                             _offerData->UnlockTileCount());
}

void HomeDecorationOfferModulePage::SetupResourceCards() {
    const std::vector<ResourceInfo>& resources = _offerData->Resources();
    const AssetData& assets = AssetManager::Assets();
    // Cards keep their places: a resource that is not epic leaves its card hidden.
    for (std::size_t card = 0; card < resourceRewards.size(); ++card) {
        // The size test comes first so that a card beyond the list never indexes it. With three
        // cards and the resources [common, epic], card 0 is hidden, card 1 shows the epic one and
        // card 2 is hidden. Resources beyond the last card are not shown at all.
        const bool shown =
            card < resources.size() && assets.GetRarity(resources[card].resourceType) == RarityType::Epic;
        resourceRewards[card]->GetObject()->SetActive(shown);
        if (shown) resourceRewards[card]->Setup(resources[card], true, false);
    }
}

void HomeDecorationOfferModulePage::SetupDecorationCards() {
    const std::vector<std::string> addresses = _offerData->GetAddresses();
    const int refresh = _refreshCount;
    for (std::size_t card = 0; card < decorationRewards.size(); ++card) {
        // The callback takes its own copy of the reference, as the loop has moved on to other
        // cards by the time the item arrives.
        const Ref<GenericOfferReward> widget = decorationRewards[card];
        const bool shown = card < addresses.size();
        // Cards are switched both ways, because an earlier refresh may have shown more buildings
        // than this one has.
        widget->GetObject()->SetActive(shown);
        if (!shown) continue;
        AssetManager::LoadAsset<HomeItemData>(addresses[card],
                                              {this,
                                               [this, widget, refresh](Asset<HomeItemData> item) {
                                                   // The card is already active at this point, so a
                                                   // failed load leaves it visible with its previous
                                                   // content.
                                                   if (refresh == _refreshCount && item)
                                                       widget->Setup(item->GetSprite());
                                               }},
                                              true);
    }
}

void HomeDecorationOfferModulePage::SetupTitleLabel() {
    titleLabel->SetKey(_offerData->Title());
}

void HomeDecorationOfferModulePage::SetupDecorationLabel() {
    // The number is that of the addresses, not of the visible cards: seven addresses on a page
    // with five cards still read as seven.
    decorationLabel->SetText(Format("{0} {1}", _offerData->GetAddresses().size(), Localize("buildings")));
}

void HomeDecorationOfferModulePage::SetupPrestigeAmountLabel() {
    const int refresh = _refreshCount;
    // The sum is shared by the callbacks of this refresh and outlives the method. Each refresh
    // gets a fresh one, so a late item from an earlier refresh can neither add to it nor overwrite
    // the label.
    auto total = MakeShared<int>(0);
    prestigeAmountLabel->SetText(Format("{0}", 0));
    // Each item adds its share as it arrives, in whatever order.
    for (const std::string& address : _offerData->GetAddresses()) {
        AssetManager::LoadAsset<HomeItemData>(address,
                                              {this,
                                               [this, refresh, total](Asset<HomeItemData> item) {
                                                   if (refresh != _refreshCount || !item) return;
                                                   // An item without a supply limit counts once.
                                                   *total += item->PrestigeAmount() * std::max(item->ShopSupply(), 1);
                                                   // The label is rewritten at each arrival and so
                                                   // grows while items load. An item with prestige 10
                                                   // and supply 3 gives 30, and one with prestige 5 and
                                                   // supply 0 then makes it 35.
                                                   prestigeAmountLabel->SetText(Format("{0}", *total));
                                               }},
                                              true);
    }
}

void HomeDecorationOfferModulePage::SetupBreadcrumb() {
    // The name must match what HomeCategoryBreadcrumbActivator::OfferPath builds for this module,
    // the leaf, a full stop and the offer type's name. If one of the two changes alone, the page
    // watches a node that the controller does not raise.
    breadCrumbActivator->SetNodeName(
        Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ShopModuleType::HomePlanetDecorationsOffer) +
        Format(".{0}", EnumName(_offerData->OfferType())));
    breadCrumbActivator->ToggleBreadcrumb();
}

void HomeDecorationOfferModulePage::EnableDiscountObjects() {
    const bool discounted = _discountsManager && _discountsManager->DiscountApplicable(_offerData->ProductId());
    // Marks are also switched off here, so a discount that no longer applies disappears at the
    // next refresh.
    for (const Ref<SceneObject>& mark : discountObjects) mark->SetActive(discounted);
}

void HomeDecorationOfferModulePage::OpenButton() {
    if (!_offerData) return;
    // HomeOfferListController listens to this event, records the offer as seen and lowers its dot.
    // That is what allows TryStartCarousel to find no raised dot once the popup closes.
    EventManager::UI.OnHomeOfferShown.Raise(_offerData->OfferType());
    UI::Screens::ShopScreen::Modules::OpenHomeOfferPopUp(_offerData);
}

// The carousel.

REGISTER_COMPONENT(HomeDecorationOfferModulePageCarousel);

void HomeDecorationOfferModulePageCarousel::Describe(Fields& fields) {
    fields("pageDotTemplate", pageDotTemplate);
    fields("pageTemplate", pageTemplate);
    fields("pageSnapScroll", pageSnapScroll);
    fields("pageScrollRect", pageScrollRect);
    fields("pageHolder", pageHolder);
    fields("pointerHolder", pointerHolder);
    fields.Inspect("startPage", _startPage);
    fields.Inspect("paging", _paging);
    fields.Inspect("pageCount", _pageCount);
}

void HomeDecorationOfferModulePageCarousel::PageEntry::Remove() const {
    if (Page) Destroy(Page->GetObject());
    if (Pointer) Destroy(Pointer);
}

// Pages are appended, so the order of the calls fixes each page's index, the same index that
// StartingPage returns. The page is initialized before it joins the list, so the pages that Scroll
// examines have their dots named.
void HomeDecorationOfferModulePageCarousel::AddPage(const Asset<HomePlanetOfferData>& offer, bool withPointer) {
    const Ref<HomeDecorationOfferModulePage> page = Instantiate(pageTemplate, pageHolder);
    page->SetActive(true);
    Ref<SceneObject> pointer;
    if (withPointer) {
        pointer = Instantiate(pageDotTemplate, pointerHolder);
        pointer->SetActive(true);
    }
    page->Initialize(offer);
    _pages.push_back({page, offer, pointer});
    _pageCount = static_cast<int>(_pages.size());
}

void HomeDecorationOfferModulePageCarousel::ClearPages() {
    for (const PageEntry& entry : _pages) entry.Remove();
    _pages.clear();
    _pageCount = 0;
}

// An empty carousel also gives true. The copies at both ends share the node name of their
// originals, so they cannot change the answer.
bool HomeDecorationOfferModulePageCarousel::Scroll() const {
    return std::ranges::all_of(_pages,
                               [](const PageEntry& entry) { return DotValue(entry.Page->BreadCrumbActivator()) == 0; });
}

int HomeDecorationOfferModulePageCarousel::StartingPage() const {
    if (Scroll()) return 1;
    // Index 0 is skipped because it is a copy. For packs A, B and C the pages are C, A, B, C, A;
    // with only C's dot raised, index 0 is raised as well, but the result is 3, the real page.
    for (int index = 1; index < std::ssize(_pages); ++index) {
        if (DotValue(_pages[index].Page->BreadCrumbActivator()) > 0) return index;
    }
    return 1;
}

void HomeDecorationOfferModulePageCarousel::Initialize() {
    // Removing first keeps a repeated call from subscribing twice.
    EventManager::UI.OnHomeOfferClosed.RemoveOwner(this);
    EventManager::UI.OnHomeOfferClosed.Add(this, &HomeDecorationOfferModulePageCarousel::TryStartCarousel);
    // The start page and the swap switch are handed over before the scroller's own Initialize
    // runs.
    _startPage = StartingPage();
    pageSnapScroll->SetStartingPage(_startPage);
    pageSnapScroll->EnableSwap(Scroll());
    pageSnapScroll->Initialize();
    pageSnapScroll->SetEnabled(true);
}

void HomeDecorationOfferModulePageCarousel::StartCarousel() {
    Initialize();
    // With a dot raised the carousel rests on that page, and TryStartCarousel takes over after a
    // popup closes.
    if (!Scroll()) return;
    pageSnapScroll->StartSwapRoutine();
    _paging = true;
}

// Each closing popup leads here, not just the last one needed: with two dots raised, the first
// close still finds one and leaves the paging off.
void HomeDecorationOfferModulePageCarousel::TryStartCarousel() {
    if (!Scroll()) return;
    // The scroller's own switch stays as the start left it: paging begun here stops at a drag until the next close.
    pageSnapScroll->StartSwapRoutine();
    _paging = true;
}

void HomeDecorationOfferModulePageCarousel::StopCarousel() {
    // A stopped carousel is about to go; the popup's closing must not start it meanwhile.
    EventManager::UI.OnHomeOfferClosed.RemoveOwner(this);
    pageSnapScroll->DisableSwapRoutine();
    pageSnapScroll->SetEnabled(false);
    _paging = false;
}

// After this only Initialize subscribes again.
void HomeDecorationOfferModulePageCarousel::OnDeactivated() {
    EventManager::UI.OnHomeOfferClosed.RemoveOwner(this);
}

void HomeDecorationOfferModulePageCarousel::Teardown() {
    EventManager::UI.OnHomeOfferClosed.RemoveOwner(this);
}

// The module.

namespace UI::Screens::ShopScreen::Modules {

REGISTER_COMPONENT(HomeDecorationOfferModule, ShopModule);

void HomeDecorationOfferModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("carouselTemplate", carouselTemplate);
    fields.Optional("carouselHolder", carouselHolder);
    fields.Inspect("Dragging", _dragging);
}

void HomeDecorationOfferModule::Initialize() {
    ShopModule::Initialize();
    // Refresh and SinglePage both test this for null, and a module without the controller is
    // disabled like one without offers.
    _currentModuleController = ControllerAs<Shop::Modules::HomeCategoryOfferModuleController>();
}

bool HomeDecorationOfferModule::SinglePage() const {
    return _currentModuleController && _currentModuleController->Offers().size() == 1;
}

void HomeDecorationOfferModule::Refresh() {
    MarkEnabled();
    if (!_currentModuleController || _currentModuleController->Offers().empty()) {
        StopCarousel();
        return DisableModule();
    }
    SetupCarousel();
}

void HomeDecorationOfferModule::SetupCarousel() {
    // The old carousel has to go before the member is overwritten, or its object would stay in the
    // scene with nothing left to destroy it.
    StopCarousel();
    _pageCarousel = Instantiate(carouselTemplate, carouselHolder ? carouselHolder : GetTransform());
    _pageCarousel->SetActive(true);
    // Returning here skips StartCarousel, so a single page gets no drag handlers and no
    // subscription to the popup's closing.
    if (SinglePage()) return AddSinglePage();
    AddPages();
    StartCarousel();
}

void HomeDecorationOfferModule::AddSinglePage() {
    // One page without a page dot: the scroller is left as it is and nothing turns.
    _pageCarousel->AddPage(_currentModuleController->Offers().front(), false);
}

// Needs at least one offer, which Refresh has checked. Offers A, B and C become C, A, B, C, A with
// page dots for the middle three, so the first real page is at index 1.
void HomeDecorationOfferModule::AddPages() {
    const auto& offers = _currentModuleController->Offers();
    _pageCarousel->AddPage(offers.back(), false);
    for (const Asset<HomePlanetOfferData>& offer : offers) _pageCarousel->AddPage(offer, true);
    _pageCarousel->AddPage(offers.front(), false);
}

void HomeDecorationOfferModule::StartCarousel() {
    const Ref<CustomScrollRect> scroll = _pageCarousel->PageScrollRect();
    scroll->OnDragBegin = {this, &HomeDecorationOfferModule::OnDragBegin};
    scroll->OnDragEnd = {this, &HomeDecorationOfferModule::OnDragEnd};
    _pageCarousel->StartCarousel();
}

void HomeDecorationOfferModule::StopCarousel() {
    // A pending EndDrag is ended first, so that it cannot clear the flag during a drag on the next
    // carousel.
    _dragProcess.Kill();
    if (_pageCarousel) {
        _pageCarousel->ClearPages();
        if (const Ref<CustomScrollRect> scroll = _pageCarousel->PageScrollRect()) {
            scroll->OnDragBegin = {};
            scroll->OnDragEnd = {};
        }
        _pageCarousel->StopCarousel();
        Destroy(_pageCarousel->GetObject());
        // Clearing the reference makes a second call harmless, which matters because refresh,
        // setup and deactivation all come through here.
        _pageCarousel = nullptr;
    }
    // A drag cut short by a refresh gets no end event, since its handlers were just removed, so
    // the flag is reset by hand.
    _dragging = false;
}

void HomeDecorationOfferModule::OnDragBegin() {
    _dragging = true;
}

void HomeDecorationOfferModule::OnDragEnd() {
    _dragProcess.Run(EndDrag());
}

Routine HomeDecorationOfferModule::EndDrag() {
    // The flag outlives the drag until the end of the frame, so code that asks Dragging later in
    // the same frame still learns that the gesture belonged to the carousel.
    co_yield Wait::EndOfFrame();
    _dragging = false;
}

void HomeDecorationOfferModule::OnDeactivated() {
    ShopModule::OnDeactivated();
    StopCarousel();
}

}  // namespace UI::Screens::ShopScreen::Modules
