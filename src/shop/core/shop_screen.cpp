/*
 * Builds a row of category tabs and shows the module views of the selected category beneath it.
 * Open fills two parallel tab lists, one for each orientation; choosing an index then runs through
 * ChangeCategoryToIndex and ChangeCategory to ShopCategoryChanged, which matches views to the
 * category's entities, sets them up and staggers their fades. The shared state is _tabIndex, valid
 * in both lists, _categoryElementsCurrent, which points at the list for the present orientation,
 * and currentModules. InitializeShop has to run before SetupCategories, which reads the shop data.
 * ShopScreenControls feeds swipes into the tab steps.
 */
#include "shop/core/shop_screen.h"

#include "audio_input/controls/controls_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/scroll_view.h"
#include "foundation/processes/routine_ext.h"
#include "home/planet/home_planet.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/shop_data.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/shop_repositories.h"
#include "shop/core/shop_category_element.h"
#include "shop/core/shop_manager.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"
#include "shop/modules/home_decoration_offers.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_content_size_fitter.h"
#include "world/level/level.h"

namespace UI::Screens::ShopScreen {

REGISTER_COMPONENT(ShopScreen);

namespace {

constexpr float MODULE_STAGGER = 0.1f;  ///< Unscaled seconds between the modules' fade-ins.
// The tab bars scroll only with more tabs than this: four stay fixed, five scroll.
constexpr int TABS_WITHOUT_SCROLLING = 4;
constexpr char PLANET_CATEGORY[] = "ShopCategoryPlanet";

}  // namespace

using Elements::ShopCategoryElement;

void ShopScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("shopModules", shopModules);
    fields("scrollRect", scrollRect);
    fields("buttonScrollRects", buttonScrollRects);
    fields("categoryButtonPortraitTemplate", categoryButtonPortraitTemplate);
    fields("categoryButtonLandscapeTemplate", categoryButtonLandscapeTemplate);
    fields("categoryButtonParentPortrait", categoryButtonParentPortrait);
    fields("categoryButtonParentLandscape", categoryButtonParentLandscape);
    fields.Optional("contentLayoutGroup", contentLayoutGroup);
    fields.Optional("customContentSizeFitter", customContentSizeFitter);
    fields.Optional("specialDiscountObjects", specialDiscountObjects);
    fields.Inspect("tabIndex", _tabIndex);
    fields.Method("Exit", &ShopScreen::Back);
}

// Both subscriptions last until Teardown, not just while the shop is open, so the handlers have to
// cope with a closed shop and with tab lists that are still empty.
void ShopScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    EventManager::Events.OnInternetUnavailable.Add(this, &ShopScreen::InternetConnectionLost);
    EventManager::UI.OnOrientationChanged.Add(this, &ShopScreen::OnOrientationChanged);
}

void ShopScreen::InitializeShop() {
    // std::exchange sets the flag and returns its old value, so the body runs on the first opening
    // only. A second run would subscribe the views to OnPurchaseMade again.
    if (std::exchange(_initialized, true)) return;
    _shopData = AssetManager::IAPShopAsset();
    for (const auto& module : shopModules)
        EventManager::Events.OnPurchaseMade.Add(module, &ShopModule::RefreshIfEnabled);
    _homeDecorationOfferModule =
        Module(ShopModuleType::HomePlanetDecorationsOffer).As<Modules::HomeDecorationOfferModule>();
    EnableSpecialDiscountObjects();
}

void ShopScreen::Teardown() {
    for (const auto& module : shopModules) {
        if (module) EventManager::Events.OnPurchaseMade.Remove(module.Get(), &ShopModule::RefreshIfEnabled);
    }
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
    // The fades are started on _gameUI, not on this screen, so they are stopped by hand while
    // their views still exist.
    StopDelayedRoutines();
    GameScreen::Teardown();
}

void ShopScreen::EnableSpecialDiscountObjects() {
    for (const auto& object : specialDiscountObjects) object->SetActive(Shop::ShopManager::DiscountsEnabled());
}

void ShopScreen::Open(bool animate) {
    // This also protects _previousControlsType: a second pass would store
    // ControlsType::ShopScreen, and Close would then restore the shop's own controls.
    if (Opened()) return;
    Analytics::AnalyticsTracker::TrackShopOpened();
    InitializeShop();
    SetupCategories();
    _previousControlsType = ControlsManager::I->CurrentControlsType();
    ControlsManager::I->SetControlType(ControlsType::ShopScreen);
    Analytics::AnalyticsTracker::TrackScreenOpened(GameScreenType::Shop);
    SoundManager::I->EnterShop();
    // Needs the tabs to be built, since their number decides whether the bars scroll.
    RefreshScrolls();
    _gameUI->ticketPanel->Show(true);
    _gameUI->resourcePanel->Hide(true);
    GameManager::I->Pause();
    GameScreen::Open(animate);
    // Set before the next two calls, which both read it: the first picks the list for the
    // orientation, the second loads the category from that list. An index given through
    // SetTabIndex before opening is overwritten here.
    _tabIndex = 0;
    SetOrientationCategoryButtons();
    ChangeCategoryToIndex();
}

// Only the tab row changes over; the category and its views stay. The same _tabIndex fits the
// other list because SetupCategories fills both in step.
void ShopScreen::OnOrientationChanged(Screen::Orientation orientation) {
    SetOrientationCategoryButtons();
}

void ShopScreen::ScrollTabsTo(int index) {
    const int count = static_cast<int>(_categoryElementsPortrait.size());
    // A single tab has nowhere to scroll and would make the divisor below zero.
    if (count < 2) return;
    // The tabs are of one size, so the share of the way along the bar is the share of the scroll.
    const float along = static_cast<float>(std::clamp(index, 0, count - 1)) / static_cast<float>(count - 1);
    for (const auto& tabs : buttonScrollRects) {
        if (!tabs->Enabled()) continue;
        // A normalized position is a share of the scrollable length, so the content has to have
        // its final size first.
        Layout::Rebuild(tabs->GetContent());
        if (tabs->Horizontal()) {
            tabs->SetHorizontalNormalizedPosition(along);
        } else {
            // Vertical positions count from the bottom, with 1 at the top: for index 3 of five
            // tabs, along is 3 / 4 = 0.75 and the position 0.25.
            tabs->SetVerticalNormalizedPosition(1 - along);
        }
    }
}

void ShopScreen::Close(bool animate) {
    // Closing a shop that is not open would otherwise unpause the game and install controls
    // remembered from an earlier opening.
    if (!Opened()) return;
    for (const auto& module : currentModules) module->Close();
    StopDelayedRoutines();
    Analytics::AnalyticsTracker::TrackShopClosed();
    GameScreen::Close(animate);
    GameManager::I->Unpause();
    ControlsManager::I->SetControlType(_previousControlsType);
}

// The two special cases can only hide a category; one that passes them must still be enabled and
// unlocked. _shopData is read without a test, so InitializeShop has to have run.
bool ShopScreen::CategoryShown(const CategoryEntity& category) const {
    const ShopData& shop = *_shopData;
    if (shop.homePlanetShopCategory && category.Id() == shop.homePlanetShopCategory->Id() &&
        SaveManager::I->Home()->IsTutorial())
        return false;
    if (shop.skinOfferCategory && category.Id() == shop.skinOfferCategory->Id()) {
        GameSave& game = *SaveManager::I->Game();
        const auto& unlocked = game.UnlockedRegularOffer();
        // One offer that is both unlocked and not yet bought is enough. With two offers bought and
        // a third still locked, the category is hidden.
        const bool offered =
            std::ranges::any_of(shop.newZoriCharacterOffers, [&](const Asset<SpecialOfferData>& offer) {
                return offer && std::ranges::find(unlocked, offer->Name()) != unlocked.end() &&
                       !game.GetSpecialOfferBought(offer->offerTier);
            });
        if (!offered) return false;
    }
    return category.enabled && Shop::ShopManager::CategoryUnlocked(category);
}

// Emptying the lists leaves _categoryElementsCurrent valid, as it points at a list and not at an
// element.
void ShopScreen::RemoveCategories() {
    for (auto* list : {&_categoryElementsPortrait, &_categoryElementsLandscape}) {
        for (const auto& element : *list) Destroy(element->GetObject());
        list->clear();
    }
}

void ShopScreen::SetupCategories() {
    RemoveCategories();
    // Counts shown categories only, so it equals the tab's position in both lists: with A, a
    // hidden B and C, the tab of C gets 1.
    int index = 0;
    for (const auto& category : Shop::ShopManager::I->ShopCategoryEntities()) {
        if (!CategoryShown(*category)) continue;
        for (auto [list, original, parent] :
             {std::tuple{&_categoryElementsPortrait, &categoryButtonPortraitTemplate, categoryButtonParentPortrait},
              std::tuple{&_categoryElementsLandscape, &categoryButtonLandscapeTemplate,
                         categoryButtonParentLandscape}}) {
            const Ref<ShopCategoryElement> element = Instantiate(*original, parent);
            element->Setup(category, this, index);
            list->push_back(element);
            element->SetActive(true);
        }
        ++index;
    }
}

void ShopScreen::RefreshScrolls() {
    scrollRect->SetVerticalNormalizedPosition(1);
    for (const auto& tabs : buttonScrollRects) {
        // Each bar is enabled while it is moved back to its start, and stays enabled only if there
        // are enough tabs to scroll.
        tabs->SetEnabled(true);
        tabs->SetVerticalNormalizedPosition(1);
        tabs->SetHorizontalNormalizedPosition(0);
        tabs->SetEnabled(std::ssize(_categoryElementsPortrait) > TABS_WITHOUT_SCROLLING);
    }
}

// Switches to the list for the present orientation and marks the selected tab in it.
// RefreshScrolls then also returns the module area to its top.
void ShopScreen::SetOrientationCategoryButtons() {
    _categoryElementsCurrent = ScreenExtension::IsPortrait() ? &_categoryElementsPortrait : &_categoryElementsLandscape;
    for (int position = 0; position < std::ssize(*_categoryElementsCurrent); ++position) {
        (*_categoryElementsCurrent)[position]->RefreshSelection(position == _tabIndex);
    }
    RefreshScrolls();
}

void ShopScreen::ChangeCategoryToIndex() {
    const auto& current = *_categoryElementsCurrent;
    // The index is out of range when no category is shown, since Open sets it to 0 even for an
    // empty list.
    if (_tabIndex < 0 || _tabIndex >= std::ssize(current)) {
        // No tab: the screen opens empty.
        _currentCategory = nullptr;
        // OnUpdate and Close walk this list, so emptying it leaves them nothing to touch.
        currentModules.clear();
        for (const auto& module : shopModules) module->DisableModule();
        return;
    }
    const Ref<ShopCategoryElement> element = current[_tabIndex];
    ChangeCategory(element->ShopCategoryEntity(), element);
    for (int position = 0; position < std::ssize(current); ++position) {
        current[position]->RefreshSelection(position == _tabIndex);
    }
}

void ShopScreen::RefreshSelection(Ref<ShopCategoryElement> selected) {
    for (const auto& element : *_categoryElementsCurrent) element->RefreshSelection(element == selected);
}

// The category must not be null. _tabIndex is left alone, so a caller other than
// ChangeCategoryToIndex has to keep it in step through SetTabIndex, or the next tab step starts
// from the old tab.
void ShopScreen::ChangeCategory(Shared<CategoryEntity> category, Ref<ShopCategoryElement> element) {
    _currentCategory = std::move(category);
    Analytics::AnalyticsTracker::TrackShopCategoryView(_currentCategory->Id());
    RefreshSelection(element);
    ShopCategoryChanged();
}

// Gives each entity a slot, so the order on screen comes from the category and not from
// shopModules. With entities A, null, B and views B, A, C, the slots become A, empty, B; C is
// disabled and currentModules ends as A, B.
void ShopScreen::ShopCategoryChanged() {
    // The planet category turns scrolling off further down, so each change starts by turning it on
    // again.
    scrollRect->SetEnabled(true);
    const auto& entities = _currentCategory->moduleEntities;
    std::vector<Ref<ShopModule>> slots(entities.size());
    for (const auto& module : shopModules) {
        const auto found = std::ranges::find_if(
            entities, [&](const auto& entity) { return entity && entity->type == module->ModuleType(); });
        // The first view of a type takes the slot; a second view of the same type finds it filled
        // and is disabled.
        if (found == entities.end() || slots[found - entities.begin()]) {
            module->DisableModule();
            continue;
        }
        slots[found - entities.begin()] = module;
        module->SetActive(true);
        module->SetCanBeEnabled(Shop::Modules::LevelIdUnlocked((*found)->levelId));
        // A locked view keeps its place in currentModules, but RefreshModules does not set it up.
        if (!module->CanBeEnabled()) module->DisableModule();
    }
    currentModules.clear();
    for (const auto& module : slots) {
        if (module) currentModules.push_back(module);
    }
    ReArrangeModules();
    RefreshModules();
    // Fades still waiting from the previous category must not play over this one.
    StopDelayedRoutines();
    int shown = 0;
    for (const auto& module : currentModules) {
        if (!module->ModuleEnabled()) continue;
        // Made invisible at once, so that a view waiting for its turn does not show before its
        // fade.
        module->ResetAlpha();
        module->HideItems();
        // The counter rises for enabled views only, so a disabled one leaves no pause in the
        // sequence: the third enabled view starts after 2 * 0.1 = 0.2 seconds.
        delayedRoutines.push_back(RoutineExt::StartDelayed(_gameUI, {module, [module] { module->AppearAnimation(); }},
                                                           shown++ * MODULE_STAGGER, true));
    }
    if (_currentCategory->Id() == PLANET_CATEGORY) scrollRect->SetEnabled(false);
    EventManager::UI.OnShopCategoryChanged.Raise(_currentCategory->Id());
    scrollRect->SetVerticalNormalizedPosition(1);
}

// Walks backwards because each call puts a view in front of all its siblings: moving C, then B,
// then A leaves A, B, C.
void ShopScreen::ReArrangeModules() {
    for (auto module = currentModules.rbegin(); module != currentModules.rend(); ++module) {
        (*module)->GetTransform()->SetAsFirstSibling();
    }
}

void ShopScreen::RefreshModules() {
    for (const auto& module : currentModules) {
        if (module->CanBeEnabled()) module->Setup();
    }
    if (contentLayoutGroup) {
        // Switched off and on after the last Setup and before the rebuild, so that the group
        // arranges the views as they are now.
        contentLayoutGroup->SetEnabled(false);
        contentLayoutGroup->SetEnabled(true);
    }
    Layout::Rebuild(scrollRect->GetContent());
}

void ShopScreen::StopDelayedRoutines() {
    for (RoutineToken& routine : delayedRoutines) routine.Stop();
    delayedRoutines.clear();
}

Ref<ShopModule> ShopScreen::Module(ShopModuleType type) const {
    const auto found = std::ranges::find_if(
        shopModules, [type](const Ref<ShopModule>& module) { return module && module->ModuleType() == type; });
    return found != shopModules.end() ? *found : nullptr;
}

void ShopScreen::OnUpdate() {
    if (!_initialized) return;
    for (const auto& module : currentModules) {
        // currentModules stays filled after Close, so the activity test is what keeps views under
        // an inactive parent from updating.
        if (module->ModuleEnabled() && module->GetObject()->ActiveInHierarchy()) module->OnUpdate();
    }
}

void ShopScreen::SelectNextTab() {
    const int count = static_cast<int>(_categoryElementsCurrent->size());
    if (count == 0) return;
    // Wraps from the last tab to the first: index 2 of 3 gives 0.
    _tabIndex = (_tabIndex + 1) % count;
    ChangeCategoryToIndex();
}

void ShopScreen::SelectPreviousTab() {
    const int count = static_cast<int>(_categoryElementsCurrent->size());
    if (count == 0) return;
    // Adding count keeps the left side from going negative, as % would keep the sign: from 0 of 3
    // this gives (0 - 1 + 3) % 3 = 2.
    _tabIndex = (_tabIndex - 1 + count) % count;
    ChangeCategoryToIndex();
}

// For use after Open, which builds the tabs and resets the index. Searching the portrait list is
// enough in either orientation, because both lists hold the same categories in the same order.
void ShopScreen::OpenCustomTab(const std::string& tabLabelPart) {
    const std::string part = ToLower(tabLabelPart);
    _tabIndex = 0;
    for (int position = 0; position < std::ssize(_categoryElementsPortrait); ++position) {
        if (ToLower(_categoryElementsPortrait[position]->ShopCategoryEntity()->Id()).find(part) != std::string::npos) {
            _tabIndex = position;
            break;
        }
    }
    ChangeCategoryToIndex();
    // Loading the category highlights its tab but does not move the bars, so a tab found far along
    // is scrolled into view here.
    ScrollTabsTo(_tabIndex);
}

void ShopScreen::RefreshCountersAfterReward() {
    _gameUI->resourcePanel->Hide(true);
}

void ShopScreen::UpdateContentSizeFitter() {
    if (customContentSizeFitter) customContentSizeFitter->UpdateSize();
}

void ShopScreen::InternetConnectionLost() {
    // Only the open shop leaves; a shop visited earlier leaves other screens alone.
    if (!Opened()) return;
    // Popups go first, so that none is left standing over the screen that Back opens.
    _gameUI->popPopUpManager->CloseAllPopups();
    Back();
}

// Returns to the home editor if the current level's planet is in an edit mode. Without a level, a
// planet or an edit mode it goes to gameplay.
void ShopScreen::Back() {
    const Ref<HomePlanet> planet = LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetHomePlanet() : nullptr;
    const bool editing = planet && planet->EditMode() != HomePlanet::EditModeType::None;
    _gameUI->OpenScreen(editing ? GameScreenType::HomeEditor : GameScreenType::Gameplay);
}

}  // namespace UI::Screens::ShopScreen

void ShopScreenControls::Setup(Ref<ControlsManager> manager) {
    TabSwipeControls::Setup(manager);
    _shopScreen = GameUI::I->FindScreen<UI::Screens::ShopScreen::ShopScreen>(GameScreenType::IAPShop);
    BindScreen(GameUI::I->FindScreen<GameScreen>(GameScreenType::IAPShop));
}

void ShopScreenControls::OnSwiped(TouchData& touchData, Direction4 direction) {
    // The module is null until the shop has been opened once; swipes then go straight to the base
    // class.
    const auto decorations = _shopScreen ? _shopScreen->HomeDecorationOfferModule() : nullptr;
    if (decorations && decorations->Dragging()) return;
    TabSwipeControls::OnSwiped(touchData, direction);
}
